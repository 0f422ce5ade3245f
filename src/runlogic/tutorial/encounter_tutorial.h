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
};

}  // namespace pebblor
