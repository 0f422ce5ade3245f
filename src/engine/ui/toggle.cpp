/*
 * Keeps an on/off state and its two optional markers in step, and notifies only after a change has
 * reached the markers.
 */
#include "engine/ui/toggle.h"

namespace pebblor {

void Toggle::SetOn(bool value) {
  if (value == on) return;
  SetOnWithoutNotify(value);
  onValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotify(bool value) {
  on = value;
  if (onMarker) onMarker->SetActive(on);
  if (offMarker) offMarker->SetActive(!on);
}

void Toggle::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft() && IsInteractable()) SetOn(!on);
}

}  // namespace pebblor
