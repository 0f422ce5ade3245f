/*
 * Keeps a single pending request for the whole program. Go stores it before it loads the loading
 * scene, whose loader reads it back through Pending.
 */
#include "runlogic/framework/scene_change/scene_transition.h"

#include "engine/core/reset.h"
#include "engine/scene/scenes.h"

namespace pebblor {
namespace {

Resettable<SceneTransitionRequest> pending;

}  // namespace

const SceneTransitionRequest& SceneTransition::Pending() { return *pending; }

void SceneTransition::SetRequest(const SceneTransitionRequest& request) { *pending = request; }

void SceneTransition::Go(const SceneTransitionRequest& request) {
  SetRequest(request);
  Scenes::Load(scene_names::kLoading);
}

}  // namespace pebblor
