/*
 * Fills the pages of the book, each for one section of a place. CodexPanel picks the page and
 * calls its Fill with the section, its position in the list and the last position; the two
 * positions decide which arrows show. Texts come from the codex table under the key that CodexKey
 * gives, with an ending added on the pages of several parts, and a section read this way must have
 * its row. The twist page reads the level's twists from the row picker instead, and the path
 * page's track is built apart from its Fill.
 */
#include "runlogic/ui/screens/codex/codex_pages.h"

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/encounters/encounter_twist_table.h"
#include "runlogic/data/texts/codex_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/run/encounter_row_picker.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/path_track/path_track.h"

namespace pebblor {

// The enumerator's name is the key itself, so FirstChoice reads the row "FirstChoice", and
// renaming an enumerator would cut it off from its rows.
std::string CodexKey(CodexCategory category) { return EnumName(category); }

// 0 stands for no option taken. It is also the answer without a run and for a text that is no
// number; the text "2" gives 2.
int CodexChoiceValue(std::string_view variable) {
  if (!RunManager::HasInstance()) return 0;
  return TryParseInt(RunManager::Instance()->GetVariable(variable)).value_or(0);
}

// Handlers are added to those the arrows already have, so a page should be set up once. The arrows
// must exist, while either prompt may be absent.
void CodexPage::SetArrowActions(Callback<void()> previous, Callback<void()> next) {
  previousArrow->AddClickHandler(previous);
  nextArrow->AddClickHandler(next);
  if (previousPrompt) previousPrompt->SetAction(InputActionId::Left);
  if (nextPrompt) nextPrompt->SetAction(InputActionId::Right);
}

// With lastIndex 5, position 0 shows only the next arrow, 5 only the previous one and 3 both. A
// list of a single line shows neither.
void CodexPage::UpdateArrows(int index, int lastIndex) {
  previousArrow->SetActiveIfChanged(index > 0);
  nextArrow->SetActiveIfChanged(index < lastIndex);
}

void CodexArticlePage::Fill(Ref<PlaceDefinition> place, CodexCategory category, int index, int lastIndex) {
  const Ref<CodexEntry> row = CodexTable::Get(place, CodexKey(category));
  ShowPicture(picture, AssetLibrary::Instance()->GetSpriteO(row->key));
  titleLabel->SetText(row->title);
  subtitleLabel->SetText(row->subtitle);
  bodyLabel->SetText(row->text);
  UpdateArrows(index, lastIndex);
}

void CodexTwistRow::SetTwist(Ref<EncounterTwist> shown) {
  twist = shown;
  ShowPicture(icon, AssetLibrary::Instance()->GetSpriteL(twist->iconName));
  nameLabel->SetText(twist->title);
  descriptionLabel->SetText(twist->description);
}

// Either branch sets the icon's colour afresh, so a fade left from an earlier fill is gone before
// DimIfInactive decides again.
void CodexTwistRow::SetLocked(bool isLocked) {
  locked = isLocked;
  if (locked) {
    ShowLocked();
  } else {
    ShowUnlocked();
  }
}

void CodexTwistRow::ShowLocked() {
  icon->color = kLockedColour;
  unlockedMarker->SetActive(false);
}

void CodexTwistRow::ShowUnlocked() {
  icon->color = Color::kWhite;
  unlockedMarker->SetActive(true);
}

// A locked row whose twist is not in force also returns false but keeps its dark icon, so the
// result alone does not tell whether the row was dimmed.
bool CodexTwistRow::DimIfInactive(const List<Ref<EncounterTwist>>& active) {
  if (active.Contains(twist)) return true;
  if (!locked) Dim();
  return false;
}

void CodexTwistRow::Dim() {
  if (!locked) icon->color = icon->color.WithAlpha(kDimmedAlpha);
}

// Rows are matched by position, and the first unlockedCount of them count as unlocked, so
// placeRows must hold the unlocked twists first. With 5 twists and 3 unlocked, rows 0 to 2 show as
// unlocked and rows 3 and 4 as locked. Twists beyond the number of rows are not shown.
void CodexTwistPage::Fill(Ref<PlaceDefinition>, CodexCategory, int index, int lastIndex) {
  const Ref<EncounterRowPicker> picker = EncounterRowPicker::Instance();
  const List<Ref<EncounterTwist>> levelTwists = picker->placeRows;
  const int unlockedCount = picker->unlockedRows.Count();
  for (int i = 0; i < levelTwists.Count() && i < rows.Count(); ++i) {
    rows[i]->SetActiveIfChanged(true);
    rows[i]->SetTwist(levelTwists[i]);
    rows[i]->SetLocked(i >= unlockedCount);
  }
  // Outside a fight nothing is in force, so nothing is dimmed, and the arrows stay as they were.
  if (!EncounterController::HasInstance() || !EncounterController::Instance()->isActive) return;
  for (const auto& row : rows) {
    // Rows that were never given a twist are passed over.
    if (row->Twist()) row->DimIfInactive(picker->activeRows);
  }
  UpdateArrows(index, lastIndex);
}

// The category kept here is the one a click later hands to the handler. The card's text is the
// option's subtitle, not its title.
void CodexChoiceCard::Fill(Ref<PlaceDefinition> place, CodexCategory shown) {
  category = shown;
  const Ref<CodexEntry> row = CodexTable::Get(place, CodexKey(category));
  optionLabel->SetText(std::string(category == CodexCategory::FirstChoice ? kFirstOptionText : kSecondOptionText));
  ShowPicture(icon, AssetLibrary::Instance()->GetSpriteO(row->key));
  textLabel->SetText(row->subtitle);
}

void CodexChoiceCard::SetMarked(bool marked) {
  unavailableMarker->SetActive(marked);
  // Without its handler a marked card can no longer pass its category on.
  if (marked) handler = nullptr;
}

void CodexChoiceCard::OnPointerClick(PointerEvent&) { handler(category); }

void CodexChoicePage::SetCardHandler(CodexCategoryHandler handler) {
  firstCard->SetHandler(handler);
  secondCard->SetHandler(handler);
}

void CodexChoicePage::Fill(Ref<PlaceDefinition> place, CodexCategory category, int index, int lastIndex) {
  const Ref<CodexEntry> row = CodexTable::Get(place, CodexKey(category));
  titleLabel->SetText(row->title);
  bodyLabel->SetText(row->text);
  firstCard->Fill(place, CodexCategory::FirstChoice);
  secondCard->Fill(place, CodexCategory::SecondChoice);
  UpdateArrows(index, lastIndex);
}

// Taking one option marks the other: 1 marks the second card and 2 the first. Both markers go off
// beforehand, so 0 leaves neither showing.
void CodexChoicePage::RefreshMarks() {
  const int taken = CodexChoiceValue(codex_keys::kChoiceVariable);
  firstCard->unavailableMarker->SetActive(false);
  secondCard->unavailableMarker->SetActive(false);
  if (taken == 1) secondCard->SetMarked(true);
  if (taken == 2) firstCard->SetMarked(true);
}

// The track is not touched here. CodexPanel::Open has it made through Build, so turning to this
// page makes no new copy.
void CodexPathPage::Fill(Ref<PlaceDefinition> place, CodexCategory category, int index, int lastIndex) {
  titleLabel->SetText(CodexTable::Get(place, CodexKey(category))->title);
  UpdateArrows(index, lastIndex);
}

void CodexPathPage::Build(int sceneKind) {
  const Ref<Prefab> prefab = AssetLibrary::Instance()->GetPrefabByKind(static_cast<AssetKind>(sceneKind));
  if (!prefab) return;
  // Only the newest copy is kept.
  if (track) Destroy(track->GetGameObject());
  track = Instantiate<PathTrack>(prefab, trackAnchor);
  const Ref<Transform> transform = track->GetTransform();
  transform->SetParent(trackAnchor, /*keepWorldPosition=*/false);
  transform->SetLocalPosition({0, 0, 0});
  transform->SetLocalRotation(kIdentity);
  transform->SetLocalScale(Vec3(1));
  track->Init();
  // Unlike the track that CodexLauncher builds, this copy is given no callbacks, so it cannot
  // choose a stop for the launcher.
  track->ShowOverview();
  track->GetRectTransform()->SetSizeDelta({0, 0});
}

// The variants call this for the arrows and then write their own labels. On its own it leaves the
// title alone.
void CodexExtraPage::Fill(Ref<PlaceDefinition>, CodexCategory, int index, int lastIndex) {
  UpdateArrows(index, lastIndex);
}

// The body "a||\nb" gives the parts "a" and "b" with trimBreaks, and "a" and "\nb" without. Only
// breaks at the start of a part are removed.
List<std::string> CodexExtraPage::FillTitle(Ref<PlaceDefinition> place, std::string_view key, bool trimBreaks) {
  const Ref<CodexEntry> row = CodexTable::Get(place, key);
  titleLabel->SetText(row->title);
  List<std::string> parts = Split(row->text, kPartSeparator);
  if (trimBreaks) {
    for (auto& part : parts) part = TrimStart(part, "\n");
  }
  return parts;
}

// Shows the first part, which is the whole body as long as the text holds no separator.
void CodexExtraPageSingle::Fill(Ref<PlaceDefinition> place, CodexCategory category, int index, int lastIndex) {
  CodexExtraPage::Fill(place, category, index, lastIndex);
  partLabel->SetText(FillTitle(place, CodexKey(category), /*trimBreaks=*/false)[0]);
}

// The suffix picks the row: Foe with kSuffixA reads "FoeParts". The body must split into at least
// three parts; further ones are not shown.
void CodexExtraPageTriple::FillParts(Ref<PlaceDefinition> place, CodexCategory category, std::string_view suffix) {
  const List<std::string> parts = FillTitle(place, CodexKey(category) + std::string(suffix), true);
  firstLabel->SetText(parts[0]);
  secondLabel->SetText(parts[1]);
  thirdLabel->SetText(parts[2]);
}

void CodexExtraPageTriple::Fill(Ref<PlaceDefinition> place, CodexCategory category, int index, int lastIndex) {
  CodexExtraPage::Fill(place, category, index, lastIndex);
  FillParts(place, category, kSuffixA);
}

// The labels are not filled in the order of the text: "a||b||c||d" puts a in the second label, b
// in the third, c in the first and d in the fourth. All four parts must be there.
void CodexExtraPageQuad::FillParts(Ref<PlaceDefinition> place, CodexCategory category, std::string_view suffix) {
  const List<std::string> parts = FillTitle(place, CodexKey(category) + std::string(suffix), true);
  secondLabel->SetText(parts[0]);
  thirdLabel->SetText(parts[1]);
  firstLabel->SetText(parts[2]);
  fourthLabel->SetText(parts[3]);
}

void CodexExtraPageQuad::Fill(Ref<PlaceDefinition> place, CodexCategory category, int index, int lastIndex) {
  CodexExtraPage::Fill(place, category, index, lastIndex);
  FillParts(place, category, kSuffixB);
}

void CodexExtraPageTripleAlt::Fill(Ref<PlaceDefinition> place, CodexCategory category, int index, int lastIndex) {
  CodexExtraPage::Fill(place, category, index, lastIndex);
  FillParts(place, category, kSuffixA);
}

// Calls the Fill of CodexExtraPage, not that of the quad page, so the labels are written once,
// from "FoeParts" instead of "FoeSections".
void CodexExtraPageQuadAlt::Fill(Ref<PlaceDefinition> place, CodexCategory category, int index, int lastIndex) {
  CodexExtraPage::Fill(place, category, index, lastIndex);
  FillParts(place, category, kSuffixA);
}

}  // namespace pebblor
