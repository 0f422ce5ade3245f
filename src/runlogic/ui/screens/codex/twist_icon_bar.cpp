/*
 * Fills a row of icons with the unlocked twists that EncounterRowPicker holds, and marks those
 * that are not in force. Refresh gives each icon its twist, and RefreshActive compares that stored
 * twist with the active rows, so a change of the unlocked rows needs Refresh first.
 */
#include "runlogic/ui/screens/codex/twist_icon_bar.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "runlogic/data/encounters/encounter_twist_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/run/encounter_row_picker.h"
#include "runlogic/ui/framework/pictures.h"

namespace pebblor {

void TwistIcon::SetTwist(Ref<EncounterTwist> shown) {
  twist = shown;
  ShowPicture(icon, AssetLibrary::Instance()->GetSpriteL(twist->iconName));
}

void TwistIcon::RefreshActive(const List<Ref<EncounterTwist>>& active) {
  inactiveMark->SetActive(!active.Contains(twist));
}

void TwistIcon::OnPointerClick(PointerEvent& event) {
  const Ref<GameManager> game = GameManager::Instance();
  if (!game->CanInteract() || !event.IsLeft()) return;
  // While the tutorial restricts input, the click passes only if this icon is its target.
  if (game->tutorialRestricted && !game->IsTutorialTarget(this)) return;
  clickAction();
}

void TwistIconBar::SetClickAction(Callback<void()> action) {
  for (const auto& icon : icons) icon->SetClickAction(action);
}

void TwistIconBar::Refresh() {
  // Icons beyond the end of the list stay hidden: with 5 icons and 3 twists, the last 2 keep the
  // state set here.
  HideAll();
  const List<Ref<EncounterTwist>> unlocked = EncounterRowPicker::Instance()->unlockedRows;
  // More twists than icons leaves the rest unshown.
  for (int j = 0; j < unlocked.Count() && j < icons.Count(); ++j) {
    icons[j]->SetActiveIfChanged(true);
    icons[j]->SetTwist(unlocked[j]);
  }
}

void TwistIconBar::RefreshActive() {
  const List<Ref<EncounterTwist>> active = EncounterRowPicker::Instance()->activeRows;
  for (const auto& icon : icons) icon->RefreshActive(active);
}

void TwistIconBar::HideAll() {
  for (const auto& icon : icons) icon->SetActiveIfChanged(false);
}

}  // namespace pebblor
