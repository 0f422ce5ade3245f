#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace pebblor {

/// A number in a range, set by pressing or dragging along a horizontal track.
class Slider final : public Selectable, public IDragHandler {
 public:
  float Value() const { return Clamp(value, minValue, maxValue); }
  /// Clamps to the range, and notifies if that is a change.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  /// The rectangle that stands for the range, and two of its children: one stretched up to the value, one placed there.
  Ref<RectTransform> track;
  Ref<RectTransform> fill;
  Ref<RectTransform> handle;
  Event<void(float)> onValueChanged;

  void OnEnable() override { ShowValue(); }

 private:
  void ShowValue();

  float value = 0;
};

}  // namespace pebblor
