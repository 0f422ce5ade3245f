#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pebblor {

class Collider;
class SphereCollider;

struct ContactPoint {
  Vec3 point;
  /// Out of the surface that was struck.
  Vec3 normal;
};

struct Collision {
  Ref<Collider> collider;
  List<ContactPoint> contacts;
};

/// A component beside a body hears when the body first touches a solid collider.
class ICollisionHandler {
 public:
  virtual ~ICollisionHandler() = default;
  virtual void OnCollisionEnter(const Collision& collision) = 0;
};

/// A component beside a trigger collider hears the bodies that pass into it and out of it.
class ITriggerHandler {
 public:
  virtual ~ITriggerHandler() = default;
  virtual void OnTriggerEnter(Ref<Collider> other) = 0;
  virtual void OnTriggerExit(Ref<Collider> other) = 0;
};

enum class ForceMode {
  Force,    ///< Acts for one fixed step.
  Impulse,  ///< Acts at once.
};

/// Moves its object at each fixed step. With a sphere collider beside it, it is stopped by the colliders that have no
/// body of their own; bodies pass through each other.
class Rigidbody final : public Component {
 public:
  static constexpr float kGravity = 9.81f;

  /// For the frame loop: one fixed step of every body.
  static void SimulateAll();

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque);

  Vec3 velocity = kZero;
  /// Radians a second about this axis.
  Vec3 angularVelocity = kZero;
  float mass = 1;
  /// The share of its speed that it keeps when it rebounds.
  float bounciness = 0;
  bool useGravity = true;
  /// Keeps it at its depth, for a scene that is played in the XY plane.
  bool planar = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Move();
  void Touch(Ref<SphereCollider> shape);
  ContactPoint PushOutOf(const Collider& solid, const SphereCollider& shape);

  List<Ref<Collider>> touching;
};

}  // namespace pebblor
