/*
 * Lets the user pick an effect from a list and fire it, from a turret, a simpler launcher, a spawn
 * point or the surface under the mouse. Each Update reads the cycling keys before the fire button,
 * so a shot in the same frame uses the new entry. Cycling changes the index, which both the firing
 * code and the captions read. Except for the mouse spawner, firing ends with ApplySteps, which
 * turns the launcher a little for the next shot.
 */
#include "runlogic/devtools/showcase/launchers/launchers.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text_label.h"
#include "runlogic/devtools/showcase/effects/effect_utilities.h"
#include "runlogic/devtools/showcase/launchers/showcase_effects.h"

namespace pebblor {
namespace {

constexpr MouseButton kFireButton = MouseButton::Left;
constexpr MouseButton kNextButton = MouseButton::Right;
constexpr float kTurretDegreesPerSecond = 25;

constexpr int kStepCount = 6;
// Each axis adds up to 0 over the six steps, so the small turns do not pile up in one direction.
constexpr Vec3 kWobble[kStepCount] = {{0, 1, 0}, {1, 1, 0}, {1, -3, 0}, {-2, 1, 0}, {1, 1, 1}, {-1, -1, -1}};
constexpr Vec3 kSweep[kStepCount] = {{0, 1, 0}, {0, -2, 0}, {0, 1, 0}, {1, 0, 0}, {-2, 0, 0}, {1, 0, 0}};

// The rotation only sets how the projectile is turned; the force follows the muzzle's forward
// axis. The prefab needs a Rigidbody, and the force is drawn anew for each shot.
Ref<Rigidbody> Shoot(Ref<Prefab> projectile, const Transform& muzzle, Quat rotation, FloatRange force) {
  const auto body = Instantiate<Rigidbody>(projectile, muzzle.Position(), rotation);
  body->AddForce(muzzle.Forward() * force.Draw());
  return body;
}

}  // namespace

float FloatRange::Draw() const { return Random::Range(min, max); }

void EffectSelector::Cycle(int step) {
  index += step;
  // Passing one end lands on the other, however far the step went: of four entries, 0 - 1 gives 3
  // and 3 + 1 gives 0.
  if (index < 0) index = EntryCount() - 1;
  if (index >= EntryCount()) index = 0;
  RefreshLabel();
}

void EffectSelector::ReadCycleKeys(Key previous, Key next) {
  if (Input::GetKeyDown(previous)) Cycle(-1);
  if (Input::GetKeyDown(next) || Input::GetMouseButtonDown(kNextButton)) Cycle(1);
}

void EffectSelector::RefreshLabel() {
  if (showLabel) label->SetText(Caption());
}

void SteppingSelector::StepA() { Turn(kWobble[stepCounter]); }
void SteppingSelector::StepB() { Turn(kSweep[stepCounter] * sweepDegrees); }

void SteppingSelector::ApplySteps() {
  if (stepA) StepA();
  if (stepB) StepB();
}

void SteppingSelector::Turn(Vec3 degrees) {
  GetTransform()->Rotate(degrees);
  // Both step tables share this counter, so they must have the same number of rows.
  stepCounter = (stepCounter + 1) % kStepCount;
}

void TurretLauncher::Update() {
  if (const float turn = Input::MoveAxes().x; turn != 0) {
    // Only the sign of the input counts, so a stick pushed halfway turns the turret as fast as one
    // pushed fully.
    GetTransform()->Rotate(kUp * (Sign(turn) * kTurretDegreesPerSecond * Time::DeltaTime()));
  }
  ReadCycleKeys(Key::Q, Key::E);
  ReadTrigger();
  if (!firing) return;
  // The press itself has already fired once, so this handles only the repeats. The time is added
  // after the test: with 0.1 s and frames of 0.04 s, the third frame after a shot sees 0.12 and
  // fires.
  if (entries[index].autoFire && timer > entries[index].fireInterval + extraDelay) {
    Fire();
    timer = 0;
  }
  timer += Time::DeltaTime();
}

void TurretLauncher::ReadTrigger() {
  if (Input::GetMouseButtonDown(kFireButton)) {
    firing = true;
    Fire();
  }
  if (Input::GetMouseButtonUp(kFireButton)) {
    firing = false;
    timer = 0;
  }
}

void TurretLauncher::Fire() {
  const TurretEntry& entry = entries[index];
  if (useTrigger) trigger->Play();
  InstantiateAt(entry.flash, flashPoint);
  if (entry.spawnShell) InstantiateAt(entry.shell, shellPoint);
  animator->SetTrigger(ShowcaseAnimatorTrigger::kTrigger);
  const auto projectile = Shoot(entry.projectile, *muzzle, muzzle->Rotation(), entry.force);
  if (entry.multiShot) {
    // These come on top of the main shot, so a shotCount of 3 sends off four projectiles if there
    // are three extra muzzles.
    for (const auto& extra : extraMuzzles.Slice(0, entry.shotCount)) {
      Shoot(entry.projectile, *extra, extra->Rotation(), entry.force);
    }
  }
  // Only the main projectile is spun; those from the extra muzzles are not kept.
  if (addTorque) projectile->AddTorque(muzzle->Up() * torque.Draw());
  // Comes last, so that the turn affects the next shot and not this one.
  ApplySteps();
}

void EffectLauncher::Update() {
  ReadCycleKeys(Key::A, Key::D);
  if (Input::GetMouseButtonDown(kFireButton)) Fire();
}

void EffectLauncher::Fire() {
  const LaunchEntry& entry = entries[index];
  muzzleParticles->Play();
  // Here the projectile starts unrotated, whichever way the muzzle points, though it still flies
  // along the muzzle's forward axis.
  const auto projectile = Shoot(entry.projectile, *muzzle, kIdentity, entry.force);
  if (entry.addTorque) projectile->AddTorque(muzzle->Up() * entry.torque.Draw());
  ApplySteps();
}

void EffectSpawnCycler::Update() {
  ReadCycleKeys(Key::Q, Key::E);
  if (Input::GetMouseButtonDown(kFireButton)) Fire();
}

void EffectSpawnCycler::Fire() {
  InstantiateAt(entries[index].prefab, entries[index].spawnPoint);
  ApplySteps();
}

std::string EffectSpawnCycler::Caption() const { return fmt::format("Effect {}: {}", index + 1, entries[index].name); }

void MouseEffectSpawner::Update() {
  ReadCycleKeys(Key::A, Key::D);
  const auto hit = HitUnderMouse();
  if (!hit || !Input::GetMouseButtonDown(kFireButton)) return;
  const MouseSpawnEntry& entry = entries[index];
  // The height is added along the world's up axis, not the normal, so on a wall the effect moves
  // up the wall instead of away from it.
  Instantiate(entry.prefab, hit->point + kUp * entry.heightOffset, FromToRotation(kUp, hit->normal));
}

std::string MouseEffectSpawner::Caption() const { return fmt::format("Effect {}: {}", index, entries[index].name); }

}  // namespace pebblor
