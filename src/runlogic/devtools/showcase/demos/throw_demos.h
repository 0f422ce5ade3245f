#pragma once

#include <string>

#include "runlogic/devtools/showcase/demos/casting.h"

namespace pebblor {

class ParticleSystem;
class ProjectileMotion;
class ShowcaseEffect;

/// Puts a weapon in its owner's hand. Released, it spins out to the target, turns, and comes back.
class ReturningThrowDemo final : public Component, public ITargetedEffect {
 public:
  void Launch() override;
  void Release();
  void Update() override;

  std::string anchorName;
  /// Particle systems; the projectile also has a `MeshTrail`.
  Ref<Prefab> projectilePrefab;
  Ref<Prefab> launchEffectPrefab;
  Ref<Prefab> heldEffectPrefab;
  float speed = 0;
  float turnRate = 0;
  /// How far beyond the end of each leg it aims.
  float overshoot = 0;
  float turnBackDistance = 0;
  float catchDistance = 0;
  /// The height at which it flies to a point that is no target.
  float targetHeight = 1;
  /// Played at the catch, on the trail and on the weapon.
  Ref<ShowcaseEffect> firstLinkedEffect;
  Ref<ShowcaseEffect> secondLinkedEffect;
  Ref<AudioSource> audioSource;
  Ref<AudioClip> launchClip;

 private:
  Vec3 TurningPoint() const;

  AnchorFollower follower;
  Ref<ParticleSystem> projectile;
  Ref<ParticleSystem> launchEffect;
  Ref<ParticleSystem> heldEffect;
  bool returning = false;
  bool finished = false;
};

/// Puts an object in its owner's hand. Released, it flies in an arc and bursts on arrival.
class ArcThrowDemo final : public Component, public ITargetedEffect {
 public:
  void Start() override;
  void Launch() override;
  void Release();
  void Update() override;

  Ref<Transform> thrownObject;
  Ref<GameObject> visual;
  Ref<Renderer> trail;
  std::string anchorName;
  Vec3 rotationOffset = kZero;
  Vec3 positionOffset = kZero;
  float flightDuration = 0;
  float arcHeight = 0;
  float maxTurn = 0;
  float explodeDistance = 0;
  Ref<Prefab> explosionPrefab;
  Ref<ShowcaseEffect> explosionEffect;

 private:
  void Explode();

  AnchorFollower follower;
  Ref<ProjectileMotion> motion;
  bool thrown = false;
  bool exploded = false;
};

}  // namespace pebblor
