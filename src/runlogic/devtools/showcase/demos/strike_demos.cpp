/*
 * Runs four attack showcases: strikes from above, a trembling charge, a slash with two trails, and
 * a creature that closes in and bursts. The strikes and the slash begin in Launch and need their
 * target data, and the slash its owner, set beforehand; the other two start by themselves and look
 * for a target with a query. Later steps are timed by a coroutine, by repeating and delayed calls,
 * or by outside calls such as Hit and Burst.
 */
#include "runlogic/devtools/showcase/demos/strike_demos.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "runlogic/devtools/showcase/effects/motion_effects.h"

namespace pebblor {

Routine StrikeRainDemo::StrikeSeries() {
  // Read once, before the first strike, so the whole series comes down on this spot even if the
  // target moves on.
  const Vec3 origin = target ? target->Position() : targetPoint;
  const Vec3 above = origin + offset;
  for (int i = 0; i < strikeCount; ++i) {
    // The flat circle is laid over x and z: a spread of (1, -2) moves the start by 1 in x and by
    // -2 in z. The height is not random.
    const Vec2 spread = Random::InsideUnitCircle() * radius;
    const Vec3 start{above.x + spread.x, 2 * above.y, above.z + spread.y};
    Instantiate(sourceEffectPrefab, start, LookRotation(origin - start));
    Instantiate<LineRenderer>(linePrefab)->positions = {start, origin};
    Instantiate(impactEffectPrefab, origin, kIdentity);
    co_yield Wait::Seconds(interval);
  }
}

void ChargeReleaseDemo::Start() {
  restPosition = GetTransform()->Position();
  InvokeRepeating({this, &ChargeReleaseDemo::ShakeStep}, 0, shakeInterval);
  EffectTimer::After(this, {this, &ChargeReleaseDemo::EndCharge}, chargeTime);
  EffectTimer::After(this, {this, [this] { PlayOnce(audioSource, clip); }}, soundDelay);
}

void ChargeReleaseDemo::ShakeStep() {
  // Each step is measured from the position stored in Start, so the offsets do not add up and the
  // object stays within shakeAmplitude of it.
  GetTransform()->SetPosition(restPosition + Random::InsideUnitSphere() * shakeAmplitude);
}

void ChargeReleaseDemo::EndCharge() {
  // Ends the repeating ShakeStep, which would otherwise go on after the release.
  CancelInvoke();
  Release();
}

void ChargeReleaseDemo::Release() {
  // Only the first collider found is used. The release effect plays at once, while the fallback,
  // if there is one, waits out its own start delay.
  if (const List<Ref<Collider>> found = query.Find(searchOrigin->Position()); !found.IsEmpty()) {
    releaseEffect->SetTarget(found.First()->GetTransform());
    releaseEffect->Play();
  } else if (fallbackEffect) {
    fallbackEffect->PlayDelayed();
  }
}

void TrailSlashDemo::Streak::Begin(std::string_view boneName, Ref<Transform> root) {
  follower.Attach(boneName, root, trail->GetTransform());
  trail->Clear();
  // At the first launch the trail is still off from Awake. Bringing it to the bone before it is
  // turned on keeps that jump from being drawn.
  follower.Follow();
  trail->SetEnabled(true);
}

void TrailSlashDemo::Awake() {
  for (Streak* streak : {&first, &second}) {
    streak->trail = Instantiate<TrailRenderer>(trailPrefab);
    streak->trail->SetEnabled(false);
  }
}

void TrailSlashDemo::Launch() {
  first.Begin(firstBoneName, owner->Root());
  second.Begin(secondBoneName, owner->Root());
}

void TrailSlashDemo::Update() {
  first.follower.Follow();
  second.follower.Follow();
}

void TrailSlashDemo::Hit() {
  const auto ground = Instantiate<ParticleSystem>(groundEffectPrefab, owner->Position(), kIdentity);
  if (const auto snap = ground->GetComponent<SurfaceSnap>()) snap->Play();
  ground->Play();
  Instantiate<ParticleSystem>(impactEffectPrefab, ResolvedTarget(), kIdentity)->Play();
  first.follower.Detach();
  second.follower.Detach();
}

void ChargingCreatureDemo::Start() {
  const auto root = GetTransform()->Root();
  flashA = Instantiate<ParticleSystem>(flashPrefabA, root);
  flashB = Instantiate<ParticleSystem>(flashPrefabB, root);
  burst = Instantiate<ParticleSystem>(burstPrefab, root);
  // Inactive children are included because the pieces may stay hidden until Burst turns them on.
  debrisPieces = debrisRoot->GetComponentsInChildren<Transform>(/*includeInactive=*/true);
}

void ChargingCreatureDemo::Update() {
  constexpr float kAttackDistance = 0.1f;
  const Vec3 position = GetTransform()->Position();
  if (!target) {
    // The search is repeated each frame until it finds something; turning and attacking begin in
    // the frame after that.
    if (const auto found = query.Find(position); !found.IsEmpty()) target = found.First()->GetTransform();
    return;
  }
  const Vec3 goal = target->Position();
  // Looking at the goal at the creature's own height keeps it upright when the target stands
  // higher or lower. The distance below still counts the height.
  GetTransform()->LookAt({goal.x, position.y, goal.z});
  const float distance = Distance(position, goal);
  if (distance >= triggerDistance) return;
  // The exchange lets the factor through once. Applied in every frame it would compound: a factor
  // of 2 would give 2, 4, then 8 times the speed.
  if (!std::exchange(spedUp, true)) animator->speed *= speedFactor;
  if (distance <= kAttackDistance) animator->Play(attackState);
}

void ChargingCreatureDemo::FlashA() { PlayHere(flashA); }

void ChargingCreatureDemo::FlashB() {
  PlayHere(flashB);
  PlayOnce(audioSource, flashSoundB);
}

void ChargingCreatureDemo::Burst() {
  body->GetGameObject()->SetActive(false);
  // Covers a burst that comes before Start has filled the list.
  if (debrisPieces.IsEmpty()) debrisPieces = debrisRoot->GetComponentsInChildren<Transform>(/*includeInactive=*/true);
  for (const auto& piece : debrisPieces) {
    const auto pieceBody = piece->GetComponent<Rigidbody>();
    if (!pieceBody) continue;
    piece->GetGameObject()->SetActive(true);
    // The direction is normalized, so a piece gets the same impulse however far it lies from the
    // body's centre.
    pieceBody->AddForce(Normalized(piece->Position() - body->GetTransform()->Position()) * burstForce,
                        ForceMode::Impulse);
  }
  PlayHere(burst);
  PlayOnce(audioSource, burstSound);
}

void ChargingCreatureDemo::PlayHere(Ref<ParticleSystem> effect) {
  // The effects hang from the root rather than from this object, so each is brought to its present
  // position before it plays.
  effect->GetTransform()->SetPosition(GetTransform()->Position());
  effect->Play();
}

}  // namespace pebblor
