#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace pebblor {

/// A component beside a `ParticleCollider` hears, once a frame for each, the objects that particles have struck.
class IParticleCollisionHandler {
 public:
  virtual ~IParticleCollisionHandler() = default;
  virtual void OnParticleCollision(Ref<GameObject> other) = 0;
};

/// Ends the particles of the system beside it where they strike a collider. They must move in world space.
class ParticleCollider final : public Component {
 public:
  void Update() override;

  /// Replaces the contents of `events` by this frame's hits on that object.
  void GetCollisionEvents(Ref<GameObject> other, List<RaycastHit>& events) const;

 private:
  List<RaycastHit> hits;
};

}  // namespace pebblor
