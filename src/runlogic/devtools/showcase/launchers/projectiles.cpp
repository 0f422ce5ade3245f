/*
 * Moves projectiles and turns a hit or the end of a lifetime into a spawned effect. Each frame
 * advances the timer that can expire the object, and each fixed step applies the homing push. Hits
 * come from the collision callback or, in the swept variant, also from a ray along the way covered
 * since the last fixed step; both routes end in Impact.
 */
#include "runlogic/devtools/showcase/launchers/projectiles.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace pebblor {
namespace {

/// Time for a homing projectile's trail to fade.
constexpr float kLingerSeconds = 5;
/// The push of the launch needs a moment to show in the velocity.
constexpr float kFacingDelay = 0.05f;

}  // namespace

void ShowcaseProjectileBase::Start() {
  body = GetComponent<Rigidbody>();
  collider = GetComponent<Collider>();
  if (const auto tagged = homing ? GameObject::FindWithTag(kTargetTag) : nullptr) target = tagged->GetTransform();
}

void ShowcaseProjectileBase::Update() {
  timer += Time::DeltaTime();
  if (expires && timer >= lifetime) Expire();
}

void ShowcaseProjectileBase::FixedUpdate() {
  if (!homing) return;
  // The growth compounds with each fixed step: speed 10 with acceleration 0.1 pushes with 11, then
  // with 12.1.
  speed += speed * acceleration;
  if (target) GetTransform()->LookAt(target->Position());
  body->AddForce(GetTransform()->Forward() * speed);
}

void ShowcaseProjectileBase::OnCollisionEnter(const Collision& collision) {
  // Without a contact there is no point or normal to place the effect by.
  if (collision.collider->GetGameObject()->tag == kIgnoredTag || collision.contacts.IsEmpty()) return;
  const ContactPoint contact = collision.contacts.First();
  Impact(contact.point, ImpactRotation(contact.normal));
}

void ShowcaseProjectileBase::Expire() {
  Instantiate(expiryPrefab, GetTransform()->Position(), kIdentity);
  Destroy(GetGameObject());
}

// A homing projectile lingers unseen after a hit, one with a lifetime stays until Expire removes
// it, and the rest go at once.
void ShowcaseProjectileBase::Impact(Vec3 point, Quat rotation) {
  Instantiate(impactPrefab, point, rotation);
  if (homing) {
    collider->SetEnabled(false);
    visual->SetActive(false);
    body->velocity = kZero;
    Destroy(GetGameObject(), kLingerSeconds);
  } else if (!expires) {
    Destroy(GetGameObject());
  }
}

void ShowcaseProjectileBase::FaceVelocity() {
  if (faceVelocity) GetTransform()->SetRotation(LookRotation(body->velocity));
}

void ShowcaseProjectile::Update() {
  ShowcaseProjectileBase::Update();
  FaceVelocity();
}

void SweptShowcaseProjectile::Start() {
  ShowcaseProjectileBase::Start();
  // Without this, the first ray would start at the zero vector instead of where the projectile
  // appeared.
  previousPosition = GetTransform()->Position();
}

void SweptShowcaseProjectile::FixedUpdate() {
  ShowcaseProjectileBase::FixedUpdate();
  if (timer >= kFacingDelay) FaceVelocity();
  CheckPath(previousPosition);
  // Read after CheckPath, which may have put the object back at the hit point, so that the next
  // ray starts from there.
  previousPosition = GetTransform()->Position();
}

void SweptShowcaseProjectile::CheckPath(Vec3 from) {
  const Vec3 way = GetTransform()->Position() - from;
  const auto hit = Physics::Raycast({from, Normalized(way)}, Length(way), Physics::kRaycastLayers);
  if (!hit) return;
  GetTransform()->SetPosition(hit->point);
  Impact(hit->point, FromToRotation(kForward, hit->normal));
}

}  // namespace pebblor
