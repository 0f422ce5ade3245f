#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace pebblor {

/// Lets a scene wire hovering to methods. Presses pass it by.
class HoverTrigger final : public Component, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  void OnPointerEnter(PointerEvent& event) override { onEnter.Raise(event); }
  void OnPointerExit(PointerEvent& event) override { onExit.Raise(event); }

  Event<void(PointerEvent&)> onEnter;
  Event<void(PointerEvent&)> onExit;
};

/// Lets a scene wire the presses of any pointer button to methods.
class PressTrigger final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler {
 public:
  void OnPointerDown(PointerEvent& event) override { onDown.Raise(event); }
  void OnPointerUp(PointerEvent& event) override { onUp.Raise(event); }
  void OnPointerClick(PointerEvent& event) override { onClick.Raise(event); }

  Event<void(PointerEvent&)> onDown;
  Event<void(PointerEvent&)> onUp;
  Event<void(PointerEvent&)> onClick;
};

}  // namespace pebblor
