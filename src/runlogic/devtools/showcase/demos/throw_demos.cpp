/*
 * Shows two thrown objects, one that flies out and returns to the hand and one that flies in an
 * arc and explodes. In both, Launch attaches the object to an anchor under the owner's root,
 * Update keeps it there, and Release detaches it and starts the flight. Release relies on objects
 * made in Launch, so the order is fixed. The returning weapon is steered here frame by frame,
 * while the arc is left to a motion component.
 */
#include "runlogic/devtools/showcase/demos/throw_demos.h"

#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "runlogic/devtools/showcase/effects/mesh_trail.h"
#include "runlogic/devtools/showcase/effects/motion_effects.h"

namespace pebblor {
namespace {

constexpr float kWeaponSpin = 900;

}  // namespace

void ReturningThrowDemo::Launch() {
  projectile = Instantiate<ParticleSystem>(projectilePrefab, GetTransform());
  const auto weapon = projectile->GetTransform();
  weapon->SetPosition(kZero);
  projectile->Play();
  launchEffect = Instantiate<ParticleSystem>(launchEffectPrefab, weapon);
  launchEffect->GetTransform()->SetPosition(kZero);
  follower.Attach(anchorName, owner->Root(), weapon);
  // Moves the weapon to the hand now, because the held effect is created at the weapon's position
  // just below.
  follower.Follow();
  heldEffect = Instantiate<ParticleSystem>(heldEffectPrefab, weapon->Position(), kIdentity, weapon);
  heldEffect->Play();
}

void ReturningThrowDemo::Release() {
  follower.Detach();
  projectile->settings.spin = kWeaponSpin;
  // The setting alone is not relied on for particles already alive, so their spin is set one by
  // one.
  for (Particle& particle : projectile->Particles()) particle.spin = kWeaponSpin;
  const auto weapon = projectile->GetTransform();
  // Each linked effect gets its target before Prepare, since preparing may already work on that
  // target, as it does in CurveMaterial.
  firstLinkedEffect->SetTarget(projectile->GetComponent<MeshTrail>()->ribbon);
  firstLinkedEffect->Prepare();
  secondLinkedEffect->SetTarget(weapon);
  secondLinkedEffect->Prepare();
  launchEffect->GetTransform()->SetPosition(weapon->Position());
  launchEffect->Play();
  heldEffect->Stop();
  // Update turns the weapon only gradually, so it is pointed at the goal here rather than setting
  // off in the hand's direction.
  weapon->LookAt(TurningPoint());
  PlayOnce(audioSource, launchClip);
}

void ReturningThrowDemo::Update() {
  // Without a hand to return to, the weapon stays where it is.
  if (follower.following || !follower.anchor) return follower.Follow();
  const auto weapon = projectile->GetTransform();
  const Vec3 hand = follower.anchor->Position();
  const Vec3 from = returning ? TurningPoint() : hand;
  const Vec3 to = returning ? hand : TurningPoint();
  // With the hand at x = 0, the turning point at x = 10 and an overshoot of 2, it aims at 12 going
  // out and at -2 coming back. The turn back is measured from that aim, but the catch from the
  // hand itself.
  const Vec3 aim = to + Normalized(to - from) * overshoot;
  weapon->SetRotation(Slerp(weapon->Rotation(), LookRotation(aim - weapon->Position()), Time::DeltaTime() * turnRate));
  weapon->Translate(kForward * (Time::DeltaTime() * speed));

  if (!returning) {
    returning = Distance(weapon->Position(), aim) <= turnBackDistance;
  } else if (!finished && Distance(weapon->Position(), hand) <= catchDistance) {
    firstLinkedEffect->Play();
    secondLinkedEffect->Play();
    finished = true;
  }
}

Vec3 ReturningThrowDemo::TurningPoint() const {
  // Worked out anew at each call, so the outward leg follows a moving target. A bare point (3, 0,
  // 8) with a targetHeight of 1 becomes (3, 1, 8).
  return target ? ResolvedTarget() : Vec3(targetPoint.x, targetHeight, targetPoint.z);
}

void ArcThrowDemo::Start() { trail->SetEnabled(false); }

void ArcThrowDemo::Launch() {
  follower.rotationOffset = rotationOffset;
  follower.positionOffset = positionOffset;
  follower.Attach(anchorName, owner->Root(), thrownObject);
  follower.Follow();
  motion = thrownObject->GetGameObject()->AddComponent<ProjectileMotion>();
  motion->duration = flightDuration;
  motion->useArc = true;
  motion->arcHeight = arcHeight;
  motion->orient = true;
  motion->maxTurn = maxTurn;
}

void ArcThrowDemo::Release() {
  follower.Detach();
  motion->startPoint = thrownObject->Position();
  // Both ends are fixed at the release; a target that moves afterwards does not change the end
  // point.
  motion->endPoint = ResolvedTarget();
  motion->Play();
  thrown = true;
  trail->SetEnabled(true);
}

void ArcThrowDemo::Update() {
  follower.Follow();
  // Testing thrown first also keeps motion from being read before Launch has made it; exploded
  // limits the explosion to one.
  if (thrown && !exploded && Distance(thrownObject->Position(), motion->endPoint) <= explodeDistance) Explode();
}

void ArcThrowDemo::Explode() {
  visual->SetActive(false);
  Instantiate<ParticleSystem>(explosionPrefab, thrownObject->Position(), kIdentity, GetTransform())->Play();
  motion->Stop();
  exploded = true;
  explosionEffect->Play();
}

}  // namespace pebblor
