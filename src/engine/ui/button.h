#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace pebblor {

/// A control that reports a click of the left button.
class Button final : public Selectable, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEvent& event) override {
    if (event.IsLeft() && IsInteractable()) onClick.Raise();
  }

  Event<void()> onClick;
};

}  // namespace pebblor
