/*
 * Builds four scenes that fire or place effects: a turning turret, a lobbing launcher, a cycler
 * with a fixed spot and a spawner that follows the mouse. Each calls Arena, adds its launching
 * component and fills the entries from which the player picks with keys. ShotPrefab makes the
 * projectiles for the two guns and varies them by Flight; the other factories make shells, a
 * fountain and a comet. Shots, shells, fountains, comets and blasts carry timers that remove them.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "runlogic/devtools/showcase/launchers/launchers.h"
#include "runlogic/devtools/showcase/launchers/projectiles.h"
#include "runlogic/devtools/showcase/launchers/showcase_effects.h"
#include "scenes/showcase/showcase_kit.h"
#include "scenes/showcase/showcase_scenes.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

using namespace showcase;
using namespace theme;

constexpr Vec3 kGunPlace{0, 0, -4};
constexpr float kShotRadius = 0.15f;
// Last resort for a shot that meets nothing; it is longer than the 2 second fuse, so a fused shot
// can expire first.
constexpr float kLongestFlight = 6;

// Lobbed and Fused shots feel gravity, Homing ones steer, Fused ones also expire, and Straight
// ones do none of these.
enum class Flight { Straight, Lobbed, Homing, Fused };

template <class Kind>
Ref<Prefab> ShotPrefab(Color color, Flight flight) {
  return MakePrefab("Shot", [color, flight](Ref<Transform> parent) {
    const auto shot = Part<Kind>("Shot", parent);
    // Takes shots out of ordinary raycasts, which skip this layer.
    shot->GetGameObject()->layer = Physics::kIgnoreRaycastLayer;
    const auto body = Beside<Rigidbody>(shot);
    body->useGravity = flight == Flight::Lobbed || flight == Flight::Fused;
    body->bounciness = 0.6f;
    Beside<SphereCollider>(shot)->radius = kShotRadius;
    Beside<ShowcaseTimedDestroy>(shot)->lifetime = kLongestFlight;
    shot->visual = Ball(shot->GetTransform(), kShotRadius, color)->GetGameObject();
    // Hung from the visual, so the wake goes when the ball is switched off or destroyed.
    Wake(shot->visual->GetTransform(), color);
    // A fused shot bounces, so its hits get a small blast and the big one is kept for its expiry.
    shot->impactPrefab = BlastPrefab(color, flight == Flight::Fused ? 0.3f : 1);
    shot->expiryPrefab = BlastPrefab(color, 2);
    shot->homing = flight == Flight::Homing;
    shot->speed = 20;
    shot->acceleration = 0.02f;
    shot->expires = flight == Flight::Fused;
    shot->lifetime = 2;
    return shot;
  });
}

Ref<Rigidbody> BuildShell(Ref<Transform> parent) {
  const auto body = Beside<Rigidbody>(Ball(parent, 0.07f, kGold));
  body->velocity = {2, 2, 0};
  body->bounciness = 0.4f;
  Beside<SphereCollider>(body)->radius = 0.07f;
  // The spark stream ejects a shell every 0.12 s, so about 17 are alive at once under steady fire.
  Beside<ShowcaseTimedDestroy>(body)->lifetime = 2;
  return body;
}

/// A barrel that kicks back, flashes and shakes the camera.
Ref<Animator> BuildBarrel(Ref<Transform> turret) {
  // Also the last key of the kick, so the barrel returns to just where it was built.
  constexpr Vec3 kRest{0, 0.7f, 0.7f};
  const auto barrel = Block("Barrel", turret, kRest, {0.3f, 0.3f, 1.4f}, kSand);
  const auto glare = Ball(Point("Glare", barrel->GetTransform(), kForward * 0.8f), 0.25f, kSpark);
  const auto pulse = Beside<ShaderPulse>(glare);
  pulse->speed = 25;
  const auto animator = Beside<Animator>(barrel);
  animator->AddState("Rest");
  // The first key already has the barrel 0.3 back, so the recoil is instant and the whole 0.2 s
  // goes to sliding home. The flash and the shake start in that same moment.
  const auto kick = AnimationClip(0.2f)
                        .Position(barrel->GetTransform(), {{0, kRest + kBack * 0.3f}, {0.2f, kRest}})
                        .At(0, {pulse, &ShaderPulse::Restart})
                        .At(0, {Beside<ShowcaseShakeTrigger>(barrel), &ShowcaseShakeTrigger::Shake});
  animator->AddTriggeredState(ShowcaseAnimatorTrigger::kTrigger, kick, "Rest");
  return animator;
}

Ref<Prefab> FountainPrefab(Color from, Color to) {
  return MakePrefab("Fountain", [from, to](Ref<Transform> parent) {
    const auto fountain = Sparks(parent, Color::kWhite,
                                 {.duration = 1.5f,
                                  .playOnAwake = true,
                                  .rate = 120,
                                  .shape = EmitterShape::Cone,
                                  .speed = {4, 6},
                                  .size = 0.25f,
                                  .gravity = 9});
    const auto colours = Beside<ParticleColourApplier>(fountain);
    colours->entries = {{"Spray", {fountain}, Gradient{{{0, from}, {1, to}}}}};
    colours->applyOnce = true;
    // Twice the 1.5 s of spraying, which gives the last drops time to fall.
    Beside<ShowcaseTimedDestroy>(fountain)->lifetime = 3;
    return fountain;
  });
}

Ref<ShowcaseLinearMover> BuildComet(Ref<Transform> parent) {
  const auto comet = Point("Comet", parent, kZero);
  const auto mover = Beside<ShowcaseLinearMover>(Wake(comet, kSpark));
  Beside<ShowcaseTimedDestroy>(comet)->lifetime = 3;
  // Only once it has been placed does it know where to fly.
  const auto launch = [mover, comet] {
    mover->Launch(comet->Position(), comet->Position() + Vec3(-4, 6, 0), kDown, 8);
  };
  mover->Invoke(Unowned(launch), 0);
  return mover;
}

Ref<Prefab> CometPrefab() {
  // BuildComet returns the mover, which sits on the wake. The prefab's root has to be the point
  // above it, because that point holds the timer and is the place the flight starts from.
  return MakePrefab("Comet", [](Ref<Transform> parent) { return BuildComet(parent)->GetTransform()->Parent(); });
}

}  // namespace

void BuildTurretShowcase() {
  // The barrel's kick sets off a ShowcaseShakeTrigger, and this puts the shake component on the
  // camera that Arena returns.
  Beside<ShowcaseCameraShake>(Arena());
  const auto mount = Figure("Turret", nullptr, kGunPlace, kCream);
  const auto turret = Beside<TurretLauncher>(mount);
  turret->label = Captions("", "A, D: turn    Q, E: choose    Left button: fire");
  turret->muzzle = turret->flashPoint = Point("Muzzle", mount, {0, 0.7f, 1.6f});
  turret->shellPoint = Point("Ejector", mount, {0.6f, 0.8f, 0});
  // Four extra muzzles, to match the fan's shotCount of 4. They are children of the main muzzle,
  // so they turn with the turret and keep their angles to it.
  for (const float degrees : {-12, 12, -24, 24}) {
    turret->extraMuzzles.Add(Point("Extra muzzle", turret->muzzle, kZero));
    turret->extraMuzzles.Last()->Rotate(kUp * degrees);
  }
  turret->animator = BuildBarrel(mount);
  turret->trigger = Beside<ShowcaseAnimatorTrigger>(mount);
  // Reads the animator stored just above, so BuildBarrel has to run first.
  turret->trigger->animator = turret->animator;

  using Shot = SweptShowcaseProjectile;
  const auto flash = BlastPrefab(kSpark, 0.4f);
  turret->entries = {
      {.name = "Ember bolt",
       .projectile = ShotPrefab<Shot>(kEmber, Flight::Straight),
       .flash = flash,
       .force = {700, 900}},
      {.name = "Spark stream",
       .projectile = ShotPrefab<Shot>(kSpark, Flight::Straight),
       .flash = flash,
       .force = {1500, 1800},
       .autoFire = true,
       .fireInterval = 0.12f,
       .shell = MakePrefab("Shell", BuildShell),
       .spawnShell = true},
      {.name = "Dew fan",
       .projectile = ShotPrefab<Shot>(kDew, Flight::Straight),
       .flash = flash,
       .force = {600, 900},
       .multiShot = true,
       .shotCount = 4},
      {.name = "Moss seeker",
       .projectile = ShotPrefab<Shot>(kMoss, Flight::Homing),
       .flash = flash,
       .force = {50, 100}},
  };
}

void BuildLauncherShowcase() {
  Arena();
  const auto mount = Figure("Launcher", nullptr, kGunPlace, kCream);
  const auto launcher = Beside<EffectLauncher>(mount);
  launcher->label = Captions("", "A, D: choose    Left button: fire");
  launcher->muzzle = Point("Muzzle", mount, {0, 1.2f, 0.3f});
  // A negative pitch tips the muzzle up by 45 degrees, which gives the lobbed shots their arc.
  launcher->muzzle->Rotate({-45, 0, 0});
  launcher->muzzleParticles = Puff(launcher->muzzle, kAsh, 0.5f);
  // Goes with A and D in the caption, whereas the cycler sets stepA and names Q and E; switch and
  // caption must agree.
  launcher->stepB = true;
  // Filled by position, so the values follow the field order of the entry type. The lob and the
  // seeker leave the last two at their defaults.
  launcher->entries = {
      {"Ember lob", ShotPrefab<ShowcaseProjectile>(kEmber, Flight::Lobbed), {350, 420}},
      {"Bouncing spark", ShotPrefab<ShowcaseProjectile>(kSpark, Flight::Fused), {250, 320}, true, {100, 300}},
      {"Dew seeker", ShotPrefab<ShowcaseProjectile>(kDew, Flight::Homing), {300, 400}},
  };
}

void BuildCyclerShowcase() {
  Arena();
  const auto cycler = Part<EffectSpawnCycler>("Cycler");
  cycler->label = Captions("", "Q, E: choose    Left button: show");
  cycler->stepA = true;
  // The floor's top is at height 0, so this keeps the effects just above it.
  const auto spot = Point("Spot", cycler->GetTransform(), kUp * 0.2f);
  cycler->entries = {{"Fountain", FountainPrefab(kDew, kCream), spot},
                     {"Blast", BlastPrefab(kEmber, 2), spot},
                     {"Comet", CometPrefab(), spot}};
}

void BuildSpawnerShowcase() {
  Arena();
  const auto spawner = Part<MouseEffectSpawner>("Spawner");
  spawner->label = Captions("", "A, D: choose    Left button: place under the mouse");
  spawner->entries = {{"Flames", 0, FountainPrefab(kSpark, kEmber)}, {"Blast", 0.5f, BlastPrefab(kDew, 1.5f)}};
}

}  // namespace pebblor
