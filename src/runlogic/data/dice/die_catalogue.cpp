/*
 * Builds the die definitions and their upgrades from two tables and answers questions about them.
 * The readers look up faces, traits, upgrades, places and unlocks while a row is being read, so
 * those tables have to be filled first, and LoadUpgrades has to run before Load. The results sit
 * in two static maps that the queries search, while the counting and link methods work on the face
 * list of a single die or upgrade.
 */
#include "runlogic/data/dice/die_catalogue.h"

#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/text.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/data/dice/die_trait_table.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/record_id.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {

namespace {

/// Dice of any other set are drafts.
constexpr std::string_view kKeptSet = "main";

// Goes through the columns numbered 1 to 6. A column without an id throws, but one whose id leads
// to no face is passed over, so the list can be shorter than six and an index is not a column
// number: if column 3 gives null, the face of column 4 lands at index 2.
List<Ref<DieFace>> ReadFaces(const Record& record) {
  List<Ref<DieFace>> faces;
  for (int number = 1; number <= DieCatalogue::kFaceCount; ++number) {
    const std::string faceColumn = fmt::format("{}{}", column::kFace, number);
    if (record.Ids(faceColumn).IsEmpty()) throw Error("the column must name a face");
    if (const auto face = record.Link(faceColumn, DieFaceTable::faces)) faces.Add(face);
  }
  return faces;
}

// Line breaks go first and spaces second, so "\n Text" becomes "Text", whereas " \nText" loses
// only its space.
std::string ReadDescription(const Record& record, std::string_view textColumn) {
  return TrimStart(TrimStart(record.LocalText(textColumn), "\n"), " ");
}

// A row that is not ticked returns null before its faces are read, so a draft with empty face
// columns does not set off the error in ReadFaces.
Ref<DieUpgradeDefinition> ReadUpgrade(const Record& record) {
  if (!record.Checked(column::kInclude)) return nullptr;
  const auto upgrade = New<DieUpgradeDefinition>();
  upgrade->id = record.Id();
  upgrade->number = record.Int(column::kNumber);
  upgrade->faces = ReadFaces(record);
  upgrade->trait = record.Link(column::kTrait, DieTraitTable::traits);
  return upgrade;
}

// Rows outside the kept set, and rows not ticked, return null before anything else is read, so
// drafts may be incomplete. Has is asked first, which keeps OptionId from being called on a row
// without a set.
Ref<DieDefinition> ReadDie(const Record& record) {
  if (!record.Has(column::kSet) || record.OptionId(column::kSet) != kKeptSet) return nullptr;
  if (!record.Checked(column::kInclude)) return nullptr;
  const auto die = New<DieDefinition>();
  die->id = record.Id();
  die->key = NormalizeId(record.Text(column::kKey));
  die->title = record.LocalText(column::kTitle);
  die->subtitle = record.LocalText(column::kSubtitle);
  die->name = record.Text(column::kName);
  die->description = ReadDescription(record, column::kDescription);
  die->extraDescription = ReadDescription(record, column::kExtraText);
  die->trait = record.StrictLink(column::kTrait, DieTraitTable::traits);
  die->dieClass = record.Parsed(record.OptionOrEmpty(column::kClass), DieCatalogue::ParseDieClass);
  Log::Debug("Die: {}", die->title);
  die->faces = ReadFaces(record);
  // These ids are looked up in the map that LoadUpgrades fills.
  die->upgrades = record.Links(column::kUpgrades, DieCatalogue::upgrades);
  die->isSpecial = record.Checked(column::kSpecial);
  die->isHidden = record.Checked(column::kHidden);
  // A special die stays at tier 0 and its tier column is not looked at; any other die has its tier
  // parsed as a number.
  if (!die->isSpecial) die->tier = ParseInt(record.Option(column::kTier));
  die->place = record.Link(column::kPlace, PlaceTable::placesInBounds);
  die->unlock = record.Link(column::kUnlock, UnlockTable::definitions);
  die->statusKind = record.Parsed(record.OptionOrEmpty(column::kItem), DieCatalogue::ParseSecondaryKind);
  return die;
}

// Compares references, not contents, and keeps the order of first appearance: faces A, B, A, A, C,
// B give A 3, B 2, C 1. The linear search is cheap because a die has at most six faces.
List<FaceCount> CountDistinct(const List<Ref<DieFace>>& faces) {
  List<FaceCount> counts;
  for (const auto& face : faces) {
    const int index = counts.FindIndex([&](const FaceCount& counted) { return counted.face == face; });
    if (index < 0) {
      counts.Add({face, 1});
    } else {
      ++counts[index].count;
    }
  }
  return counts;
}

/// Follows the links of each distinct face so many times.
List<Ref<DieFace>> FollowLinks(const List<Ref<DieFace>>& faces, int depth) {
  // Only the faces reached are listed, not the starting ones, and they are not made distinct: two
  // faces that link to the same third list it twice. The depth also ends a ring of links, so A and
  // B linking to each other give B, A for a start at A and depth 2.
  List<Ref<DieFace>> linked;
  for (const FaceCount& counted : CountDistinct(faces)) {
    Ref<DieFace> face = counted.face;
    for (int step = 0; step < depth && face->linked; ++step) {
      face = face->linked;
      linked.Add(face);
    }
  }
  return linked;
}

// Draws without putting back. The candidates come by value, so removing them leaves the caller's
// list whole, and the range shrinks with every draw: five candidates give indices 0 to 4, then 0
// to 3. The count must not exceed the number of candidates.
template <class E>
List<E> DrawDistinct(List<E> candidates, int count) {
  List<E> drawn;
  while (drawn.Count() < count) drawn.Add(candidates.RemoveAt(Random::Range(0, candidates.Count())));
  return drawn;
}

}  // namespace

RowMap<DieDefinition> DieCatalogue::definitions;
RowMap<DieUpgradeDefinition> DieCatalogue::upgrades;

List<FaceCount> DieUpgradeDefinition::CountFaces() const { return CountDistinct(faces); }

List<Ref<DieFace>> DieUpgradeDefinition::ListLinkedFaces() const { return FollowLinks(faces, 1); }

// Matches the upgrade's own number, not its position in the list, so the order of the links in the
// table does not matter.
Ref<DieUpgradeDefinition> DieDefinition::GetUpgrade(int number) const {
  return upgrades.Find([&](const auto& upgrade) { return upgrade->number == number; });
}

List<FaceCount> DieDefinition::CountFaces() const { return CountDistinct(faces); }

// The flag marks the four basic ability keys such as "PlainEmber", so those are the faces kept
// here, and CountPlainFaces returns the rest. Between them they hold each entry of CountFaces
// exactly once.
List<FaceCount> DieDefinition::CountSpecialFaces() const {
  return CountFaces().Where([](const FaceCount& counted) { return counted.face->isSpecial; });
}

List<FaceCount> DieDefinition::CountPlainFaces() const {
  return CountFaces().Where([](const FaceCount& counted) { return !counted.face->isSpecial; });
}

// Goes one link further than an upgrade does: if A links to B and B to C, a die showing A lists B
// and C, an upgrade showing A only B.
List<Ref<DieFace>> DieDefinition::ListLinkedFaces() const { return FollowLinks(faces, 2); }

// Empties the dice as well, since they refer to upgrades of the previous load. Lookups of dice
// find nothing until Load has run again.
void DieCatalogue::LoadUpgrades() {
  definitions.Clear();
  TableFile("die_upgrades").Fill(upgrades, ReadUpgrade);
}

void DieCatalogue::Load() {
  definitions.Clear();
  TableFile::Localized("dice").Fill(definitions, ReadDie);
}

Ref<DieDefinition> DieCatalogue::GetByName(std::string_view name) {
  return definitions.FirstWith(&DieDefinition::name, name);
}

List<Ref<DieDefinition>> DieCatalogue::ListForPlace(Ref<PlaceDefinition> place) {
  return definitions.AllWith(&DieDefinition::place, place);
}

List<Ref<DieDefinition>> DieCatalogue::ListForUnlock(Ref<UnlockDefinition> unlock) {
  return definitions.AllWith(&DieDefinition::unlock, unlock);
}

// Relies on the order of the enum: Flint to Geode are 1 to 5, so None at 0 and Meteor at 6 get an
// empty label. A class added outside that range has no label either.
std::string DieCatalogue::GetClassLabel(DieClass dieClass) {
  return dieClass >= DieClass::Flint && dieClass <= DieClass::Geode ? EnumName(dieClass) : "";
}

std::string DieCatalogue::GetCategoryLabel(DieCategory category) {
  return category >= DieCategory::Thrower && category <= DieCategory::Helper ? EnumName(category) : "";
}

DieClass DieCatalogue::ParseDieClass(std::string_view name) { return EnumNamed<DieClass>(name); }

StatusKind DieCatalogue::ParseSecondaryKind(std::string_view name) { return ParseStatusKind(name); }

// None and Meteor are not among the candidates, so count can be at most 5. Reordering the list
// changes which classes a given random sequence yields.
List<DieClass> DieCatalogue::PickRandomClasses(int count) {
  using enum DieClass;
  return DrawDistinct<DieClass>({Slate, Amber, Geode, Quartz, Flint}, count);
}

// The eight candidates are all the categories but None, which makes 8 the largest count.
List<DieCategory> DieCatalogue::PickRandomCategories(int count) {
  using enum DieCategory;
  return DrawDistinct<DieCategory>({Roller, Gatherer, Helper, Thrower, Mover, Trader, Summoner, Sealer}, count);
}

}  // namespace pebblor
