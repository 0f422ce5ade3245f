#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class GameObject;
class GamepadPrompt;
class RelicIcon;

/// The home screen's row of the run's relics. The gamepad's focus takes it as a whole.
class RelicRowPanel : public UiPanel, public ISelectableItem, public IPointerClickHandler {
 public:
  void Init();
  void SetNavigateOutHandler(NavigateOutHandler handler) { selection->ReplaceHandlers(handler, nullptr); }
  void Refresh();
  void HideAll();
  void SetHighlightShown(bool shown);
  /// False when the player may not use the row now.
  bool Activate();
  void ClearSelection() { selection->ClearSelection(); }

  void OnPointerClick(PointerEvent& event) override;
  void SetSelected(bool focused) override { SetHighlightShown(focused); }
  void Submit(bool) override { Activate(); }
  /// A move to the right is left to the screen.
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  List<Ref<RelicIcon>> icons;
  Ref<GameObject> highlight;
  Ref<GamepadPrompt> prompt;
  Callback<void()> onActivated;
  Ref<SelectionGroup> selection;
};

}  // namespace pebblor
