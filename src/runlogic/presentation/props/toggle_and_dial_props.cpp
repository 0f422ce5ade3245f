/*
 * Flips a toggle between two pictures and turns a dial's needle to show a value as a share of a
 * total. Clicks reach the changed handler through Toggle, but SetState on its own stays silent.
 * SetValues only picks the dial's target, and Update moves the needle there over the following
 * frames.
 */
#include "runlogic/presentation/props/toggle_and_dial_props.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runlogic/ui/screens/scene_panels/health_display.h"

namespace pebblor {

void TwoStateToggle::SetState(ToggleState shown) {
  state = shown;
  firstIcon->SetActive(state == ToggleState::First);
  secondIcon->SetActive(state == ToggleState::Second);
}

void TwoStateToggle::Toggle() {
  if (state == ToggleState::First) {
    SetState(ToggleState::Second);
  } else if (state == ToggleState::Second) {
    SetState(ToggleState::First);
  }
  onChanged(state);
}

void TwoStateToggle::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Toggle();
}

void DialProp::Start() {
  restRotation = needle->LocalRotation();
  pairPanel->SetValues(0, 0);
  targetRotation = restRotation;
}

void DialProp::SetValues(int total, int value) {
  pairPanel->SetValues(total, value);
  // The angle is measured from the rest rotation: 3 of 4 gives 180 * 3 / 4 = 135 degrees. The
  // value isn't clamped, so one above the total turns the needle past the half turn.
  targetRotation = total != 0 ? restRotation * AngleAxis(kHalfTurn * value / total, kUp) : restRotation;
}

void DialProp::Update() {
  // Eases out, and never overshoots.
  needle->SetLocalRotation(Lerp(needle->LocalRotation(), targetRotation, kEasing * Time::DeltaTime()));
}

}  // namespace pebblor
