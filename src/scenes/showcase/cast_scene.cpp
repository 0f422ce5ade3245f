/*
 * Builds the casting scene: a figure with a swinging arm, and eight attacks it can cast at
 * dummies. A single name ties each attack together as effect definition, prefab, animator state
 * and menu entry. When a state plays, its clip starts the effect at 0 s, sends the release call at
 * 0.45 s if there is one, and stops the effect at 0.9 s. Attacks have to be taught before the menu
 * is made, because the menu copies their names.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "runlogic/devtools/showcase/demos/beam_demos.h"
#include "runlogic/devtools/showcase/demos/gun_demos.h"
#include "runlogic/devtools/showcase/demos/strike_demos.h"
#include "runlogic/devtools/showcase/demos/throw_demos.h"
#include "runlogic/devtools/showcase/effects/mesh_trail.h"
#include "runlogic/devtools/showcase/effects/motion_effects.h"
#include "runlogic/devtools/showcase/effects/spawners.h"
#include "runlogic/devtools/showcase/launchers/showcase_effects.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "scenes/audio/audio_setup.h"
#include "scenes/showcase/showcase_kit.h"
#include "scenes/showcase/showcase_scenes.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

using namespace showcase;
using namespace theme;

// The arm joints in Caster are given these names, and the demos refer to them by the same strings,
// so both sides must change together.
constexpr char kHand[] = "Hand";
constexpr char kElbow[] = "Elbow";
// Much longer than a swing, so what an attack throws can go on flying after the arm has come to
// rest.
constexpr float kEffectSeconds = 4;
constexpr float kSwingSeconds = 0.9f;
/// When, in a swing, the hand lets go.
constexpr float kReleaseTime = 0.45f;

template <class Demo>
Ref<Demo> Effect(Ref<Transform> parent) {
  const auto demo = Part<Demo>("Effect", parent);
  Beside<ShowcaseTimedDestroy>(demo)->lifetime = kEffectSeconds;
  return demo;
}

Ref<ParticleSystem> BuildBoomerang(Ref<Transform> parent) {
  // The weapon is a particle system that emits a single particle, which lives as long as the
  // effect does.
  const auto weapon = Sparks(parent, kGold, {.burst = 1, .lifetime = kEffectSeconds, .size = 0.9f, .fadeIn = 0});
  weapon->texture = GlyphSprite(Glyph::Moon)->texture;
  weapon->SetMaterial(Material::Unlit(Color::kWhite));
  const auto trail = Beside<MeshTrail>(weapon);
  trail->material = Glow(kGold.WithAlpha(0.5f));
  trail->widths = {0.5f, 0.3f, 0};
  return weapon;
}

Ref<ReturningThrowDemo> BuildReturningThrow(Ref<Transform> parent) {
  const auto demo = Effect<ReturningThrowDemo>(parent);
  demo->anchorName = kHand;
  demo->projectilePrefab = MakePrefab("Boomerang", BuildBoomerang);
  demo->launchEffectPrefab = PuffPrefab(kGold, 0.5f);
  demo->heldEffectPrefab = MakePrefab("Shimmer", [](Ref<Transform> weapon) { return Wake(weapon, kCream); });
  demo->speed = 12;
  demo->turnRate = 9;
  demo->overshoot = 0.5f;
  demo->turnBackDistance = demo->catchDistance = 1;
  demo->firstLinkedEffect = Fader(demo, 0.2f);
  demo->secondLinkedEffect = Fader(demo, 0.2f);
  demo->audioSource = Beside<AudioSource>(demo);
  demo->launchClip = SoundClip(sounds::kFlip);
  return demo;
}

Ref<ArcThrowDemo> BuildArcThrow(Ref<Transform> parent) {
  const auto demo = Effect<ArcThrowDemo>(parent);
  demo->anchorName = kHand;
  demo->thrownObject = Point("Bomb", demo->GetTransform(), kZero);
  // The ball alone is the visual. The trail hangs from the same thrown point but outside the ball,
  // so hiding the ball leaves the trail in place.
  demo->visual = Ball(demo->thrownObject, 0.25f, kEmber)->GetGameObject();
  const auto trail = Part<TrailRenderer>("Trail", demo->thrownObject);
  trail->startWidth = 0.2f;
  demo->trail = trail;
  // Counted from the release at 0.45 s, the flight ends about 1.35 s into the cast: after the
  // swing, but well within the effect's 4 s.
  demo->flightDuration = 0.9f;
  demo->arcHeight = 2.5f;
  demo->maxTurn = 6;
  demo->explodeDistance = 0.2f;
  demo->explosionPrefab = PuffPrefab(kEmber, 2);
  const auto bang = Beside<SoundEffect>(demo);
  bang->source = Beside<AudioSource>(demo);
  bang->clip = SoundClip(sounds::kRemoval);
  demo->explosionEffect = bang;
  return demo;
}

Ref<DemoProjectile> BuildPellet(Ref<Transform> parent) {
  const auto pellet = Effect<DemoProjectile>(parent);
  pellet->flightEffect = Wake(pellet->GetTransform(), kDew);
  // Keeps the shot from dropping; at the gun's speed of 10 it covers about 40 units before its 4
  // seconds are up.
  Beside<Rigidbody>(pellet)->useGravity = false;
  const auto shape = Beside<SphereCollider>(pellet);
  shape->radius = 0.2f;
  pellet->collider = shape;
  pellet->destroyOnHit = true;
  pellet->destroyDelay = 0.5f;
  return pellet;
}

Ref<WeaponMountDemo> BuildWeaponMount(Ref<Transform> parent) {
  const auto demo = Effect<WeaponMountDemo>(parent);
  demo->anchorName = kHand;
  const auto model = Block("Gun", demo->GetTransform(), kForward * 0.3f, {0.2f, 0.25f, 0.8f}, kDew);
  demo->equipEffect = Beside<CurveScale>(model);
  demo->gun = Beside<DemoGun>(model);
  demo->gun->muzzlePoint = Point("Muzzle", model->GetTransform(), kForward * 0.5f);
  demo->gun->muzzleEffectPrefab = PuffPrefab(kDew, 0.4f);
  demo->gun->projectilePrefab = MakePrefab("Pellet", BuildPellet);
  demo->gun->projectileSpeed = 10;
  demo->gun->impactPrefab = BlastPrefab(kDew);
  return demo;
}

/// Three beams that bow out to the left, upwards and to the right.
void AddBeams(BeamDemo& demo, Ref<Transform> origin, Color color) {
  for (const Vec3& bow : {Vec3(-2, 1, 0), Vec3(0, 3, 0), Vec3(2, 1, 0)}) {
    // Start, two pulls and end. The pulls lie behind the origin, at (-2, 1, -4) and (-2, 1, -1)
    // for the left beam, so the path first swings back. The end begins on the origin and has to be
    // moved to a target before the beam leads anywhere.
    demo.paths.Add({origin, Point("Pull", origin, bow + kBack * 4.0f), Point("Pull", origin, bow + kBack),
                    Point("End", origin, kZero)});
  }
  demo.linePrefab = BeamPrefab(color, 0.8f);
  demo.segmentsPerCurve = 16;
}

Ref<BeamVolleyDemo> BuildBeamVolley(Ref<Transform> parent) {
  const auto demo = Effect<BeamVolleyDemo>(parent);
  demo->anchorName = kHand;
  demo->stage = Point("Stage", demo->GetTransform(), kZero);
  demo->marker = demo->startPoint = Point("Marker", demo->stage, {0, 3, 1});
  demo->projectile = Ball(demo->GetTransform(), 0.2f, kSpark)->GetTransform();
  demo->motion = Beside<ProjectileMotion>(demo);
  demo->motion->duration = 0.5f;
  demo->arrivalEffectPrefab = BlastPrefab(kSpark, 0.5f);
  demo->startEffectPrefab = PuffPrefab(kSpark, 0.4f);
  demo->impactEffectPrefab = PuffPrefab(kSpark);
  demo->beamInterval = 0.3f;
  demo->hitNormal = kUp;
  // Needs the marker made above: the beam points become its children and move wherever it goes.
  AddBeams(*demo, demo->marker, kSpark);
  return demo;
}

Ref<BeamBurstDemo> BuildBeamBurst(Ref<Transform> parent) {
  const auto demo = Effect<BeamBurstDemo>(parent);
  demo->sourceEffectPrefab = MakePrefab("Source", [](Ref<Transform> host) { return Wake(host, kMoss); });
  demo->endEffectPrefab = BlastPrefab(kMoss, 1.5f);
  demo->targetDelay = 0.2f;
  demo->drop = true;
  demo->dropDistance = 0.3f;
  demo->dropDuration = 0.4f;
  AddBeams(*demo, Point("Origin", demo->GetTransform(), kUp), kMoss);
  return demo;
}

Ref<StrikeRainDemo> BuildStrikeRain(Ref<Transform> parent) {
  const auto demo = Effect<StrikeRainDemo>(parent);
  demo->sourceEffectPrefab = BlastPrefab(kMist, 0.4f);
  demo->impactEffectPrefab = BlastPrefab(kCream);
  demo->linePrefab = BeamPrefab(kCream, 0.4f);
  demo->strikeCount = 6;
  // With six strikes, the last comes 5 * 0.15 = 0.75 s after the first, and its 0.4 s beam is gone
  // long before the effect is.
  demo->interval = 0.15f;
  demo->radius = 2;
  demo->offset = kUp * 2.0f;
  return demo;
}

Ref<TrailSlashDemo> BuildTrailSlash(Ref<Transform> parent) {
  const auto demo = Effect<TrailSlashDemo>(parent);
  demo->firstBoneName = kHand;
  demo->secondBoneName = kElbow;
  demo->trailPrefab = MakePrefab("Streak", [](Ref<Transform> host) {
    const auto trail = Effect<TrailRenderer>(host);
    trail->startWidth = 0.25f;
    return trail;
  });
  demo->groundEffectPrefab = MakePrefab("Dust", [](Ref<Transform> host) {
    const auto dust = Puff(host, kAsh);
    Beside<SurfaceSnap>(dust)->layerMask = Physics::kAllLayers;
    // A puff has no timer of its own, whereas the streak above gets one from Effect.
    Beside<ShowcaseTimedDestroy>(dust)->lifetime = kEffectSeconds;
    return dust;
  });
  demo->impactEffectPrefab = BlastPrefab(kEmber);
  return demo;
}

/// A mark that appears on the target and calls down a blast.
Ref<PointFollower> BuildMark(Ref<Transform> parent) {
  const auto mark = Effect<PointFollower>(parent);
  const auto spawner = Beside<PointSpawner>(mark);
  spawner->point = mark->GetTransform();
  spawner->prefab = BlastPrefab(kGold, 2);
  // Mark is taught without a release call, so it keeps its own time: the effect starts at 0 s of
  // the swing, and this delay brings the blast as the hand comes down. The spawner's point is the
  // mark's own transform, so the blast lands where the mark is by then.
  spawner->Invoke({spawner, &PointSpawner::Spawn}, kReleaseTime);
  return mark;
}

/// The character, whose arm swings once for each attack.
struct Caster {
  Caster() {
    const auto figure = Figure("Caster", nullptr, {0, 0, -4}, kCream);
    shoulder = Point("Shoulder", figure, {0.6f, 0.7f, 0});
    // Elbow 0.4 ahead of the shoulder and hand 0.4 ahead of the elbow, nested, so turning the
    // shoulder alone carries the whole arm.
    Ball(Point(kHand, Point(kElbow, shoulder, kForward * 0.4f), kForward * 0.4f), 0.16f, kSand);
    player = Beside<AttackEffectPlayer>(figure);
    animator = Beside<Animator>(figure);
    animator->AddState("Rest");
  }

  /// The swing makes the effect, and later calls its second step if it has one.
  template <class Demo>
  void Teach(const std::string& name, Ref<Demo> (*build)(Ref<Transform>), void (Demo::*release)() = nullptr) {
    // The name is the key for PlayEffect, activeEffects and StopEffect as well as for the animator
    // state, so two attacks must not share one.
    player->definitions.Add(
        {.effectName = name, .prefab = MakePrefab(name, build), .animationState = name, .keepActive = true});
    // Captures the player and the name by value instead of this, because the Caster is a local in
    // BuildCastShowcase and is gone by the time a clip runs. The lookup relies on PlayEffect
    // having made the effect at 0 s; without a release step nothing happens.
    const auto letGo = [caster = player, name, release] {
      if (release) caster->activeEffects.At(name)->SendMessage(release);
    };
    // The arm rises 150 degrees in 0.3 s and comes down in half that time, gathering speed, to
    // reach rest just as the release fires. It then stays still for 0.45 s until StopEffect.
    const auto swing =
        AnimationClip(kSwingSeconds)
            .Rotation(shoulder, {{0, kZero}, {0.3f, Vec3(-150, 0, 0)}, {kReleaseTime, kZero, Ease::InQuad}})
            .At(0, Unowned([caster = player, name] { caster->PlayEffect(name); }))
            .At(kReleaseTime, Unowned(letGo))
            .AtEnd(Unowned([caster = player, name] { caster->StopEffect(name); }));
    animator->AddState(name, swing);
    animator->AddTransition(name, "Rest", When::ClipEnded());
  }

  Ref<Transform> shoulder;
  Ref<AttackEffectPlayer> player;
  Ref<Animator> animator;
};

void AddAttackChoice(Ref<AimAndFireController> aim) {
  const List<std::string> names =
      aim->player->definitions.Map([](const AttackEffectDefinition& attack) { return attack.effectName; });
  // Takes the first attack, so at least one must have been taught.
  aim->effectName = names.First();
  const auto choice = ui::DropdownBox(Canvas::CreateOnScreen("Attacks"), names).Width(360);
  choice.At(ui::Anchor::TopLeft, Vec2(kMargin));
  // The list is captured by value, so the callback still has it after this function returns. The
  // index fits because the menu was filled from the same list.
  choice->onValueChanged.Add(Unowned([aim, names](int index) { aim->effectName = names[index]; }));
}

}  // namespace

void BuildCastShowcase() {
  Arena();
  Captions("Casting", "Hold the right button to aim at a dummy, and press the left to cast");
  Caster caster;
  caster.Teach("Boomerang", BuildReturningThrow, &ReturningThrowDemo::Release);
  caster.Teach("Bomb", BuildArcThrow, &ArcThrowDemo::Release);
  caster.Teach("Squirt gun", BuildWeaponMount, &WeaponMountDemo::Fire);
  caster.Teach("Beam volley", BuildBeamVolley, &BeamVolleyDemo::Release);
  caster.Teach("Beam burst", BuildBeamBurst, &BeamBurstDemo::Strike);
  caster.Teach("Slash", BuildTrailSlash, &TrailSlashDemo::Hit);
  caster.Teach("Strike rain", BuildStrikeRain);
  caster.Teach("Mark", BuildMark);

  const auto aim = Beside<AimAndFireController>(caster.player);
  aim->player = caster.player;
  aim->spawner = Beside<EffectSpawner>(aim);
  aim->spawner->effects = {{"Mark", BlastPrefab(kCream, 0.5f), kUp}};
  aim->aimButton = MouseButton::Right;
  aim->cursorPrefab = MakePrefab("Cursor", [](Ref<Transform> parent) { return Ball(parent, 0.2f, kGold); });
  aim->layerMask = Physics::kRaycastLayers;
  aim->targetMode = TargetMode::NearbyCollider;
  // The dummies stand more than 4 units apart, so no spot is within 2 units of two of them.
  aim->targetQuery = DummiesWithin(2);
  aim->faceTarget = true;
  AddAttackChoice(aim);
}

}  // namespace pebblor
