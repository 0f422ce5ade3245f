#pragma once

#include "engine/physics/particle_collider.h"
#include "runlogic/devtools/showcase/effects/effect_utilities.h"

namespace pebblor {

class AfterimageSpawner;

/// Shakes its object about its place for a while, and then removes itself.
class LocalShake final : public Component {
 public:
  /// A shake that begins during another takes that one's rest position, so that the camera comes back to where it
  /// was however often it is shaken.
  void Shake(float duration, float magnitude);
  Routine ShakeRoutine(float duration, float magnitude);

  Vec3 restPosition = kZero;
};

class CameraShakeTrigger final : public Component {
 public:
  void ShakeCamera();

  float magnitude = 0;
  float duration = 0;
};

/// Makes a prefab where it stands whenever something comes near. Things of one name count as one.
class ProximitySpawner final : public Component {
 public:
  void Update() override;

  Ref<Prefab> prefab;
  TargetQuery query;

 private:
  List<Ref<Collider>> tracked;
};

/// Makes everything nearby shed afterimages, then sets off a prefab at each of a row of points.
class AreaBurst final : public Component {
 public:
  void Trigger();
  Routine SpawnSequence();

  TargetQuery query;
  Ref<AfterimageSpawner> afterimageTemplate;
  float effectLifetime = 0;
  AnimatorStateCue cue;
  Ref<Prefab> prefab;
  List<Ref<Transform>> spawnPoints;
  float interval = 0;
};

/// Places an effect where the particles beside it strike, facing out of the surface.
class CollisionImpactSpawner final : public Component, public IParticleCollisionHandler {
 public:
  void Start() override { particles = GetComponent<ParticleCollider>(); }
  void OnParticleCollision(Ref<GameObject> other) override;

  Ref<Prefab> impactPrefab;
  float lifetime = 1.5f;
  Vec3 rotationOffset = kZero;

 private:
  Ref<ParticleCollider> particles;
  List<RaycastHit> events;
};

/// Makes one effect at a point, and no other until it is armed again.
class PointSpawner final : public Component {
 public:
  void Spawn();
  void Rearm() { spawned = false; }

  Ref<Transform> point;
  Ref<Prefab> prefab;
  bool alignRotation = false;

 private:
  bool spawned = false;
};

}  // namespace pebblor
