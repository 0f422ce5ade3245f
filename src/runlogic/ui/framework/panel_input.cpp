/*
 * Lets input through only when the game manager accepts interaction and the tutorial allows the
 * element, and turns input actions into focus moves and submits on a selection group.
 */
#include "runlogic/ui/framework/panel_input.h"

#include "engine/scene/component.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/nav_direction.h"

namespace pebblor {

bool MayUse(Ref<Object> element) {
  // The order matters: while interaction is blocked, `&&` stops before the tutorial is asked, so a
  // refused use can't end its step.
  const auto game = GameManager::Instance();
  return game->CanInteract() && game->IsTutorialTarget(element);
}

bool MayPress(Ref<Component> button) { return GameManager::Instance()->CanInteract() && TutorialAllowsPress(button); }

bool TutorialAllowsPress(Ref<Component> button) {
  return GameManager::Instance()->IsTutorialTargetObject(button->GetGameObject());
}

bool SteerFocus(Ref<SelectionGroup> group, InputActionId id) {
  const NavDirection direction = DirectionOf(id);
  // An arrow counts as handled even if the focus doesn't move, since nothing `Navigate` might
  // report is read.
  if (direction != NavDirection::None) {
    group->Navigate(direction);
    return true;
  }
  if (id != InputActionId::Submit) return false;
  group->Submit(true);
  return true;
}

Ref<SelectionGroup> NewSelectionGroup(SelectionLayout layout) {
  const auto group = New<SelectionGroup>();
  group->Configure(layout);
  return group;
}

void DropFocus(Ref<SelectionGroup> group) {
  group->ClearSelection();
  group->ForgetSelection();
}

void FocusItem(Ref<SelectionGroup> group, Ref<ISelectableItem> item) {
  group->ClearSelection();
  group->SetCurrent(item);
  group->Focus();
}

}  // namespace pebblor
