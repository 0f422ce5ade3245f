/*
 * Steps the bodies by a fixed time: each first moves, then finds what its sphere touches, is
 * pushed out of solids, and sends enter and exit messages. The list of touched colliders carries
 * over from step to step, and comparing the old with the new tells what has just begun or ended. A
 * body without an enabled sphere collider moves but touches nothing.
 */
#include "engine/physics/rigidbody.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/graphics/active_list.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"

namespace pebblor {
namespace {

/// A body that rests on a surface goes on counting as touching it.
constexpr float kContactSkin = 0.005f;

}  // namespace

void Rigidbody::OnEnable() { ActiveList<Rigidbody>::Add(this); }
void Rigidbody::OnDisable() { ActiveList<Rigidbody>::Remove(this); }

void Rigidbody::SimulateAll() {
  // Walks a copy, since message handlers may enable, disable or destroy bodies and so change the
  // list. The test below skips those that have gone meanwhile.
  for (const auto& body : List(ActiveList<Rigidbody>::All())) {
    if (!body || !body->IsActiveAndEnabled()) continue;
    body->Move();
    const auto shape = body->GetComponent<SphereCollider>();
    if (shape && shape->IsEnabled()) Guarded("Physics", [&] { body->Touch(shape); });
  }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  // An impulse of 4 on a mass of 2 adds 2 to the velocity at once; a force adds that much times
  // the step.
  velocity += force / mass * (mode == ForceMode::Force ? Time::kFixedStep : 1.0f);
}

void Rigidbody::AddTorque(Vec3 torque) { angularVelocity += torque / mass * Time::kFixedStep; }

void Rigidbody::Move() {
  if (useGravity) velocity.y -= kGravity * Time::kFixedStep;
  if (planar) velocity.z = 0;
  const auto transform = GetTransform();
  transform->Translate(velocity * Time::kFixedStep, Space::World);
  // A zero vector gives no axis to turn about.
  if (angularVelocity == kZero) return;
  const float degrees = Length(angularVelocity) * Time::kFixedStep * kRadToDeg;
  transform->SetRotation(AngleAxis(degrees, angularVelocity) * transform->Rotation());
}

void Rigidbody::Touch(Ref<SphereCollider> shape) {
  const List<Ref<Collider>> near = Physics::OverlapSphere(shape->WorldCenter(), shape->WorldRadius() + kContactSkin);
  // Colliders with a body are left out, which also keeps the body's own sphere from being found.
  // The new list is in place before any message goes out.
  const List<Ref<Collider>> before =
      std::exchange(touching, near.Where([](const Ref<Collider>& other) { return !other->GetComponent<Rigidbody>(); }));
  for (const auto& other : touching) {
    const bool isNew = !before.Contains(other);
    if (other->isTrigger) {
      if (isNew) other->GetGameObject()->SendMessage(&ITriggerHandler::OnTriggerEnter, shape);
      continue;
    }
    // Done at every step of contact, not only the first, or a resting body would sink in. Each
    // push moves the sphere, so the next solid is measured from the new position.
    const ContactPoint contact = PushOutOf(*other, *shape);
    if (isNew) GetGameObject()->SendMessage(&ICollisionHandler::OnCollisionEnter, Collision{other, {contact}});
  }
  for (const auto& other : before) {
    // A collider from the last step may have been destroyed since, and then gets no exit message.
    if (other && other->isTrigger && !touching.Contains(other)) {
      other->GetGameObject()->SendMessage(&ITriggerHandler::OnTriggerExit, shape);
    }
  }
}

ContactPoint Rigidbody::PushOutOf(const Collider& solid, const SphereCollider& shape) {
  const Vec3 centre = shape.WorldCenter();
  const Vec3 point = solid.ClosestPoint(centre);
  // With its centre inside the solid, the way out is the way it came.
  const Vec3 normal = Normalized(Approximately(centre, point) ? -velocity : centre - point);
  // Negative within the contact skin, where the body touches without being moved. A radius of 0.5
  // with the surface 0.4 away gives a push of 0.1.
  const float depth = shape.WorldRadius() - Distance(centre, point);
  if (depth > 0) GetTransform()->Translate(normal * depth, Space::World);
  // Only motion into the surface is changed. Approaching at 4 with a bounciness of 0.5 adds 4 *
  // 1.5 = 6 along the normal, so it leaves at 2.
  if (const float approach = Dot(velocity, normal); approach < 0) velocity -= normal * approach * (1 + bounciness);
  return {point, normal};
}

}  // namespace pebblor
