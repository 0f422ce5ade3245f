/*
 * Fills the sheet that describes a die from one of three sources: a live die, a bare definition,
 * or an upgrade set against the definition it starts from. DieSheetPanel hands the trait to its
 * header, the face counts to its face list and the gear to an optional gear section. What these
 * return is joined, in that order, into the items that can take focus; a part with nothing to
 * focus adds none. Init has to run before the face list is resized, because it stores the size
 * that RestoreFaceListSize puts back.
 */
#include "runlogic/ui/screens/die_info/die_sheet_panel.h"

#include <utility>

#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_trait_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/gear.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/small_panels.h"
#include "runlogic/ui/screens/die_info/die_keywords.h"
#include "runlogic/ui/screens/die_info/face_list.h"

namespace pebblor {
namespace {

constexpr std::string_view kExtraSeparator = "<br>";
/// The line that keeps a Geode's trait in sight while its upgrade offers another.
constexpr std::string_view kTraitBeforeKey = "UpgradeTraitBefore";
// Leads the extra description when there is no trait above it; below a trait, kExtraSeparator
// comes before it instead.
constexpr std::string_view kLoneExtraPrefix = "<icon=info> ";
constexpr std::string_view kPlaceholderTitle = "???";
constexpr std::string_view kPlaceholderText = "...";
// In seconds.
constexpr float kTypingDelay = 0.05f;
// Counted from zero, so the header becomes the third child of the sheet.
constexpr int kHeaderPlaceInSheet = 2;

// Keeps the order in which the counts are iterated; KeywordListPanel sorts them by count later.
List<FaceCount> AsList(const FaceCounts& counts) {
  List<FaceCount> list;
  for (const auto& [face, count] : counts) list.Add({face, count});
  return list;
}

}  // namespace

void DieSheetHeader::HideSelectedMarker() { ShowIfPresent(selectedMarker, false); }

void DieSheetHeader::BindKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  descriptionLabel->SetHandlers(tooltip, changed);
}

// Undoes what a show without a trait leaves behind: it activates the header again and enables the
// description's text. The title label may be absent, the description label may not.
void DieSheetHeader::ShowTexts(std::string title, std::string_view description) {
  SetActiveIfChanged(true);
  if (titleLabel) titleLabel->SetText(std::move(title));
  descriptionLabel->SetTextEnabled(true);
  descriptionLabel->SetText(description);
}

// A die without a trait can still have an extra description. The header is then hidden first and
// brought back by ShowTexts, with an empty title and the extra text alone. It still returns no
// items, so such a header can be read but not focused.
SelectionGroup::Items DieSheetHeader::ShowDie(Ref<Die> die) {
  const std::string extra = die->ExtraDescription();
  if (!die->trait) {
    ShowTrait(nullptr);
    SetActiveIfChanged(false);
    if (!extra.empty()) ShowTexts({}, std::string(kLoneExtraPrefix) + extra);
    return {};
  }
  // A live die formats the trait's text itself, while ShowTrait writes the description as the
  // trait holds it.
  ShowTexts(die->trait->title, die->FormatDescription(die->trait->description));
  if (!extra.empty()) descriptionLabel->AppendText(std::string(kExtraSeparator) + extra);
  return {this};
}

// Without a trait and with hideWhenNone false, the header's active state is left as it was and
// just its texts are blanked. With a trait, ShowTexts activates it.
SelectionGroup::Items DieSheetHeader::ShowRecord(Ref<DieDefinition> definition, bool hideWhenNone) {
  if (!definition->trait && hideWhenNone) SetActiveIfChanged(false);
  return ShowTrait(definition->trait);
}

// A null trait disables the description's text, and GetKeywords relies on that to report no
// keywords for a blank header.
SelectionGroup::Items DieSheetHeader::ShowTrait(Ref<DieTrait> trait) {
  if (!trait) {
    if (titleLabel) titleLabel->SetText({});
    descriptionLabel->SetTextEnabled(false);
    return {};
  }
  ShowTexts(trait->title, trait->description);
  return {this};
}

SelectionGroup::Items DieSheetHeader::ShowUpgradeTrait(Ref<DieTrait> trait, Ref<DieDefinition> definition) {
  // Set ahead of the early return, so that a null definition also switches the marker off. It is
  // on when the upgrade has a trait and the definition has none.
  newTraitMarker->SetActive(definition && trait && !definition->trait);
  if (!definition) return {};
  const bool same = trait == definition->trait;
  SetSameTraitMarker(same);
  SelectionGroup::Items shown = ShowTrait(trait);
  if (trait && same) descriptionLabel->InsertKeyword(KeywordTable::Get(die_keywords::kSameTrait), 0);
  // A Geode's one upgrade may trade its trait for a weaker one along with better faces, and the player takes it
  // without a way back: what it gives up stands beside what it gets.
  if (trait && definition->trait && !same && IsGeode(definition)) {
    // If the text table has no such row, the line about the old trait is left out and the new
    // trait stands alone.
    const Ref<UiText> before = UiTextTable::Get(kTraitBeforeKey);
    if (before) {
      descriptionLabel->AppendText(std::string(kExtraSeparator) +
                                   FormatText(before->text, definition->trait->description));
    }
  }
  return shown;
}

void DieSheetHeader::ShowPlaceholder() {
  titleLabel->SetText(std::string(kPlaceholderTitle));
  ShowText(descriptionLabel->text, std::string(kPlaceholderText));
}

void DieSheetHeader::SetSameTraitMarker(bool shown) { ShowIfPresent(sameTraitMarker, shown); }

// Gives a copy of the label's list, or an empty list while the description's text is disabled.
List<Ref<KeywordDefinition>> DieSheetHeader::GetKeywords() const {
  if (!descriptionLabel->text->IsEnabled()) return {};
  return *descriptionLabel->shownKeywords;
}

void DieSheetHeader::SetSelected(bool focused) {
  descriptionLabel->NotifyShown(focused);
  ShowIfPresent(selectedMarker, focused);
}

// The die is read after the delay, so it must still have a trait by then. The description label
// expands the keywords, but the typewriter writes the text and receives onTyped.
FloatCoroutine TutorialDieSheetHeader::TypeTrait(Ref<Die> die, Callback<void()> onTyped) {
  co_yield CoroutineScheduler::WaitForSeconds(kTypingDelay);
  std::string text = descriptionLabel->ExpandKeywords(die->trait->description, /*keepShown=*/false);
  typewriter->Clear();
  typewriter->Type(GameUtils::ReplaceTextTokens(text), onTyped);
}

SelectionGroup::Items GearInfoPanel::Show(Ref<Gear> gear) {
  // Stored before the null check, so that Rebuild repeats the latest show even when that was of no
  // gear.
  shownGear = gear;
  if (!gear) {
    Clear();
    return {};
  }
  const auto row = gear->definition;
  ShowPicture(icon, PictureOf(row));
  nameText->SetText(row->title);
  description->SetTextEnabled(true);
  description->SetText(row->GetDescription() + gear->StatusText());
  description->InsertKeywords(gear->GetKeywords(), -1);

  ShowBadge(row->category != GearCategory::None);
  if (row->category == GearCategory::None) {
    nameText->color = GameUtils::GetColorPalette()->plainGearNameColor;
  } else {
    ShowGearCategory(categoryBadge, row->category);
    // Runs after the gear's own keywords are in, and inserts at index 0, so the category is
    // explained ahead of them.
    InsertCategoryKeyword(row->category);
  }
  return {this};
}

// Inserts one keyword at most; a category other than these three adds nothing.
void GearInfoPanel::InsertCategoryKeyword(GearCategory category) {
  const auto insert = [this](std::string_view key) { description->InsertKeyword(KeywordTable::Get(key), 0); };
  if (category == GearCategory::Rare) insert(die_keywords::kRareGear);
  if (category == GearCategory::Unique) insert(die_keywords::kUniqueGear);
  if (category == GearCategory::Bound) insert(die_keywords::kBoundGear);
}

// Blanks the widgets but leaves shownGear alone; Show has already set it to null when it calls
// this.
void GearInfoPanel::Clear() {
  icon->SetEnabled(false);
  nameText->SetText({});
  description->SetTextEnabled(false);
  ShowBadge(false);
}

void GearInfoPanel::ShowBadge(bool shown) {
  if (badgeFrame) badgeFrame->SetEnabled(shown);
  categoryBadge->SetEnabled(shown);
}

void GearInfoPanel::HideHighlight() { ShowIfPresent(highlight, false); }

void GearInfoPanel::BindKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  description->SetHandlers(tooltip, changed);
}

// Empties the keywords first, since Show inserts the gear's and the category's again. With no gear
// stored, it ends in Clear.
void GearInfoPanel::Rebuild() {
  description->ClearKeywords();
  Show(shownGear);
}

void GearInfoPanel::SetSelected(bool focused) {
  description->NotifyShown(focused);
  ShowIfPresent(highlight, focused);
}

void DieSheetPanel::Init() {
  // Until this runs the stored size is zero by zero, and RestoreFaceListSize would apply that.
  initialFaceListSize = faceList->GetRectTransform()->SizeDelta();
  header->HideSelectedMarker();
  faceList->ResetEntries();
  if (gearSection) gearSection->HideHighlight();
}

void DieSheetPanel::BindKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  faceList->BindKeywordHandlers(tooltip, changed);
  header->BindKeywordHandlers(tooltip, changed);
  if (gearSection) gearSection->BindKeywordHandlers(tooltip, changed);
}

SelectionGroup::Items DieSheetPanel::ShowDie(Ref<Die> die) {
  SelectionGroup::Items items = header->ShowDie(die);
  List<FaceCount> counts = AsList(die->CountActiveUsableFaceRows());
  // The special faces stand in just when the die has no active usable face; the two kinds are not
  // mixed.
  if (counts.IsEmpty()) counts = AsList(die->CountActiveSpecialFaceRows());
  items.AddRange(faceList->ShowDieFaceCounts(counts, die, 0));
  faceList->SetActiveIfChanged(true);
  if (gearSection) items.AddRange(gearSection->Show(die->gear));
  return items;
}

// Needs a definition: the header would accept null, but the face list reads the definition's faces
// to compare them. The gear section is left untouched.
SelectionGroup::Items DieSheetPanel::ShowUpgrade(Ref<DieDefinition> definition, Ref<DieUpgradeDefinition> row) {
  SelectionGroup::Items items = header->ShowUpgradeTrait(row->trait, definition);
  items.AddRange(faceList->ShowUpgradeFaceCounts(row->CountFaces(), 0, definition));
  return items;
}

// Shows the faces by the same rule as ShowDie, falling back to the special ones when the normal
// count is empty. A definition carries no gear, so the gear section is blanked, and nothing is
// returned for focus.
void DieSheetPanel::ShowRecord(Ref<DieDefinition> definition, bool hideTraitWhenNone) {
  const List<FaceCount> counts = definition->CountFaces();
  faceList->ShowFaceCounts(counts.IsEmpty() ? definition->CountSpecialFaces() : counts, 0, definition);
  faceList->SetActiveIfChanged(true);
  header->ShowRecord(definition, hideTraitWhenNone);
  if (gearSection) gearSection->Clear();
}

void DieSheetPanel::RestoreFaceListSize() { faceList->GetRectTransform()->SetSizeDelta(initialFaceListSize); }

// Takes its height from headerSlot and keeps its own width. The sibling index is set last because
// it counts among the children of the new parent.
void DieSheetPanel::MoveHeaderIntoSheet() {
  const auto rect = header->GetRectTransform();
  rect->SetParent(GetTransform(), /*keepWorldPose=*/false);
  rect->SetSizeDelta({rect->SizeDelta().x, headerSlot->SizeDelta().y});
  rect->SetSiblingIndex(kHeaderPlaceInSheet);
}

void DieSheetPanel::MoveHeaderToSlot() {
  header->GetTransform()->SetParent(headerSlot, /*keepWorldPose=*/false);
  header->GetTransform()->SetAsFirstSibling();
}

// Header keywords come before those of the faces. Keywords of the gear are not part of this list,
// and the list is new on each call.
KeywordRows DieSheetPanel::CollectKeywords() const {
  const auto rows = New<SharedList<Ref<KeywordDefinition>>>();
  rows->AddRange(header->GetKeywords());
  rows->AddRange(faceList->CollectKeywords());
  return rows;
}

}  // namespace pebblor
