/*
 * Looks up a component's game object and transform on first use and keeps weak references, so the
 * lookup is repeated only when no living answer is held.
 */
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

Ref<GameObject> CachedBehaviour::CachedGameObject() const {
  if (!cachedGameObject) cachedGameObject = GetGameObject();
  return cachedGameObject;
}

Ref<Transform> CachedBehaviour::CachedTransform() const {
  if (!cachedTransform) cachedTransform = GetTransform();
  return cachedTransform;
}

void CachedBehaviour::SetActiveIfChanged(bool active) {
  const auto object = CachedGameObject();
  if (object->ActiveSelf() != active) object->SetActive(active);
}

}  // namespace pebblor
