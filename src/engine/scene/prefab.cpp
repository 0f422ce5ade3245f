/*
 * Runs a prefab's builder inside `BuildThenWake`, so that the root has its name, its parent and
 * any given world pose before the components built with it get `Awake`.
 */
#include "engine/scene/prefab.h"

namespace pebblor {
namespace {

Ref<GameObject> BuildRoot(const Prefab& prefab, Ref<Transform> parent) {
  const auto root = prefab.builder(parent);
  root->name = prefab.name;
  return root;
}

}  // namespace

Ref<GameObject> Instantiate(Ref<Prefab> prefab, Ref<Transform> parent) {
  Ref<GameObject> root;
  BuildThenWake(Unowned([&] { root = BuildRoot(*prefab, parent); }));
  return root;
}

Ref<GameObject> Instantiate(Ref<Prefab> prefab, Vec3 position, Quat rotation, Ref<Transform> parent) {
  Ref<GameObject> root;
  BuildThenWake(Unowned([&] {
    root = BuildRoot(*prefab, parent);
    root->GetTransform()->SetPositionAndRotation(position, rotation);
  }));
  return root;
}

}  // namespace pebblor
