#pragma once

#include <string>

#include "engine/core/callback.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

/// Guides the player through the first run.
class RunTutorial : public Singleton<RunTutorial> {
 public:
  void Setup() {}                                                                                   // UNBUILT
  void SubscribeOutOfCoins() {}                                                                     // UNBUILT
  int StepCount() const { return 100; }                                                             // UNBUILT
  void PlaySequence(const std::string& id, Callback<void(bool)> completion) { completion(false); }  // UNBUILT
};

}  // namespace pebblor
