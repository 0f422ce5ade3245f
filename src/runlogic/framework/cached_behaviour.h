#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "runlogic/framework/input_action_id.h"

namespace pebblor {

/// The base of nearly all the game's components. It has the hooks that interface code may call on any of them.
class CachedBehaviour : public Component {
 public:
  /// Unlike the engine's own lookups, these spare the checks once they have a living answer.
  Ref<GameObject> CachedGameObject() const;
  Ref<Transform> CachedTransform() const;

  virtual void SetActiveIfChanged(bool active);

  /// Panels show and hide with their animation.
  virtual void SetShown(bool shown) {}
  /// A screen passes input on to its selected element; true means that it was handled.
  virtual bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) { return false; }
  /// A screen that hides tells its focused element.
  virtual void OnOwnerHidden() {}

 private:
  mutable WeakRef<GameObject> cachedGameObject;
  mutable WeakRef<Transform> cachedTransform;
};

}  // namespace pebblor
