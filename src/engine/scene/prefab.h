#pragma once

#include <string>
#include <type_traits>

#include "engine/core/callback.h"
#include "engine/scene/asset.h"
#include "engine/scene/transform.h"

namespace pebblor {

/// Runs `build` with waking held back: the components that it adds get `Awake` and `OnEnable` only when it has
/// returned, in the order they were added, and so find their fields filled in. Calls may nest.
void BuildThenWake(Callback<void()> build);

/// A recipe for an object tree: a function that builds it under a parent and gives back its root.
class Prefab final : public Asset {
 public:
  using Builder = Callback<Ref<GameObject>(Ref<Transform> parent)>;

  Prefab(std::string name, Builder builder) : Asset(std::move(name)), builder(builder) {}

  const Builder builder;
};

/// `build(parent)` gives the root object or a component of it. A lambda may capture values and `Ref`s only.
template <class Build>
Ref<Prefab> MakePrefab(std::string name, Build build) {
  return New<Prefab>(std::move(name), Unowned([build](Ref<Transform> parent) {
                       const auto root = build(parent);
                       if constexpr (std::is_same_v<decltype(root), const Ref<GameObject>>) {
                         return root;
                       } else {
                         return root->GetGameObject();
                       }
                     }));
}

/// Builds the prefab, names the root after it, and wakes it.
Ref<GameObject> Instantiate(Ref<Prefab> prefab, Ref<Transform> parent = nullptr);
/// The same, placed in the world before it wakes.
Ref<GameObject> Instantiate(Ref<Prefab> prefab, Vec3 position, Quat rotation, Ref<Transform> parent = nullptr);

/// These give the root's component `T`, or nothing if it has none.
template <class T>
Ref<T> Instantiate(Ref<Prefab> prefab, Ref<Transform> parent = nullptr) {
  return Instantiate(prefab, parent)->GetComponent<T>();
}

template <class T>
Ref<T> Instantiate(Ref<Prefab> prefab, Vec3 position, Quat rotation, Ref<Transform> parent = nullptr) {
  return Instantiate(prefab, position, rotation, parent)->GetComponent<T>();
}

}  // namespace pebblor
