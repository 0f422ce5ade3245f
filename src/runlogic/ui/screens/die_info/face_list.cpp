/*
 * Turns counts of a die's faces into entries with a picture, name, count and description. The
 * shows of KeywordListPanel that take counts pass through Fill, which clears the list, sorts the
 * counts and lets a callback write one entry for each face. Entries are reused, so the show
 * methods of KeywordDetailPanel start with ShowRow, which wipes the markers and seal badge of the
 * last show, and then add their own state. FaceRowList is a simpler path that neither sorts nor
 * shows counts.
 */
#include "runlogic/ui/screens/die_info/face_list.h"

#include <string>

#include "engine/core/text.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/screens/die_info/die_keywords.h"

namespace pebblor {
namespace {

// The count formats share their slots, filled by ShowCount: {0} is the count, {1} its size, {2}
// the size of the sign and {3} the count before an upgrade. With the default sizes, a count of 3
// becomes a × at size 24 and a 3 at size 30.
constexpr std::string_view kPlainCountFormat = "<size={2}>×</size><size={1}>{0}</size>";
/// From the count before the upgrade to the count after it: a bare arrow and a number read as a sum.
constexpr std::string_view kMoreCountFormat =
    "<color=#359E5E><size={2}>{3}<icon=arrow_right></size><size={1}>{0}</size></color>";
// Same slots as above in another colour: going from 3 to 1 shows 3, the arrow, then 1.
constexpr std::string_view kFewerCountFormat =
    "<color=#E2544E><size={2}>{3}<icon=arrow_right></size><size={1}>{0}</size></color>";
constexpr std::string_view kSealedCountFormat = "<icon=seal>{0}";
constexpr std::string_view kExtraSeparator = "<br>";
/// Texts of the cards and traits speak of faces by number, so every face's name carries the numbers it sits on.
constexpr std::string_view kOneNumberKey = "FaceNumberShown";
constexpr std::string_view kNumbersKey = "FaceNumbersShown";
constexpr std::string_view kNumbersFormat = "{0}  <color=#8A7F73><size=20>{1}</size></color>";

// Counts sides, not faces: a face showing on 2, 4 and 5 of a die whose sealed sides are 4 and 6
// gives 1.
int CountSealed(Ref<Die> die, Ref<DieFace> face) {
  return die->FacesShowing(face).CountIf([&](int number) { return die->sealedFaces.Contains(number); });
}

// The sprite is looked up by the definition's name as well as the icon's, so a face needs the
// definition it is shown for.
Ref<Sprite> FacePicture(Ref<DieFace> face, Ref<DieDefinition> definition) {
  return AssetLibrary::Instance()->GetSpriteC(face->iconName, definition->name);
}

/// "1, 2", "4-6"; a run of three or more reads as its ends.
std::string JoinNumbers(const List<int>& numbers) {
  // Runs are found only in ascending input. For 1, 2, 4, 5, 6 the first pass covers 1 and 2 and
  // writes "1, 2"; the second covers 4 to 6 and adds ", 4-6". Given 3, 2, 1 it finds no run and
  // lists all three.
  std::string joined;
  for (int i = 0; i < numbers.Count();) {
    int last = i;
    while (last + 1 < numbers.Count() && numbers[last + 1] == numbers[last] + 1) ++last;
    if (!joined.empty()) joined += ", ";
    joined += ToText(numbers[i]);
    if (last - i >= 2) {
      joined += "-" + ToText(numbers[last]);
    } else if (last > i) {
      joined += ", " + ToText(numbers[last]);
    }
    i = last + 1;
  }
  return joined;
}

/// The numbers stay on one line, so that a long name that leaves them no room beside it puts them whole on the next.
std::string KeptTogether(std::string words) {
  constexpr std::string_view kUnbreakableSpace = "\u00A0";
  // The replacement contains no plain space, so the search can resume at the same position without
  // finding it again, and the loop ends.
  for (auto space = words.find(' '); space != std::string::npos; space = words.find(' ', space)) {
    words.replace(space, 1, kUnbreakableSpace);
  }
  return words;
}

// Without numbers the title stays bare, as for a face that is not among the definition's sides.
// One number and several numbers use different texts.
std::string NamedWithNumbers(std::string_view title, const List<int>& numbers) {
  if (numbers.IsEmpty()) return std::string(title);
  const std::string shown =
      FormatText(UiTextOf(numbers.Count() == 1 ? kOneNumberKey : kNumbersKey), JoinNumbers(numbers));
  return FormatText(kNumbersFormat, title, KeptTogether(shown));
}

// Numbers start at 1 and come out ascending, as JoinNumbers needs: for sides A, B, A, face A gives
// 1 and 3.
List<int> NumbersOf(Ref<DieFace> face, const List<Ref<DieFace>>& faces) {
  List<int> numbers;
  for (int i = 0; i < faces.Count(); ++i) {
    if (faces[i] == face) numbers.Add(i + 1);
  }
  return numbers;
}

}  // namespace

// Also sets the keyword that explains the badge, which HideAll does not, so it has to run once
// before the badge is used; KeywordDetailPanel::Reset does that.
void LevelPipsPanel::Clear() {
  HideAll();
  keywords->SetKeywords({std::string(die_keywords::kSealed)});
}

void LevelPipsPanel::SetKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  keywords->SetHandlers(tooltip, changed);
}

void LevelPipsPanel::HideAll() {
  pipGroup->SetActive(false);
  numberGroup->SetActive(false);
}

// Switches off the single pips but leaves their group as it is.
void LevelPipsPanel::HidePips() {
  for (const auto& pip : pips) pip->SetActive(false);
}

// Pips and number exclude each other. A count above the number of pips lights them all, and 0
// lights none while the group stays active.
void LevelPipsPanel::ShowPips(int count) {
  pipGroup->SetActive(true);
  numberGroup->SetActive(false);
  for (int i = 0; i < pips.Count(); ++i) pips[i]->SetActive(i < count);
}

void LevelPipsPanel::ShowNumber(int value) {
  pipGroup->SetActive(false);
  numberGroup->SetActive(true);
  numberText->SetText(FormatText(kSealedCountFormat, value));
}

void LevelPipsPanel::ShowNumberIfAny(int value) { value != 0 ? ShowNumber(value) : HideAll(); }

void KeywordDetailPanel::Reset() {
  sealedBadge->Clear();
  ShowIfPresent(selectedMarker, false);
}

void KeywordDetailPanel::BindKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  descriptionLabel->SetHandlers(tooltip, changed);
  sealedBadge->SetKeywordHandlers(tooltip, changed);
  keywords->SetHandlers(tooltip, changed);
}

// Common start of the three face shows. It clears the blocked and forced markers, so a caller must
// set its own after this call, not before. Dimming is left to the callers.
void KeywordDetailPanel::ShowRow(Ref<DieFace> face, Ref<DieDefinition> definition, std::string_view description) {
  icon->sprite = FacePicture(face, definition);
  SetActiveIfChanged(true);
  nameLabel->SetText(face->title);
  descriptionLabel->SetText(description);
  ShowIfPresent(blockedMarker, false);
  ShowIfPresent(forcedMarker, false);
  // An entry that showed a live die's sealed face must not carry its seal over to a row of the catalogue.
  sealedBadge->HideAll();
}

void KeywordDetailPanel::ShowCount(std::string_view format, int count, int before) {
  countLabel->SetText(FormatText(format, count, countSize, signSize, before));
}

// A count of 0 means that no count is known: the name goes without side numbers and the count
// label is hidden. Any other count activates the label again, since the entry may have shown a 0
// before.
void KeywordDetailPanel::ShowFace(Ref<DieFace> face, int count, Ref<DieDefinition> definition) {
  ShowRow(face, definition, face->description);
  if (count != 0) nameLabel->SetText(NamedWithNumbers(face->title, NumbersOf(face, definition->faces)));
  countLabel->GetGameObject()->SetActive(count != 0);
  ShowCount(kPlainCountFormat, count);
  SetDimmed(false);
}

void KeywordDetailPanel::ShowUpgradeFace(Ref<DieFace> face, int count, Ref<DieDefinition> definition) {
  ShowRow(face, definition, face->description);
  // Counted from the definition's sides, so it is 0 for a face that the upgrade brings in. Going
  // from 2 to 4 uses the format for more, from 1 to 0 the one for fewer, and equal counts the
  // plain one, which ignores the earlier count.
  const int before = definition->faces.CountIf([&](Ref<DieFace> other) { return other == face; });
  ShowCount(count == before ? kPlainCountFormat : count > before ? kMoreCountFormat : kFewerCountFormat, count, before);
  // The comparison is the point of the entry, so its count shows even where the entry last showed a row without one.
  countLabel->GetGameObject()->SetActive(true);
  // Unchanged faces are dimmed, so that the ones the upgrade alters stand out.
  SetDimmed(count == before);
  newMarker->SetActive(before == 0 && count > 0);
}

void KeywordDetailPanel::ShowDieFace(Ref<DieFace> face, int count, Ref<Die> die) {
  ShowRow(face, die->definition, die->FormatDescription(face->description));
  // Replaces the plain title that ShowRow wrote. The numbers come from the live die, not from its
  // definition.
  nameLabel->SetText(NamedWithNumbers(face->title, die->FacesShowing(face)));
  ShowCount(kPlainCountFormat, count);
  // A face can be blocked, forced and sealed at once. Each state inserts its keyword at index 0,
  // so the last one checked comes first: sealed, then forced, then blocked, ahead of the keywords
  // already there.
  if (face == die->blockedFace) {
    ShowIfPresent(blockedMarker, true);
    keywords->SetKeywords({std::string(die_keywords::kBlocked)});
    ExplainFirst(die_keywords::kBlocked);
  }
  if (face == die->forcedFace) {
    ShowIfPresent(forcedMarker, true);
    SetDimmed(false);
    ExplainFirst(die_keywords::kForced);
  }
  const int sealed = CountSealed(die, face);
  // Called for 0 too, which hides the badge.
  sealedBadge->ShowNumberIfAny(sealed);
  if (sealed > 0) ExplainFirst(die_keywords::kSealed);
  const std::string extra = die->GetFaceInfoText(face);
  if (!extra.empty()) descriptionLabel->AppendText(std::string(kExtraSeparator) + extra);
}

void KeywordDetailPanel::ExplainFirst(std::string_view keyword) {
  descriptionLabel->InsertKeyword(KeywordTable::Get(keyword), 0);
}

void KeywordDetailPanel::SetDimmed(bool dimmed) { ShowIfPresent(dimOverlay, dimmed); }

void KeywordDetailPanel::SetSelected(bool focused) {
  descriptionLabel->NotifyShown(focused);
  ShowIfPresent(selectedMarker, focused);
}

void KeywordListPanel::ResetEntries() {
  for (const auto& entry : entries) entry->Reset();
}

void KeywordListPanel::BindKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  for (const auto& entry : entries) entry->BindKeywordHandlers(tooltip, changed);
}

// Fills entries from firstIndex on, commonest face first, and drops what does not fit: with 6
// entries, a firstIndex of 2 and 5 counts, entries 2 to 5 are filled and the rarest face is left
// out. Clear empties the whole list, including entries before firstIndex, so a second call
// replaces the first instead of adding to it.
template <class Show>
SelectionGroup::Items KeywordListPanel::Fill(List<FaceCount> counts, int firstIndex, Show show) {
  Clear();
  // Negated to sort in descending order; a count of 0 therefore goes last.
  counts.SortBy([](const FaceCount& counted) { return -counted.count; });
  SelectionGroup::Items filled;
  for (const FaceCount& counted : counts) {
    if (firstIndex + filled.Count() >= entries.Count()) break;
    const auto entry = TakeEntry(firstIndex + filled.Count());
    show(*entry, counted);
    filled.Add(entry);
  }
  return filled;
}

// There may be fewer placeholders than entries. The index itself is not checked against the
// entries, so the caller must keep it in range.
Ref<KeywordDetailPanel> KeywordListPanel::TakeEntry(int index) {
  if (index < placeholders.Count()) placeholders[index]->SetActive(false);
  return entries[index];
}

SelectionGroup::Items KeywordListPanel::ShowFaceCounts(List<FaceCount> counts, int firstIndex,
                                                       Ref<DieDefinition> definition) {
  return Fill(counts, firstIndex, [&](KeywordDetailPanel& entry, const FaceCount& counted) {
    entry.ShowFace(counted.face, counted.count, definition);
  });
}

SelectionGroup::Items KeywordListPanel::ShowUpgradeFaceCounts(List<FaceCount> counts, int firstIndex,
                                                              Ref<DieDefinition> definition) {
  // The faces that the upgrade takes away are listed too, at 0, so that the player sees what is given up.
  for (const FaceCount& before : definition->CountFaces()) {
    // Say the die has four A and two B, and the upgrade gives four A and two C. B is added at 0,
    // so the list reads A dimmed, C marked as new, and B last, going from 2 to 0.
    if (!counts.Any([&](const FaceCount& after) { return after.face == before.face; })) counts.Add({before.face, 0});
  }
  return Fill(counts, firstIndex, [&](KeywordDetailPanel& entry, const FaceCount& counted) {
    entry.ShowUpgradeFace(counted.face, counted.count, definition);
  });
}

SelectionGroup::Items KeywordListPanel::ShowDieFaceCounts(List<FaceCount> counts, Ref<Die> die, int firstIndex) {
  // The other faces are dimmed only if the forced face is itself in the list; otherwise nothing
  // is.
  const bool anyForced = counts.Any([&](const FaceCount& counted) { return counted.face == die->forcedFace; });
  return Fill(counts, firstIndex, [&](KeywordDetailPanel& entry, const FaceCount& counted) {
    entry.ShowDieFace(counted.face, counted.count, die);
    // Follows ShowDieFace and has the last word on dimming, which also lifts any dimming left from
    // an earlier show.
    entry.SetDimmed(anyForced && counted.face != die->forcedFace);
  });
}

// Passes a count of 0 to ShowFace, which hides the count and the side numbers. There must be no
// more faces than entries, as nothing here stops at the end.
void KeywordListPanel::ShowFaces(const List<Ref<DieFace>>& faces, Ref<DieDefinition> definition) {
  Clear();
  for (int i = 0; i < faces.Count(); ++i) TakeEntry(i)->ShowFace(faces[i], 0, definition);
}

// Hidden entries lose their text as well, because CollectKeywords goes through all entries whether
// they are active or not.
void KeywordListPanel::Clear() {
  for (const auto& entry : entries) {
    entry->SetActiveIfChanged(false);
    entry->ClearText();
  }
  for (const auto& placeholder : placeholders) placeholder->SetActive(true);
}

// Joins the keywords in entry order and keeps duplicates, so a keyword shared by two faces appears
// twice.
List<Ref<KeywordDefinition>> KeywordListPanel::CollectKeywords() const {
  List<Ref<KeywordDefinition>> rows;
  for (const auto& entry : entries) rows.AddRange(*entry->GetKeywords());
  return rows;
}

// The die may be null and is used only to count seals; the description is the face's own text, not
// formatted by the die.
void FaceRow::Show(Ref<DieFace> face, Ref<DieDefinition> definition, Ref<Die> die) {
  icon->sprite = FacePicture(face, definition);
  if (nameLabel) nameLabel->SetText(face->title);
  if (descriptionLabel) descriptionLabel->SetText(face->description);
  const int sealed = die ? CountSealed(die, face) : 0;
  // Written even when nothing is sealed, so that a reused row loses its old number.
  if (sealedLabel) sealedLabel->SetText(sealed > 0 ? FormatText(kSealedCountFormat, sealed) : "");
  SetActiveIfChanged(true);
  for (const auto& marker : markers) marker->SetEnabled(false);
}

// Hides all rows first, since each Show brings back just its own row. Needs at least as many rows
// as counts.
void FaceRowList::ShowFaces(const List<FaceCount>& counts, Ref<DieDefinition> definition, Ref<Die> die) {
  HideAll();
  for (int i = 0; i < counts.Count(); ++i) rows[i]->Show(counts[i].face, definition, die);
  SetActiveIfChanged(!counts.IsEmpty());
}

void FaceRowList::HideAll() {
  for (const auto& row : rows) row->SetActiveIfChanged(false);
}

}  // namespace pebblor
