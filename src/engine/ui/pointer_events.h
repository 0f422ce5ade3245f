#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pebblor {

class GameObject;

enum class PointerButton { Left, Right, Middle };

/// What the pointer did. All handlers of one event see the same record.
struct PointerEvent {
  bool IsLeft() const { return button == PointerButton::Left; }
  /// Tells later handlers that the event has been dealt with.
  void Use() { used = true; }

  PointerButton button = PointerButton::Left;
  /// In pixels from the window's bottom left corner.
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
  /// How far the pointer has moved since the last frame.
  Vec2 delta{0, 0};
  /// Wheel notches; positive is away from the player.
  Vec2 scroll{0, 0};
  /// The interface element or collider under the pointer, if any.
  Ref<GameObject> target;
  bool dragging = false;
  bool used = false;
};

/// A component hears the pointer by implementing the interfaces below, whether it sits on an interface element or on
/// (or above) a collider. Enter and exit go to the object under the pointer and to all its ancestors; the others go to
/// the nearest of them that listens. An element that listens can be hit even if it paints nothing.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
};

class IPointerEnterHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerEnter(PointerEvent& event) = 0;
};

class IPointerExitHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerExit(PointerEvent& event) = 0;
};

class IPointerDownHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Hears the release of a press that began on it, wherever the pointer is by then.
class IPointerUpHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// Hears a press and a release that both fell on it, unless another object took the press for a drag.
class IPointerClickHandler : public virtual IPointerHandler {
 public:
  virtual void OnPointerClick(PointerEvent& event) = 0;
};

class IDragHandler : public virtual IPointerHandler {
 public:
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent& event) = 0;
  virtual void OnEndDrag(PointerEvent&) {}
};

class IScrollHandler : public virtual IPointerHandler {
 public:
  virtual void OnScroll(PointerEvent& event) = 0;
};

}  // namespace pebblor
