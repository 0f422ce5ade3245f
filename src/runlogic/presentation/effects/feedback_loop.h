#pragma once

#include "engine/scene/component.h"

namespace pebblor {

class FeedbackPlayer;

/// Switches a looping flourish on a die's body on and off.
class FeedbackLoop : public Component {
 public:
  /// The only mode that does anything.
  static constexpr int kLoopMode = 1;

  void Begin(int mode);
  /// The flourish plays once more, and then rests.
  void End(int mode);

  Ref<FeedbackPlayer> player;
};

}  // namespace pebblor
