#include "runlogic/encounter/scene_objects.h"

#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "runlogic/framework/assets/asset_library.h"

namespace pebblor {

Ref<GameObject> InstantiateAtAnchor(std::string_view prefabName, std::string_view anchorName) {
  const Ref<GameObject> object =
      Instantiate(AssetLibrary::Instance()->GetPrefabC(prefabName), GameObject::Find(anchorName)->GetTransform());
  object->GetTransform()->SetLocalPosition({});
  object->GetTransform()->SetLocalRotation(kIdentity);
  return object;
}

}  // namespace pebblor
