/*
 * Moves objects and particles frame by frame, and holds small effects that play a sound or destroy
 * their object. The moving effects do their work in Update and only while they are playing.
 * ProjectileMotion works out its position from the time since Play, so its path does not depend on
 * the frame rate, while the particle pull and the turning advance by a step per frame.
 */
#include "runlogic/devtools/showcase/effects/motion_effects.h"

#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "runlogic/devtools/showcase/effects/effect_utilities.h"

namespace pebblor {
namespace {

// Rises from 0 at either end to 1 in the middle; a quarter of the way along it is 0.75.
float Parabola(float progress) { return 4 * progress * (1 - progress); }

}  // namespace

// The two ends must differ in x, which PositionAt checks before it calls this. From (0, 0) to (10,
// 2) with an arc of 4, the height at x = 5 is 1 + 4 = 5.
float ProjectileMotion::ArcHeightAt(float x, Vec3 start, Vec3 end, float arcHeight) {
  const float along = (x - start.x) / (end.x - start.x);
  return Lerp(start.y, end.y, along) + arcHeight * Parabola(along);
}

void ProjectileMotion::Play() {
  moving = playing = true;
  startTime = Time::Now();
  // The mover is read only here, so a target set during a flight counts from the next Play.
  moved = mover ? mover : GetTransform();
}

void ProjectileMotion::Update() {
  if (!playing || !moving) return;
  // Without a positive duration the progress is infinite, so the object reaches its end in the
  // first update.
  const float progress = duration > 0 ? (Time::Now() - startTime) / duration : kInfinity;
  moved->SetPosition(PositionAt(Clamp01(progress)));
  if (orient) {
    const Quat wanted = faceLookTarget ? LookRotation(lookTarget->Position() - moved->Position()) : fixedRotation;
    moved->SetRotation(RotateTowards(moved->Rotation(), wanted, maxTurn));
  }
  if (progress <= 1) return;
  // Cleared before the event is raised, so that a handler can call Play again without having its
  // new flight switched off.
  moving = false;
  arrived.Raise();
}

Vec3 ProjectileMotion::PositionAt(float progress) const {
  Vec3 position = Lerp(startPoint, endPoint, progress);
  if (!useArc) return position;
  // The arc is measured along x, which a flight straight ahead does not have.
  position.y = startPoint.x == endPoint.x ? position.y + arcHeight * Parabola(progress)
                                          : ArcHeightAt(position.x, startPoint, endPoint, arcHeight);
  return position;
}

void ParticleAttractor::Prepare() { system = GetComponent<ParticleSystem>(); }

void ParticleAttractor::Update() {
  if (!playing || !target) return;
  // The goal must be in the same space as the particle positions, which are local unless the
  // system simulates in the world.
  const Vec3 goal =
      system->settings.worldSpace ? target->Position() : GetTransform()->InverseTransformPoint(target->Position());
  for (Particle& particle : system->Particles()) particle.position += Normalized(goal - particle.position) * speed;
}

void SurfaceSnap::Update() {
  constexpr float kLeastDrop = 0.01f;
  if (!playing || done) return;
  const Vec3 position = GetTransform()->Position();
  // Starting from its own height means a hit counts only if it lies lower. From y = 5, hits at 2
  // and 7 give 2.
  float lowest = position.y;
  for (const Vec3& direction : {kDown, kUp, kLeft, kRight}) {
    const auto hit = Physics::Raycast({position, direction}, maxDistance, layerMask);
    if (hit) lowest = std::min(lowest, hit->point.y);
  }
  if (position.y - lowest <= kLeastDrop) return;
  done = true;
  GetTransform()->SetPosition(Vec3(position.x, lowest, position.z) + offset);
  if (resetRotation) GetTransform()->SetRotation(kIdentity);
  Stop();
}

void SoundEffect::Play() { PlayOnce(source, clip); }

void AutoDestroyEffect::Doom(Ref<GameObject> object, float seconds) {
  const auto effect = object->AddComponent<AutoDestroyEffect>();
  // Play reads the delay at once, so it has to be set before.
  effect->delay = seconds;
  effect->Play();
}

void AutoDestroyEffect::Play() {
  playing = true;
  Destroy(GetGameObject(), delay);
}

}  // namespace pebblor
