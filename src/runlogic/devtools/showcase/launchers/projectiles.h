#pragma once

#include <string_view>

#include "engine/physics/rigidbody.h"
#include "engine/scene/prefab.h"

namespace pebblor {

/// What the showcase's two projectiles share: homing, a lifetime, and an effect where they hit.
class ShowcaseProjectileBase : public Component, public ICollisionHandler {
 public:
  static constexpr std::string_view kTargetTag = "Target";
  /// Touching an object with this tag is no hit.
  static constexpr std::string_view kIgnoredTag = "Harmless";

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

  Ref<Prefab> impactPrefab;
  Ref<Prefab> expiryPrefab;
  /// Hidden when a homing projectile hits.
  Ref<GameObject> visual;
  bool faceVelocity = true;
  bool homing = false;
  /// The force of each fixed step while homing, and the share by which it grows.
  float speed = 0;
  float acceleration = 0;
  bool expires = false;
  float lifetime = 0;

 protected:
  virtual Quat ImpactRotation(Vec3 normal) const = 0;
  void Expire();
  void Impact(Vec3 point, Quat rotation);
  void FaceVelocity();

  float timer = 0;

 private:
  Ref<Rigidbody> body;
  Ref<Collider> collider;
  Ref<Transform> target;
};

/// The plain projectile, whose impact stands upright on the surface.
class ShowcaseProjectile final : public ShowcaseProjectileBase {
 public:
  void Update() override;
  void Explode() { Expire(); }

 private:
  Quat ImpactRotation(Vec3 normal) const override { return FromToRotation(kUp, normal); }
};

/// A projectile that also tests the way it has come, so that it never passes through a thin wall.
class SweptShowcaseProjectile final : public ShowcaseProjectileBase {
 public:
  void Start() override;
  void FixedUpdate() override;
  void CheckPath(Vec3 from);

  bool impactUnrotated = false;

 private:
  Quat ImpactRotation(Vec3 normal) const override {
    return impactUnrotated ? kIdentity : FromToRotation(kForward, normal);
  }

  Vec3 previousPosition = kZero;
};

}  // namespace pebblor
