#pragma once

#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/selection_group.h"

namespace pebblor {

class Component;
class ISelectableItem;

/// Whether the player may use this element now. Using the one that a tutorial marks ends its step, so ask only once.
bool MayUse(Ref<Object> element);
/// The same for a button, which a tutorial marks by its object.
bool MayPress(Ref<Component> button);
/// The tutorial's half of `MayPress` alone.
bool TutorialAllowsPress(Ref<Component> button);

/// Moves a group's focus on an arrow and submits its item on Submit. False for any other input.
bool SteerFocus(Ref<SelectionGroup> group, InputActionId id);
Ref<SelectionGroup> NewSelectionGroup(SelectionLayout layout);
/// Takes the highlight away, and starts from the first item the next time.
void DropFocus(Ref<SelectionGroup> group);
/// Puts the highlight on one item.
void FocusItem(Ref<SelectionGroup> group, Ref<ISelectableItem> item);

}  // namespace pebblor
