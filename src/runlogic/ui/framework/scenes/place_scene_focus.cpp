/*
 * Picks the controller that belongs to a scene kind and asks it for its group anew on every call,
 * since the A and C controllers return null until a prop is attached and their answer can change
 * during the scene.
 */
#include "runlogic/ui/framework/scenes/place_scene_focus.h"

#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/ui/framework/scenes/gauge_scene_controller.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"
#include "runlogic/ui/framework/scenes/wheel_scene_controller.h"
#include "runlogic/ui/framework/selection_group.h"

namespace pebblor {

Ref<SelectionGroup> PlaceSceneFocusGroup(AssetKind kind) {
  switch (kind) {
    case AssetKind::SceneA: return SceneControllerA::Instance()->GetPropSelection();
    case AssetKind::SceneB: return SceneControllerB::Instance()->GetPropSelection();
    case AssetKind::SceneC: return SceneControllerC::Instance()->GetPropSelection();
    default: return nullptr;
  }
}

}  // namespace pebblor
