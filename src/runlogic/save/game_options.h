#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class Archive;

/// What the main menu needs to know before any slot is chosen.
class GameOptions final : public Object {
 public:
  void Serialize(Archive& archive);

  bool firstStart = true;
  bool tutorialDone = false;
  /// The slot that was made current last; 0 for none.
  int lastSlot = 0;
};

}  // namespace pebblor
