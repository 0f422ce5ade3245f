#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Component;
class Die;
class DieDefinition;
class GameObject;
class GamepadPrompt;
class Gear;
class GearDefinition;
class Image;
class SelectionGroup;
class ShopSlot;
class TextLabel;

class GearRemovalRow;

using GearRemovalRowHandler = Callback<void(Ref<GearRemovalRow>)>;

/// A gear that could be taken off, with the name of its die.
class GearRemovalRow : public UiPanel, public ISelectableItem, public IPointerClickHandler {
 public:
  void Setup(Ref<Gear> worn);
  void Display(Ref<GearDefinition> gearRow, Ref<DieDefinition> dieRow);
  void SetInteractable(bool on) { button->SetEnabled(on); }
  void SetPickedMarker(bool shown);
  void SetDimmed(bool dimmed);
  void Click();
  void PlaySound();

  void OnPointerClick(PointerEvent& event) override;
  void SetSelected(bool focused) override;
  void Submit(bool) override { Click(); }

  Ref<Image> gearIcon;
  Ref<TextLabel> dieNameText;
  Ref<GameObject> pickedMarker;
  Ref<GameObject> focusHighlight;
  Ref<GameObject> dimOverlay;
  /// Answers the pointer's hovering. The row takes the clicks itself, so that a pick can be undone.
  Ref<Component> button;
  Ref<Gear> gear;
  Ref<Die> die;
  GearRemovalRowHandler onClicked;
};

/// The page on which the player pays to have one stuck gear taken off its die.
class GearRemovalPanel : public UiPanel {
 public:
  void Init();
  /// After a payment, `completed` runs first.
  void SetCallbacks(Callback<void()> paid, Callback<void()> completed);
  void ResetDone() { done = false; }
  void Refresh();
  void UpdatePriceColour();
  void SetRowsInteractable(bool on);
  /// Dims every row but the picked one.
  void ShowPickedState(Ref<GearRemovalRow> picked);
  void HideDimming();
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  List<Ref<GearRemovalRow>> rows;
  Ref<ShopSlot> paySlot;
  Ref<GamepadPrompt> prompt;

 private:
  void OnRowClicked(Ref<GearRemovalRow> row);
  void OnPaySlotClicked(Ref<ShopSlot> slot);
  void Pick(Ref<GearRemovalRow> row);

  Ref<GearRemovalRow> pickedRow;
  bool done = false;
  Callback<void()> onPaid;
  Callback<void()> onCompleted;
  Ref<SelectionGroup> selection;
};

}  // namespace pebblor
