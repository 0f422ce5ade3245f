#pragma once

#include <string>

#include "engine/physics/rigidbody.h"
#include "runlogic/devtools/showcase/demos/casting.h"

namespace pebblor {

class ParticleSystem;
class ShowcaseEffect;

/// Flashes at its muzzle and fires `DemoProjectile`s. Without a muzzle point it uses its own pose.
class DemoGun final : public Component {
 public:
  void Start() override;
  /// The flash comes either here or with every shot.
  void Ready();
  void Shoot();

  Ref<Transform> muzzlePoint;
  Ref<Prefab> muzzleEffectPrefab;
  bool muzzleOnReady = false;
  Ref<Prefab> projectilePrefab;
  float projectileSpeed = 0;
  Ref<Prefab> impactPrefab;
  Ref<ShowcaseEffect> fireEffect;
  Ref<AudioSource> audioSource;
  Ref<AudioClip> fireClip;

 private:
  Ref<Transform> Muzzle() const { return muzzlePoint ? muzzlePoint : GetTransform(); }
  Ref<ParticleSystem> MuzzleEffect();
  void Flash();

  Ref<ParticleSystem> muzzleEffect;
};

/// Keeps a gun in its owner's hand.
class WeaponMountDemo final : public Component, public ITargetedEffect {
 public:
  void Launch() override;
  void Fire() { gun->Shoot(); }
  void Update() override { follower.Follow(); }

  std::string anchorName;
  Ref<ShowcaseEffect> equipEffect;
  Ref<DemoGun> gun;

 private:
  AnchorFollower follower;
};

/// Flies straight ahead until it hits something, and makes one impact there.
class DemoProjectile final : public Component, public ICollisionHandler {
 public:
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  Ref<ParticleSystem> flightEffect;
  Ref<Collider> collider;
  bool disableColliderOnHit = true;
  bool destroyOnHit = false;
  float destroyDelay = 0;
  Ref<AudioSource> audioSource;
  Ref<AudioClip> impactClip;
  /// The gun sets these two.
  Ref<Prefab> impactPrefab;
  float speed = 1;

 private:
  bool hit = false;
};

/// Turns to the point under the mouse, and fires while the left button is held.
class MouseTurretDemo final : public Component {
 public:
  void Update() override;

  Ref<ParticleSystem> tracers;
  Ref<ParticleSystem> muzzleFlash;
  Ref<ParticleSystem> shells;
  float fireInterval = 0;
  Ref<AudioSource> audioSource;
  Ref<AudioClip> fireClip;

 private:
  float timer = 0;
  bool firing = false;
};

}  // namespace pebblor
