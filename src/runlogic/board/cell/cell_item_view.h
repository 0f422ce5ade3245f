#pragma once

#include "engine/core/color.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/movement/movable_object.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {

class CellItemVisual;
class FeedbackPlayer;
class Tween;

enum class ItemViewState { Plain = 1, Persistent = 2, Timed = 3, Held = 4, Spent = 5 };

/// The look of an item on a cell. It stands on one of the cell's anchors and shows one visual for the item's state.
class CellItemView : public MovableObject, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  /// An unknown state keeps the current visual.
  void SetVisual(ItemViewState state);
  /// Takes the shape and the colour of an item kind.
  void ShowKind(StatusKind kind);
  void SetColour(Color newColour);
  void ReapplyColour();
  void SetCounter(int newCounter);
  /// Dims the item, or lights it again.
  void SetLabelState(bool isDimmed);
  /// How far the item has faded in, from 0 to 1.
  void SetValue(float newValue);
  float GetValue() const { return value; }
  /// A tween of that value.
  Ref<Tween> FadeTo(float target, float duration);
  void RefreshVisual();
  void HideAllVisuals();
  void PlayAppear();
  void SetAnchor(Ref<Transform> newAnchor) { anchor = newAnchor; }
  void SnapToAnchor();
  Ref<Tween> MoveToAnchor();
  void ResetTransform();
  void SetSelectionCallback(Callback<void(bool)> callback) { onSelected = callback; }
  void HoverOn() { onSelected(true); }
  void HoverOff() { onSelected(false); }
  void DestroySelf();

  void OnPointerEnter(PointerEvent& event) override { HoverOn(); }
  void OnPointerExit(PointerEvent& event) override { HoverOff(); }

  Ref<FeedbackPlayer> appearEffect;
  Ref<CellItemVisual> plainVisual;
  Ref<CellItemVisual> timedVisual;
  Ref<CellItemVisual> persistentVisual;
  Ref<CellItemVisual> heldVisual;
  Ref<CellItemVisual> spentVisual;
  /// Lets the prefab give the visuals the kind's shape.
  Callback<void(StatusKind)> showShape;

  Ref<Transform> anchor;
  Ref<CellItemVisual> currentVisual;
  Color colour = Color::kWhite;
  int counter = 0;
  bool dimmed = false;

 private:
  void ApplyToVisual();

  Callback<void(bool)> onSelected;
  float value = 1;
};

}  // namespace pebblor
