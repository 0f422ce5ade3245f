/*
 * Runs the compendium's first page, a single column of buttons that lead to the catalogues or
 * close the book. Init labels the buttons and builds the selection group, which OnShown and
 * OnInput then use, so it has to run before either. SetHandlers ties each button to its callback,
 * and a gamepad reaches the same buttons through the group.
 */
#include "runlogic/ui/screens/compendium/index_tab.h"

#include "runlogic/framework/input_manager.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/widgets/ui_button.h"

namespace pebblor {

void CompendiumIndexTab::Init() {
  diceButton->SetLabelKey("CompendiumIndexDice");
  gearButton->SetLabelKey("CompendiumIndexGear");
  relicButton->SetLabelKey("CompendiumIndexRelics");
  placesButton->SetLabelKey("CompendiumIndexPlaces");
  eventButton->SetLabelKey("CompendiumIndexEvents");
  milestoneButton->SetLabelKey("CompendiumIndexMilestones");
  unlockButton->SetLabelKey("CompendiumIndexUnlocks");
  keywordButton->SetLabelKey("CompendiumIndexKeywords");
  closeButton->SetLabelKey(compendium_texts::kBack);
  group = NewSelectionGroup({.horizontal = false, .secondFlag = false, .wrap = true, .columns = 0});
  // The unlocks come before the milestones here, though not on the page's fields.
  group->SetItems({diceButton, gearButton, relicButton, placesButton, eventButton, unlockButton, milestoneButton,
                   keywordButton, closeButton});
}

void CompendiumIndexTab::SetHandlers(const Handlers& handlers) {
  BindCompendiumButton(diceButton, handlers.dice, kClickVolume);
  BindCompendiumButton(gearButton, handlers.gear, kClickVolume);
  BindCompendiumButton(relicButton, handlers.relic, kClickVolume);
  BindCompendiumButton(placesButton, handlers.places, kClickVolume);
  BindCompendiumButton(eventButton, handlers.event, kClickVolume);
  BindCompendiumButton(unlockButton, handlers.unlock, kClickVolume);
  BindCompendiumButton(milestoneButton, handlers.milestone, kClickVolume);
  BindCompendiumButton(keywordButton, handlers.keyword, kClickVolume);
  BindCompendiumButton(closeButton, handlers.close, kClickVolume);
}

void CompendiumIndexTab::OnShown() {
  CompendiumTab::OnShown();
  // Drops the selection left from an earlier visit; a button is focused again just in gamepad
  // mode.
  group->ClearSelection();
  if (InputManager::Instance()->GamepadMode()) group->Focus();
}

bool CompendiumIndexTab::OnInput(InputActionId id, Vec2, bool pressed, float) {
  // Releases are reported as unhandled, so one press moves or submits once.
  if (!pressed) return false;
  switch (id) {
    case InputActionId::Up:
    case InputActionId::Down: group->Navigate(DirectionOf(id)); return true;
    case InputActionId::Submit: group->Submit(true); return true;
    // Left, Right and Cancel end here too, unhandled, for the caller to deal with.
    default: return false;
  }
}

}  // namespace pebblor
