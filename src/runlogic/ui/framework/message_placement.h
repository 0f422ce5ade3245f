#pragma once

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pebblor {

class WorldMarker;

/// Moves a tutorial message, as it comes up and whenever the tutorial's arrow moves on, to the one of its places
/// that covers least of what the player needs to see: the element the arrow points at first, then the dice, the
/// buttons and the words of the screen.
class MessagePlacement final : public Component {
 public:
  /// A place: a point of the screen's edge or middle, and the inset from it, as the widgets place things.
  struct Place {
    Vec2 anchor;
    Vec2 inset;
  };

  void OnEnable() override;
  void LateUpdate() override;

  /// The first is where the message stands when nothing else decides.
  List<Place> places;

 private:
  void PlaceBest();
  void MoveTo(const Place& place);
  float CostHere() const;

  Ref<WorldMarker> placedFor;
  bool placed = false;
};

}  // namespace pebblor
