/*
 * Adds to the quota's points through their run variable, keeping no total itself.
 */
#include "runlogic/ui/framework/scenes/scene_controller_a.h"

#include "runlogic/run/run_manager.h"

namespace pebblor {

void SceneControllerA::AddToTrackedVariable(int amount) {
  RunManager::Instance()->AddToVariable(kQuotaPointsVariable, amount);
}

}  // namespace pebblor
