/*
 * Stores one random draw in a run variable, so that however often it is called, a run keeps the
 * first result.
 */
#include "runlogic/ui/framework/scenes/scene_variant.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {

void SeedSceneVariant() {
  constexpr int kVariants = 2;
  const auto run = RunManager::Instance();
  if (!run->HasVariable(run_variables::kSceneVariant)) {
    run->SetVariable(run_variables::kSceneVariant, ToText(Random::Range(1, kVariants + 1)));
  }
}

}  // namespace pebblor
