#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class GameObject;
class HealthDisplay;
class Transform;

/// The two states of a toggle prop; 0 is neither.
enum class ToggleState { None = 0, First = 1, Second = 2, Third = 3, Fourth = 4, Fifth = 5, Sixth = 6 };
using ToggleChangedHandler = Callback<void(ToggleState)>;

/// A prop that flips between two states, each with its own picture. No scene of the run holds one, so it stands on the
/// spare panels' page.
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

/// A dial whose needle eases towards a share of half a turn, beside the two numbers it shows. No scene of the run has
/// a dial, so it stands on the spare panels' page.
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

}  // namespace pebblor
