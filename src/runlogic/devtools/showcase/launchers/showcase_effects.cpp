/*
 * Runs small visual effects: a camera shake, timed removal, straight flight, particle colours and
 * an opacity pulse. The shake's time and strength are static, so a trigger needs no reference to a
 * camera, and every shaking camera reads and wears down the same pair. The mover and the pulse
 * keep their own state and advance it by frame time.
 */
#include "runlogic/devtools/showcase/launchers/showcase_effects.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"

namespace pebblor {
namespace {

const OnReset resetShake([] {
  ShowcaseCameraShake::shakeTime = 0;
  ShowcaseCameraShake::shakeAmount = ShowcaseCameraShake::kFirstAmount;
});

}  // namespace

void ShowcaseCameraShake::Awake() {
  if (!cameraTransform) cameraTransform = GetTransform();
}

void ShowcaseCameraShake::Update() {
  const float wear = Time::DeltaTime() * decreaseFactor;
  if (shakeTime > 0) {
    cameraTransform->SetLocalPosition(restPosition + Random::InsideUnitSphere() * shakeAmount);
    shakeTime -= wear;
  }
  // Strength runs down even when no time is left, and its end also ends the shake and puts the
  // camera back. With a factor of 1, a strength of 0.1 lasts about 0.1 seconds, so a longer shake
  // time is cut short.
  if (shakeAmount > 0) {
    shakeAmount -= wear;
  } else {
    shakeAmount = shakeTime = 0;
    cameraTransform->SetLocalPosition(restPosition);
  }
}

void ShowcaseShakeTrigger::Shake() {
  ShowcaseCameraShake::shakeTime = duration;
  ShowcaseCameraShake::shakeAmount = amount;
}

void ShowcaseAnimatorTrigger::Play() { animator->SetTrigger(kTrigger); }

void ShowcaseTimedDestroy::Update() {
  timer += Time::DeltaTime();
  if (timer >= lifetime) Destroy(GetGameObject());
}

void ShowcaseLinearMover::Launch(Vec3 target, Vec3 start, Vec3 heading, float unitsPerSecond) {
  if (active) return;
  active = true;
  timer = progress = 0;
  startPosition = start;
  targetPosition = target;
  direction = Normalized(heading);
  speed = unitsPerSecond;
  Apply();
}

void ShowcaseLinearMover::Update() {
  if (!active) return;
  timer += Time::DeltaTime();
  const float distance = Distance(startPosition, targetPosition);
  // Progress is a share of the way: speed 5 over a distance of 20 adds 0.25 a second. A distance
  // of zero cannot be divided by, so infinity ends the flight in this frame.
  progress = distance > 0 ? progress + Time::DeltaTime() * speed / distance : kInfinity;
  if (timer > lifetime || progress > 1) Stop();
  // The limit comes after the test above, because a limited value could never exceed 1 and end the
  // flight.
  progress = std::min(progress, 1.0f);
  Apply();
}

void ShowcaseLinearMover::Apply() { GetTransform()->SetPosition(Lerp(startPosition, targetPosition, progress)); }

void ShowcaseLinearMover::Step() { GetTransform()->Translate(direction * speed, Space::World); }

void ShowcaseLinearMover::Stop() {
  timer = 0;
  active = false;
}

void ParticleColourApplier::Update() {
  if (!applyOnce && !applyEveryFrame) return;
  for (const ParticleColourEntry& entry : entries) {
    for (const auto& system : entry.systems) {
      system->colorOverLifetime = entry.gradient;
      system->settings.simulationSpeed = simulationSpeed;
    }
  }
  // A single request is used up by this pass, while applyEveryFrame stays as it was set.
  applyOnce = false;
}

void ShaderPulse::Start() {
  material = GetComponent<Renderer>()->GetMaterial();
  value = 0;
}

void ShaderPulse::OnEnable() {
  if (restartOnEnable) Restart();
}

void ShaderPulse::Update() {
  // The goals lie beyond the limits, so that the value really reaches them.
  const float goal = Time::Now() <= startTime + holdTime ? 1.1f : -0.1f;
  const float next = Clamp01(Lerp(value, goal, Time::DeltaTime() * speed));
  // The exchange stores the new value and yields the old one, so the material is written only when
  // the value has moved.
  if (std::exchange(value, next) != next) Apply();
}

void ShaderPulse::Restart() { startTime = Time::Now(); }

void ShaderPulse::Apply() { material->SetFloat(property::kOpacity, value); }

}  // namespace pebblor
