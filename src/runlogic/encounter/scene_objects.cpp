#include "runlogic/encounter/scene_objects.h"

#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "runlogic/framework/assets/asset_library.h"

namespace pebblor {
namespace {

/// The anchors sit on the fight's layer, which is hidden between encounters, when a place scene is set up.
Ref<Transform> FindAnchor(std::string_view name) {
  const List<Ref<Transform>> all = FindObjectsOfType<Transform>(true);
  const Ref<Transform> anchor =
      all.Find([name](const Ref<Transform>& transform) { return transform->GetGameObject()->name == name; });
  return anchor ? anchor : GameObject::Find(name)->GetTransform();
}

}  // namespace

Ref<GameObject> InstantiateAtAnchor(std::string_view prefabName, std::string_view anchorName) {
  const Ref<GameObject> object = Instantiate(AssetLibrary::Instance()->GetPrefabC(prefabName), FindAnchor(anchorName));
  object->GetTransform()->SetLocalPosition({});
  object->GetTransform()->SetLocalRotation(kIdentity);
  return object;
}

}  // namespace pebblor
