/*
 * Builds three showcase scenes: a dashing figure, a mouse-aimed turret, and a creature that walks
 * up to a dummy and bursts while an orb charges nearby. Each public builder calls Arena first for
 * the camera, floor and dummies, then adds captions, then hangs demo components on kit shapes and
 * fills in their fields. The work here is mostly wiring: components, animator clips and one
 * repeating timer act later on the references stored now.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "runlogic/devtools/showcase/demos/dash_strike.h"
#include "runlogic/devtools/showcase/demos/gun_demos.h"
#include "runlogic/devtools/showcase/demos/strike_demos.h"
#include "runlogic/devtools/showcase/effects/motion_effects.h"
#include "runlogic/devtools/showcase/effects/spawners.h"
#include "scenes/showcase/showcase_kit.h"
#include "scenes/showcase/showcase_scenes.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

using namespace showcase;
using namespace theme;

// Ties together the dash length, the end marker and the start at x = -2.5, from which a first dash
// ends at 2.5.
constexpr float kDashDistance = 5;
/// Where the middle dummy stands.
constexpr Vec3 kPrey{0, 0, 2.5f};

// The fade takes the same 0.8 seconds as the lifetime, so a ghost goes from strength 0.6 to
// nothing just as its time runs out.
GhostSettings Ghost(Color color) { return {.lifetime = 0.8f, .material = Glow(color), .fade = FadeOut(0.8f, 0.6f)}; }

Ref<AreaBurst> BuildAreaBurst(Ref<Transform> parent) {
  const auto burst = Part<AreaBurst>("Area burst", parent);
  burst->query = DummiesWithin(6);
  burst->afterimageTemplate = Part<AfterimageSpawner>("Template", burst->GetTransform());
  burst->afterimageTemplate->settings = {.ghost = Ghost(kEmber),
                                         .interval = 0.15f,
                                         .randomDirection = true,
                                         .randomDistance = 1.5f,
                                         .driftDuration = 0.8f};
  burst->effectLifetime = 1.5f;
  burst->prefab = BlastPrefab(kEmber, 1.5f);
  burst->interval = 0.25f;
  // Local to the burst, so the points travel with the creature that carries it.
  for (const float x : {-2, 2, -4, 4}) burst->spawnPoints.Add(Point("Spawn point", burst->GetTransform(), kRight * x));
  return burst;
}

Ref<Transform> BuildDebris(Ref<Transform> creature) {
  constexpr int kPieces = 8;
  const auto debris = Point("Debris", creature, kZero);
  for (int i = 0; i < kPieces; ++i) {
    // Spreads the pieces in a ring 0.4 from the centre at height 0.7, 45 degrees apart; piece 2,
    // for instance, is turned by 360 * 2 / 8 = 90 degrees.
    const Vec3 place = Euler(0, 360.0f * static_cast<float>(i) / kPieces, 0) * Vec3(0, 0.7f, 0.4f);
    const auto piece = Block("Piece", debris, place, Vec3(0.3f), kEmber);
    Beside<Rigidbody>(piece)->bounciness = 0.4f;
    Beside<SphereCollider>(piece)->radius = 0.15f;
    piece->GetGameObject()->SetActive(false);
  }
  return debris;
}

/// It walks up to the middle dummy, flashes twice and bursts.
void BuildCreature() {
  constexpr float kWalkSeconds = 4;
  const auto creature = Part<ChargingCreatureDemo>("Creature", nullptr, {0, 0, -5});
  const auto transform = creature->GetTransform();
  creature->body = Figure("Body", transform, kZero, kEmber);
  creature->debrisRoot = BuildDebris(transform);
  creature->flashPrefabA = PuffPrefab(kSpark);
  creature->flashPrefabB = PuffPrefab(kCream);
  creature->burstPrefab = PuffPrefab(kEmber, 3);
  // The walk covers exactly this distance, from z = -5 to the dummy at 2.5; the side dummies are
  // more than 9 units from the start.
  creature->query = DummiesWithin(7.5f);
  creature->triggerDistance = 3;
  creature->speedFactor = 2;
  creature->burstForce = 6;
  creature->attackState = "Attack";

  const auto shake = Beside<CameraShakeTrigger>(creature);
  shake->magnitude = 0.2f;
  shake->duration = 0.4f;
  creature->animator = Beside<Animator>(creature);
  // The first key reads the creature's present position, so the creature has to be placed before
  // this clip is built.
  creature->animator->AddState(
      "Walk", AnimationClip(kWalkSeconds)
                  .Position(transform, {{0, transform->Position()}, {kWalkSeconds, kPrey, Ease::Linear}}));
  // FlashA comes at 0.2 s, FlashB at 0.8 s, and the three bursts and shakes together at the end,
  // 1.5 s. No transition leads here from the walk, so the state has to be started by name; that is
  // why it is taken from attackState.
  creature->animator->AddState(creature->attackState, AnimationClip(1.5f)
                                                          .At(0.2f, {creature, &ChargingCreatureDemo::FlashA})
                                                          .At(0.8f, {creature, &ChargingCreatureDemo::FlashB})
                                                          .AtEnd({creature, &ChargingCreatureDemo::Burst})
                                                          .AtEnd({shake, &CameraShakeTrigger::ShakeCamera})
                                                          .AtEnd({BuildAreaBurst(transform), &AreaBurst::Trigger}));
  const auto greeter = Beside<ProximitySpawner>(creature);
  greeter->query = DummiesWithin(2);
  greeter->prefab = BlastPrefab(kMist, 0.5f);
}

/// An orb that trembles in a borrowed colour, and then sends its sparks to the nearest dummy.
void BuildChargingOrb() {
  const auto orb = Ball(Point("Orb", nullptr, {-5, 1.5f, 0}), 0.4f, kDew);
  const auto swap = Beside<MaterialSwapEffect>(orb);
  swap->swapMaterial = Glow(kCream);
  swap->duration = 1.5f;
  swap->playOnStart = true;
  Beside<RenderQueueOverride>(orb)->renderQueue = Material::kTransparentQueue + 1;

  // Hung from the orb's parent point instead of the orb, so trembling the ball does not drag the
  // emitter along.
  const auto sparks = Wake(orb->GetTransform()->Parent(), kDew);
  const auto attractor = Beside<ParticleAttractor>(sparks);
  attractor->speed = 0.15f;
  const auto charge = Beside<ChargeReleaseDemo>(orb);
  // Ties the charge to the colour swap, so both last 1.5 seconds.
  charge->chargeTime = swap->duration;
  charge->shakeAmplitude = 0.1f;
  charge->shakeInterval = 0.05f;
  charge->searchOrigin = orb->GetTransform();
  // Wide enough for the left dummy alone: its base is about 3.94 units from the orb, the middle
  // one's about 5.8.
  charge->query = DummiesWithin(4);
  charge->releaseEffect = attractor;
}

}  // namespace

void BuildDashShowcase() {
  Arena();
  Captions("Dash strike", "Left button: dash");
  const auto figure = Figure("Dasher", nullptr, {-kDashDistance / 2, 0, -2}, kCream);
  figure->SetEulerAngles({0, 90, 0});
  const auto dash = Beside<DashStrike>(figure);
  dash->distance = kDashDistance;
  // Zero seconds makes a beam with no fader and no timed removal, so ending it is left to the
  // dash.
  dash->linePrefab = BeamPrefab(kDew, 0);
  dash->lineOrigin = dash->startMarker = Point("Centre", figure, kUp / 2.0f);
  // A child of the centre point, so it stays five units straight ahead however the figure turns.
  dash->endMarker = Point("Arrival", dash->lineOrigin, kForward * kDashDistance);
  dash->pointCount = 8;
  dash->widthTrack = FadeOut(0.5f, 0.6f);
  dash->startFxPrefab = PuffPrefab(kMist);
  dash->endFxPrefab = PuffPrefab(kDew);
  dash->useOverlay = dash->useAfterimage = true;
  dash->overlayMaterial = Glow(kDew.WithAlpha(0.6f));
  dash->overlayMinTime = 0.4f;
  dash->afterimage = Ghost(kDew);
  Beside<DashStrikeInput>(dash);
  // It always turns back to the middle, so that it never leaves the floor.
  dash->InvokeRepeating(Unowned([figure] { figure->LookAt({0, 0, figure->Position().z}); }), 0, 0.4f);
}

void BuildGunShowcase() {
  Arena();
  Captions("Turret", "Point with the mouse, and hold the left button to fire");
  const auto barrel = Block("Turret", nullptr, {0, 1.2f, -4}, {0.4f, 0.4f, 1.6f}, kCream);
  const auto muzzle = Point("Muzzle", barrel->GetTransform(), kForward);
  const auto turret = Beside<MouseTurretDemo>(barrel);
  turret->fireInterval = 0.08f;
  turret->muzzleFlash = Puff(muzzle, kSpark, 0.3f);
  turret->shells = Sparks(barrel->GetTransform(), kGold, {.speed = 2, .size = 0.15f, .gravity = 9, .worldSpace = true});
  turret->tracers = Sparks(
      muzzle, kSpark,
      {.shape = EmitterShape::Cone, .coneAngle = 1.5f, .speed = 30, .size = 0.35f, .fadeIn = 0, .worldSpace = true});
  // A pitch of 90 degrees turns the system's up axis on to the barrel's forward axis, which aims
  // the narrow cone along the shot.
  turret->tracers->GetTransform()->SetLocalEulerAngles({90, 0, 0});
  Beside<ParticleCollider>(turret->tracers);
  Beside<CollisionImpactSpawner>(turret->tracers)->impactPrefab = BlastPrefab(kEmber, 0.5f);
}

void BuildCreatureShowcase() {
  Arena();
  Captions("Charge and burst", "Just watch");
  BuildCreature();
  BuildChargingOrb();
}

}  // namespace pebblor
