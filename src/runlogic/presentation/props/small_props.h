#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/input_action_id.h"

namespace pebblor {

class ConsumableUsePanel;
class Die;
class DieSummaryPanel;
class GameObject;
class HealthDisplay;
class SelectionGroup;
class TextLabel;
class Transform;
class ValueMeterPanel;

/// The two states of a toggle prop; 0 is neither.
enum class ToggleState { None = 0, First = 1, Second = 2, Third = 3, Fourth = 4, Fifth = 5, Sixth = 6 };
using ToggleChangedHandler = Callback<void(ToggleState)>;

/// A prop that flips between two states, each with its own picture.
class TwoStateToggle : public CachedBehaviour, public IPointerClickHandler {
 public:
  void SetChangedHandler(ToggleChangedHandler handler) { onChanged = handler; }
  void SetState(ToggleState shown);
  void Reset() { SetState(ToggleState::None); }
  void Toggle();
  ToggleState State() const { return state; }
  void OnPointerClick(PointerEvent& event) override;

  /// The picture of each state, first and second.
  Ref<GameObject> firstIcon;
  Ref<GameObject> secondIcon;

 private:
  ToggleState state = ToggleState::None;
  ToggleChangedHandler onChanged;
};

/// A dial whose needle eases towards a share of half a turn, beside the two numbers it shows.
class DialProp : public CachedBehaviour {
 public:
  static constexpr float kHalfTurn = 180;
  static constexpr float kEasing = 10;

  void Start() override;
  void Update() override;
  void SetValues(int total, int value);
  Quat TargetRotation() const { return targetRotation; }

  /// Shows the total and the value, and marks a rise of the total and a fall of the value.
  Ref<HealthDisplay> pairPanel;
  Ref<Transform> needle;

 private:
  Quat restRotation = kIdentity;
  Quat targetRotation = kIdentity;
};

/// Runs a callback that the scene or its owner gives it.
class CallbackTrigger : public CachedBehaviour {
 public:
  void SetCallback(Callback<void()> newCallback) { callback = newCallback; }
  void Invoke() { callback(); }

 private:
  Callback<void()> callback;
};

/// Passes a number on to the label that shows it.
class NumberPropAdapter : public CachedBehaviour {
 public:
  void SetNumber(int value);

  Ref<TextLabel> panel;
};

/// Lets the home screen's owner reach the consumables without knowing their panel.
class ConsumableBarAdapter : public CachedBehaviour {
 public:
  Ref<SelectionGroup> Selection() const;
  void Build();
  void Refresh();
  bool HasItems() const;
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<ConsumableUsePanel> panel;
};

/// Lets a scene show a die, or a value out of twenty in the same place.
class DieDetailAdapter : public CachedBehaviour {
 public:
  void Clear();
  void ShowDie(Ref<Die> die);
  void SetDetail(int value);
  void ShowMeter(int value);

  Ref<DieSummaryPanel> detailPanel;
  Ref<ValueMeterPanel> meterPanel;
};

}  // namespace pebblor
