#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pebblor {

class GameObject;

/// Turns the mouse's state into the events of pointer_events.h. The interface gets the first chance at the pointer, and
/// colliders get what it leaves.
class EventSystem {
 public:
  /// The object that the pointer would reach at a screen point, if any.
  static Ref<GameObject> Pick(Vec2 screenPoint);
  /// The object under the pointer in this frame.
  static Ref<GameObject> Hovered();
  /// Sends a left press, its release and its click to the nearest listeners for each at or above the object, as a
  /// press and a release there would; false when none listens for the press or the click.
  static bool SendClick(Ref<GameObject> object);
  /// Whether a click at or above the object would reach a listener for presses or for clicks.
  static bool TakesClicks(Ref<GameObject> object);

  /// For the frame loop: runs after the devices have been read and before components update.
  static void Update();
};

}  // namespace pebblor
