/*
 * Samples the shared wave each frame and hands it to the subclass's Step, while Restore returns
 * the object through Rest. Both paths first record the starting pose, a single time, and steps are
 * measured from it, so the motion does not drift.
 */
#include "runlogic/presentation/motion/idle_motion.h"

#include "runlogic/framework/game_manager.h"

namespace pebblor {

float IdleMotion::Wave(float speed) { return std::sin(GameManager::Instance()->playClock * speed); }

void IdleMotion::Update() {
  InitialiseOnce();
  Step(Wave(speed));
}

void IdleMotion::Restore() {
  // Needed for an object disabled before its first update; Rest would otherwise apply the default
  // start values.
  InitialiseOnce();
  Rest();
}

void IdleMotion::InitialiseOnce() {
  if (!std::exchange(initialised, true)) Initialise();
}

void PositionBob::Initialise() {
  startLocalPosition = CachedTransform()->LocalPosition();
  axis = vertical ? kUp : kRight;
  if (!worldAxes) axis = CachedTransform()->TransformDirection(axis);
  if (negativeDirection) axis = -axis;
}

void PositionBob::Step(float wave) {
  constexpr float kNearest = 0.01f;
  // The one-sided reach runs from 0.01 to 1: a wave of 0 gives 0.5, which an amplitude of 2 turns
  // into an offset of 1.
  const float reach = signedWave ? wave : std::max((wave + 1) / 2, kNearest);
  CachedTransform()->SetLocalPosition((absolute ? kZero : startLocalPosition) + axis * reach * amplitude);
}

void PositionBob::Rest() { CachedTransform()->SetLocalPosition(startLocalPosition); }

void RotationSway::Initialise() { startLocalRotation = CachedTransform()->LocalRotation(); }

void RotationSway::Step(float wave) {
  CachedTransform()->SetLocalRotation(startLocalRotation * AngleAxis(wave * amplitude, kForward));
}

void RotationSway::Rest() { CachedTransform()->SetLocalRotation(startLocalRotation); }

void ScalePulse::Initialise() { startLocalScale = CachedTransform()->LocalScale(); }

void ScalePulse::Step(float wave) { CachedTransform()->SetLocalScale(startLocalScale * (1 + wave * amplitude)); }

void ScalePulse::Rest() { CachedTransform()->SetLocalScale(startLocalScale); }

}  // namespace pebblor
