#pragma once

#include <string>

#include "engine/core/callback.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

/// Guides the player through the first fights.
class EncounterTutorial : public Singleton<EncounterTutorial> {
 public:
  /// `afterEncounter` tells the sequence that follows an encounter from the one that opens it.
  void PlaySequence(const std::string& id, Callback<void(bool)> completion, bool afterEncounter) {
    completion(false);  // UNBUILT
  }
  /// Told how often a lesson's die was thrown too early, and how often where it shoved nobody.
  void NotifyCountA(int count) {}  // UNBUILT
  void NotifyCountB(int count) {}  // UNBUILT

  int phase = 0;
  int freeRolls = 0;  ///< While there are any, the lessons' dice do not force their faces.
};

}  // namespace pebblor
