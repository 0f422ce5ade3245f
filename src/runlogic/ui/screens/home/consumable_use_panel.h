#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class ConsumableUseSlot;
class GameObject;
class GamepadPrompt;
class HoldButton;
class Image;
class RowTextPair;
class TextLabel;

/// One held consumable, used by holding it down. Places beyond the open slots are locked.
class ConsumableUseSlot : public UiPanel,
                          public ISelectableItem,
                          public IPointerEnterHandler,
                          public IPointerExitHandler {
 public:
  static constexpr float kHoldSeconds = 0.5f;

  void Init();
  void SetHandlers(Callback<void(Ref<ConsumableUseSlot>)> hover, Callback<void(Ref<RowTextPair>)> use);
  void Show(Ref<RowTextPair> shown);
  /// Also forgets the entry, so that a hold on the empty place uses nothing.
  void Clear();
  void SetLocked(bool isLocked);
  Ref<RowTextPair> Entry() const { return entry; }

  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;
  void SetSelected(bool selected) override;
  void Submit(bool pressed) override;
  void OnHoldComplete();

  Ref<Image> icon;
  Ref<HoldButton> holdButton;
  Ref<GameObject> marker;
  Ref<GameObject> lockMarker;
  Ref<GamepadPrompt> prompt;

 private:
  bool TakesHover() const { return !locked && entry; }

  Ref<RowTextPair> entry;
  Callback<void(Ref<ConsumableUseSlot>)> onHover;
  Callback<void(Ref<RowTextPair>)> onUse;
  bool locked = false;
};

/// The consumables that the player carries, each used by a press and hold, with the title of the one under the pointer.
class ConsumableUsePanel : public UiPanel {
 public:
  void Init();
  void Refresh();
  void ReleaseAll();
  void ShowTitle(Ref<ConsumableUseSlot> slot);
  void Use(Ref<RowTextPair> entry);
  bool HasItems() const { return selection->Count() > 0; }
  Ref<SelectionGroup> Selection() const { return selection; }

  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<TextLabel> titleText;
  List<Ref<ConsumableUseSlot>> slots;

 private:
  Ref<RowTextPair> current;
  Ref<SelectionGroup> selection;
};

}  // namespace pebblor
