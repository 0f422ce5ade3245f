#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pebblor {

/// How far down, in pixels, a box on the screen must go to leave the fight's challenge cards in sight, with the tags
/// that hang from their feet, such as the one that says which card wins. Nought where it meets none of them.
float DropClearOfTheCards(const Rect& box);

/// Lowers a sign that stands over a die, such as the gold chevron of the die in focus, for as long as it would stand
/// over the challenge cards: the cards hang low over the board's far row, and the sign reads as well a little nearer
/// to its die. Where even its lowest place lies on a card, it is not drawn. It goes back to its own height once the
/// cards leave it room.
class KeptUnderTheCards final : public Component {
 public:
  void LateUpdate() override;

  /// Where the sign stands under its parent when the cards leave it room.
  Vec3 place{};
  /// The most the sign may sink, in the world, so that it never sinks into its die.
  float deepest = 0;

 private:
  /// Whether it was this that stopped the picture being drawn, which it then draws again once there is room.
  bool hiddenByTheCards = false;
};

}  // namespace pebblor
