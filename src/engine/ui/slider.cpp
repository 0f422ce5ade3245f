/*
 * Turns the pointer's place along the track into a value, and the value into the anchors of the
 * fill and the handle; a press takes the same path as a drag.
 */
#include "engine/ui/slider.h"

namespace pebblor {

void Slider::SetValue(float newValue) {
  const float before = Value();
  SetValueWithoutNotify(newValue);
  if (Value() != before) onValueChanged.Raise(Value());
}

void Slider::SetValueWithoutNotify(float newValue) {
  if (std::isnan(newValue)) return;
  // Clamping comes after rounding, so a bound that is not whole still holds: with a maximum of
  // 2.5, 2.7 rounds to 3 and ends at 2.5.
  value = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
  ShowValue();
}

void Slider::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
  if (!event.IsLeft() || !IsInteractable()) return;
  if (const std::optional<Vec2> point = track->ScreenToLocal(event.position)) {
    const Rect rect = track->GetRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.x, rect.XMax(), point->x)));
  }
}

void Slider::ShowValue() {
  const float share = InverseLerp(minValue, maxValue, Value());
  if (fill) fill->SetAnchors({0, 0}, {share, 1});
  if (handle) handle->SetAnchors({share, 0.5f});
}

}  // namespace pebblor
