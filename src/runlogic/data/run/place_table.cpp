/*
 * Reads the table of places, answers lookups on it and chooses where a run goes. ReadPlace turns a
 * record into a place, and Load also files those within the map's bounds in a second table.
 * Neighbours are linked in a pass of their own afterwards, since a row may name one that stands
 * further down. The choice of a destination also reads the current save, whose finished runs and
 * unlocks decide between a fixed place and a random one.
 */
#include "runlogic/data/run/place_table.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/record_id.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/tile_effect_category.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/run/random_pick.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/location_unlocks.h"
#include "runlogic/save/sections/progress_records.h"

namespace pebblor {

namespace {

/// A profile with fewer finished runs always heads for the default place.
constexpr int kEarlyRuns = 2;
constexpr AssetKind kDefaultDestination = AssetKind::Battle;
constexpr AssetKind kSecondDestination = AssetKind::SceneA;
// The search for the nearest place starts from this distance, so a place this far away or farther
// is not found.
constexpr float kFarthestNeighbour = 99999;

// Fetched anew on each call, so that the choices follow whichever save is current at that moment.
Ref<SaveData> CurrentSave() { return GameManager::Instance()->currentSave; }

Ref<PlaceDefinition> ReadPlace(const Record& record) {
  const auto place = New<PlaceDefinition>();
  place->id = record.Id();
  place->title = record.LocalTitle(Segments::First);
  // A row without a kind keeps PlaceKind::None, and so is never drawn as a destination.
  if (record.Has(column::kKind)) {
    place->kind = record.Parsed(NormalizeId(record.OptionId(column::kKind)), PlaceTable::ParseKind);
  }
  place->linkClass = record.Parsed(record.LastId(column::kClass), PlaceTable::ParseLinkClass);
  for (const std::string& name : record.Options(column::kTiles)) {
    const TileEffectCategory category = record.Parsed(name, EnumNamed<TileEffectCategory>);
    if (category != TileEffectCategory::None) place->tileEffectCategories.Add(category);
  }
  place->position = {record.Float(column::kX), record.Float(column::kY)};
  place->secondPoint = {static_cast<float>(record.FormulaInt(column::kTileX)),
                        static_cast<float>(record.FormulaInt(column::kTileY))};
  place->flag = record.Checked(column::kTileStart);
  place->key = record.OptionalText(column::kKey);
  // These stay ids until ResolveNeighbours, because the places they name may not have been read
  // yet.
  if (record.Has(column::kNeighbours)) place->relatedPlaceIds = record.Ids(column::kNeighbours);
  place->number = record.OptionalInt(column::kNumber);
  place->description = record.LocalText(column::kDescription);
  return place;
}

}  // namespace

// Places that name each other hold references in a circle. The callback breaks it by emptying a
// place's list.
RowMap<PlaceDefinition> PlaceTable::places([](PlaceDefinition& place) { place.neighbours.Clear(); });
RowMap<PlaceDefinition> PlaceTable::placesInBounds;

// Every kind but Destination and Gateway, None included, counts as a planet. KindColorText splits
// the kinds the same way.
std::string PlaceDefinition::GetKindLabel() const {
  if (kind == PlaceKind::Destination) return "Destination";
  return kind == PlaceKind::Gateway ? "Gateway" : "Planet";
}

std::string PlaceDefinition::KindColorText() const {
  if (kind == PlaceKind::Destination) return "#E8B64C";
  return kind == PlaceKind::Gateway ? "#7FB6E6" : "#F3E6C8";
}

void PlaceDefinition::ResolveNeighbours() {
  // Starts afresh: each reload of the tables walks every place again, and would otherwise list each neighbour once
  // more, so that the places an unlock rule offers beside this one would come twice.
  neighbours.Clear();
  // Links run one way: a place named here does not get this one in its own list. Ids that match no
  // place are passed over without an error.
  for (const std::string& relatedId : relatedPlaceIds) {
    const auto related = PlaceTable::places.Find(relatedId);
    if (related && PlaceTable::InBounds(related)) neighbours.Add(related);
  }
}

// The key is the enumerator's name, so a row must carry that name in its key column for Get to
// find the place.
std::string PlaceTable::DefaultPlaceKey() { return EnumName(kDefaultDestination); }

std::string PlaceTable::SecondPlaceKey() { return EnumName(kSecondDestination); }

void PlaceTable::Load() {
  TableFile::Localized("places").Fill(places, [](const Record& record) {
    const auto place = ReadPlace(record);
    // A place outside the bounds stays in the full table, where Get still finds it, but it is no
    // candidate for FindNearest or for a generated map.
    if (InBounds(place)) placesInBounds.Add(place->id, place);
    return place;
  });
  for (const auto& place : places) place->ResolveNeighbours();
  for (const auto& place : placesInBounds) {
    if (place->neighbours.IsEmpty()) Log::Debug("{} has no neighbours", place->title);
  }
}

PlaceKind PlaceTable::ParseKind(std::string_view optionId) {
  const auto kind = EnumNamed<PlaceKind>(optionId);
  // Relies on the order of the enumerators: Gateway (6) passes, while Unused8 (8) lies past
  // Landmark (7) and becomes None.
  return kind <= PlaceKind::Landmark ? kind : PlaceKind::None;
}

DieClass PlaceTable::ParseLinkClass(std::string_view id) {
  const DieClass dieClass = DieCatalogue::ParseDieClass(id);
  // Classes declared after Geode count as None here, so reordering DieClass changes what a place
  // may link to.
  return dieClass <= DieClass::Geode ? dieClass : DieClass::None;
}

Ref<PlaceDefinition> PlaceTable::Get(std::string_view key) { return places.FirstWith(&PlaceDefinition::key, key); }

bool PlaceTable::InBounds(Ref<PlaceDefinition> place) {
  const Vec2 at = place->position;
  // The edges belong to the map: an x of -809 is inside, an x of -810 is not.
  return kMinX <= at.x && at.x <= kMaxX && kMinY <= at.y && at.y <= kMaxY;
}

Ref<PlaceDefinition> PlaceTable::FindNearest(Ref<PlaceDefinition> place) {
  Ref<PlaceDefinition> nearest;
  float best = kFarthestNeighbour;
  for (const auto& other : placesInBounds) {
    const float distance = Distance(place->position, other->position);
    // Only a strictly shorter distance replaces the best one, so at distances of 40, 25 and 25 the
    // second place wins. With no candidate the result is null.
    if (other->id == place->id || other->kind == PlaceKind::Landmark || distance >= best) continue;
    best = distance;
    nearest = other;
  }
  return nearest;
}

Ref<PlaceDefinition> PlaceTable::PickDestination() {
  // A fixed start that is not in the table comes back null, and the choice then falls through to
  // the random draw.
  if (const auto fixed = PickFixedStart()) return fixed;
  return PickOrNone(places.Rows().Where([](const auto& place) {
    return place->kind == PlaceKind::Destination && CurrentSave()->locationUnlocks->IsUnlocked(place);
  }));
}

Ref<PlaceDefinition> PlaceTable::PickFixedStart() {
  // The early check comes first, so an unlocked second place has to wait until the early runs are
  // over.
  if (IsEarlyProfile()) return Get(DefaultPlaceKey());
  return IsSecondPlaceOpen() ? Get(SecondPlaceKey()) : nullptr;
}

// With 0 or 1 runs in the history the profile is early; with 2 it no longer is.
bool PlaceTable::IsEarlyProfile() { return CurrentSave()->runHistory.Count() < kEarlyRuns; }

bool PlaceTable::IsSecondPlaceOpen() {
  const auto place = Get(SecondPlaceKey());
  // The second place is offered until the history holds one run there. After that the draw is
  // random.
  return place && CurrentSave()->locationUnlocks->IsUnlocked(place) &&
         !CurrentSave()->runHistory.Any([](Ref<RunRecord> run) { return run->placeKind == kSecondDestination; });
}

void PlaceTable::ResetProgressFlags(Ref<PlaceDefinition> place, Ref<SaveData> save) {
  // The groups remain in the save and are only switched off.
  for (const auto& group : save->progress->liveMap.Get(place)) group->isEnabled = false;
}

}  // namespace pebblor
