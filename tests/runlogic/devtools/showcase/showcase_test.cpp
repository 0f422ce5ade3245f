/*
 * Plays the showcase scenes and their effects in engine time and checks what a viewer of them
 * would see. One group of tests opens a registered scene, acts on the "Middle dummy" with
 * simulated input and waits for objects by name or type; the other builds single effects on bare
 * objects and compares them with values worked out from their curves or paths. Effects unfold over
 * frames, so the tests either run a fixed time or wait for a condition up to a limit. Where an
 * effect must clean up after itself, a count or position taken beforehand is the measure.
 */
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "runlogic/devtools/showcase/demos/beam_demos.h"
#include "runlogic/devtools/showcase/demos/dash_strike.h"
#include "runlogic/devtools/showcase/demos/gun_demos.h"
#include "runlogic/devtools/showcase/demos/throw_demos.h"
#include "runlogic/devtools/showcase/effects/curve_effects.h"
#include "runlogic/devtools/showcase/effects/mesh_trail.h"
#include "runlogic/devtools/showcase/effects/motion_effects.h"
#include "runlogic/devtools/showcase/effects/spawners.h"
#include "runlogic/devtools/showcase/launchers/launchers.h"
#include "runlogic/devtools/showcase/launchers/showcase_effects.h"
#include "runlogic/devtools/showcase/sprites/menu_widgets.h"
#include "runlogic/devtools/showcase/sprites/sprite_actors.h"
#include "scenes/showcase/showcase_kit.h"
#include "scenes/showcase/showcase_scenes.h"
#include "support/engine_test.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

// Scene names are registered with a prefix, so "turret" loads "showcase-turret". The frames that
// follow let the scene's objects come up before a test looks for them.
void Open(std::string_view name) {
  RegisterShowcaseScenes();
  Scenes::Load("showcase-" + std::string(name));
  RunFrames(3);
}

// Looked up afresh at each call, so no reference is carried from one scene into the next.
Ref<GameObject> MiddleDummy() { return GameObject::Find("Middle dummy"); }

bool Appears(std::string_view name) {
  // The wait ends on the first check that finds the object, so an effect that lives for a moment
  // is still caught.
  return RunUntil([&] { return static_cast<bool>(GameObject::Find(name)); }, 8);
}

TEST(Showcases, EveryEntryOfEveryLauncherFires) {
  // Each scene is paired with the key that moves its selector to the next entry.
  for (const auto& [scene, next] :
       {std::pair{"turret", Key::E}, {"launcher", Key::D}, {"cycler", Key::E}, {"spawner", Key::D}}) {
    Open(scene);
    const auto selector = FindObjectOfType<EffectSelector>();
    // The selector starts at entry 0 and comes back to 0 after the last one, so the condition has
    // to be tested after the body; tested before it, the loop would end without firing anything.
    do {
      SCOPED_TRACE(testing::Message() << scene << " " << selector->index);
      // Scenes may hold particle systems of their own, so the shot is measured against this count
      // and not against zero. It is taken anew for each entry, after the previous shot has had its
      // 7 seconds to vanish.
      const int before = FindObjectsOfType<ParticleSystem>().Count();
      Click(MiddleDummy());
      EXPECT_GT(FindObjectsOfType<ParticleSystem>().Count(), before);
      RunSeconds(7);
      EXPECT_EQ(FindObjectsOfType<ParticleSystem>().Count(), before) << "What was fired must remove itself";
      PressKey(next);
    } while (selector->index != 0);
  }
}

TEST(Showcases, ASweptShotDoesNotPassThroughTheWall) {
  Open("turret");
  const auto turret = FindObjectOfType<TurretLauncher>();
  // The huge force makes the shell cover a long stretch in a single step, where a check of its
  // positions alone could miss the wall between them.
  turret->entries[0].force = {20000, 20000};
  turret->muzzle->Translate(kRight * 2.0f);
  // A bare object under another name replaces the flash, so the "Blast" found below cannot be the
  // flash at the muzzle.
  turret->entries[0].flash = MakePrefab("Flash", [](Ref<Transform>) { return GameObject::Create("Flash"); });
  turret->Fire();
  ASSERT_TRUE(Appears("Blast"));
  // The depth of the blast tells where the shell was stopped; one that had slipped through the
  // wall would burst farther on or not at all.
  EXPECT_NEAR(GameObject::Find("Blast")->GetTransform()->Position().z, 6.8f, 0.01f);
}

TEST(Showcases, EveryAttackIsCastAtTheDummy) {
  Open("cast");
  const auto aim = FindObjectOfType<AimAndFireController>();
  for (const auto& attack : aim->player->definitions) {
    aim->effectName = attack.effectName;
    Hover(MiddleDummy());
    // The click must fall while the right button is down, so the release comes last. The other
    // tests that use this controller keep the same order.
    HoldMouse(MouseButton::Right);
    Click(MiddleDummy());
    ReleaseMouse(MouseButton::Right);
    ASSERT_TRUE(Appears(attack.effectName));
    // The effect must hold the dummy's own transform as its target; a point at the same place
    // would not pass.
    EXPECT_TRUE(GameObject::Find(attack.effectName)->GetComponent<ITargetedEffect>()->target ==
                MiddleDummy()->GetTransform());
    // Gives this attack time to play out before the next one is chosen.
    RunSeconds(5);
  }
}

TEST(Showcases, TheBoomerangTurnsBackAtTheDummyAndIsCaughtAtTheHand) {
  Open("cast");
  const auto aim = FindObjectOfType<AimAndFireController>();
  aim->effectName = "Boomerang";
  Hover(MiddleDummy());
  HoldMouse(MouseButton::Right);
  Click(MiddleDummy());
  ReleaseMouse(MouseButton::Right);
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindObjectOfType<MeshTrail>()); }, 3));
  const auto demo = FindObjectOfType<ReturningThrowDemo>();
  // The trail sits on the flying weapon, so finding it marks the start of the flight and yields
  // the transform to follow.
  const Ref<Transform> weapon = FindObjectOfType<MeshTrail>()->GetTransform();
  const Vec3 dummy = demo->ResolvedTarget();
  // The two extremes start at opposite ends, so the first sample replaces both.
  float nearest = kInfinity;
  float farthest = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        // The condition measures as well as waits: it runs while the weapon flies, and the start
        // of the first linked effect, which marks the catch, ends it. Sampling only after the wait
        // would miss the turning point.
        nearest = std::min(nearest, Distance(weapon->Position(), dummy));
        farthest = std::max(farthest, Distance(weapon->Position(), demo->owner->Position()));
        return demo->firstLinkedEffect->playing;
      },
      5))
      << "it is never caught";
  EXPECT_LT(nearest, 2.5f) << "it turns back at the dummy";
  // The bound scales with the throw: had the weapon gone 8 units from the hand, it would have to
  // be within 4 of it when caught.
  EXPECT_LT(Distance(weapon->Position(), demo->owner->Position()), farthest / 2) << "and comes back";
  EXPECT_TRUE(demo->secondLinkedEffect->playing);
}

TEST(Showcases, AVolleyKeepsToThePointItWasFiredAt) {
  Open("cast");
  const auto aim = FindObjectOfType<AimAndFireController>();
  aim->effectName = "Beam volley";
  Hover(MiddleDummy());
  HoldMouse(MouseButton::Right);
  Click(MiddleDummy());
  ReleaseMouse(MouseButton::Right);
  ASSERT_TRUE(Appears("Beam volley"));
  const auto volley = FindObjectOfType<BeamVolleyDemo>();
  const Vec3 firedAt = volley->targetPoint;
  ASSERT_TRUE(RunUntil([] { return !FindObjectsOfType<LineRenderer>().IsEmpty(); }, 3));
  // Moved after the first beam is out but while others are still to come. A volley that read its
  // target anew for each beam would send the later ones 5 units to the right.
  volley->targetPoint = firedAt + kRight * 5.0f;
  RunSeconds(0.7f);
  const auto beams = FindObjectsOfType<LineRenderer>();
  // One beam would prove nothing, since the first was fired before the target moved.
  EXPECT_GE(beams.Count(), 2);
  for (const auto& beam : beams) EXPECT_LT(Distance(beam->positions.Last(), firedAt), 0.01f);
}

TEST(Showcases, ADashLeavesAGhostAndItsOverlayGoesAgain) {
  Open("dash");
  const auto dash = FindObjectOfType<DashStrike>();
  const auto body = dash->GetComponentInChildren<MeshRenderer>();
  const Vec3 start = dash->GetTransform()->Position();
  Click(MiddleDummy());
  // The whole distance is behind the dasher as soon as the click returns, so the dash is a jump
  // and not a run over many frames.
  EXPECT_NEAR(Distance(dash->GetTransform()->Position(), start), dash->distance, 0.01f);
  EXPECT_TRUE(GameObject::Find("Dasher ghost"));
  // The overlay is a second material beside the body's own. A second later the count must be back
  // at one, or repeated dashes would pile overlays up.
  EXPECT_EQ(body->sharedMaterials.Count(), 2);
  RunSeconds(1);
  EXPECT_FALSE(GameObject::Find("Dasher ghost"));
  EXPECT_EQ(body->sharedMaterials.Count(), 1);
}

TEST(Showcases, TheTurretStopsFiringWhenReleasedOverNothing) {
  Open("gun");
  Hover(MiddleDummy());
  HoldMouse();
  // Proves that the turret was firing at all; without this, the zero at the end would also hold
  // for a turret that never shot.
  EXPECT_TRUE(Appears("Blast"));
  MoveMouse({1, 1079});
  ReleaseMouse();
  // Shells already in flight get time to end, so that those counted later could only be new.
  RunSeconds(3);
  // The pointer returns with no button down. A turret that had missed the release in the corner
  // would open fire again here.
  Hover(MiddleDummy());
  RunSeconds(0.2f);
  EXPECT_EQ(FindObjectOfType<MouseTurretDemo>()->shells->ParticleCount(), 0);
}

TEST(Showcases, TheCreatureBurstsAndOverlappingShakesLeaveTheCameraWhereItWas) {
  Open("creature");
  // Taken before the creature bursts, because that burst can shake the camera too, and the shake
  // asked for below then overlaps it.
  const Vec3 rest = Camera::Main()->GetTransform()->Position();
  ASSERT_TRUE(Appears("Piece"));
  EXPECT_TRUE(Appears("Middle dummy ghost"));
  FindObjectOfType<CameraShakeTrigger>()->ShakeCamera();
  RunSeconds(3);
  // Compared exactly: shakes that each took the shaken position for the resting one would leave an
  // offset behind.
  EXPECT_EQ(Camera::Main()->GetTransform()->Position(), rest);
}

TEST(Showcases, TwoCamerasWearTheSharedShakeDownTwiceAsFastAndComeBackToRest) {
  // The two places differ, so a camera that went back to the other's resting place would be
  // noticed.
  const List<Vec3> rests{{0, 1, 0}, {5, 1, 0}};
  List<Ref<Transform>> cameras;
  for (const Vec3& rest : rests) {
    const auto camera = GameObject::Create("Camera")->GetTransform();
    camera->SetLocalPosition(rest);
    camera->GetGameObject()->AddComponent<ShowcaseCameraShake>();
    cameras.Add(camera);
  }
  const auto trigger = GameObject::Create("Trigger")->AddComponent<ShowcaseShakeTrigger>();
  trigger->duration = 1;
  trigger->amount = 0.5f;
  trigger->Shake();
  trigger->amount = 0.2f;
  trigger->Shake();
  // The amount is one static value for all cameras. After 0.5 and then 0.2 it holds 0.2, neither
  // the sum of 0.7 nor the larger of the two.
  EXPECT_FLOAT_EQ(ShowcaseCameraShake::shakeAmount, 0.2f) << "a second shake takes the place of the first";
  RunFrame();
  EXPECT_NE(cameras[0]->LocalPosition(), rests[0]);

  const float start = Time::Now();
  ASSERT_TRUE(RunUntil([] { return ShowcaseCameraShake::shakeAmount == 0; }, 1));
  // Two cameras take 2 a second off the shared amount together, so 0.2 lasts 0.1 seconds. One
  // alone would need 0.2, well outside the tolerance of 0.04, which also covers the frame run
  // before the clock was read.
  EXPECT_NEAR(Time::Now() - start, 0.1f, 0.04f) << "each camera wears the amount of 0.2 down by 1 a second";
  for (int i = 0; i < cameras.Count(); ++i) EXPECT_LT(Distance(cameras[i]->LocalPosition(), rests[i]), 1e-4f);
}

TEST(Showcases, APulseRisesToFullForItsHoldAndFallsBackToNothing) {
  const Ref<MeshRenderer> glare = showcase::Ball(nullptr, 0.25f, Color::kWhite);
  const auto pulse = glare->GetGameObject()->AddComponent<ShaderPulse>();
  RunFrame();
  const Ref<Material> material = glare->GetMaterial();
  pulse->Restart();
  float highest = 0;
  // The frame is run in the loop's step, so opacity is read once before the first frame and then
  // after each one that ends within the tenth of a second.
  for (float until = Time::Now() + 0.1f; Time::Now() < until; RunFrame())
    highest = std::max(highest, material->GetFloat(property::kOpacity));
  EXPECT_GT(highest, 0.3f);
  RunFrames(3);
  EXPECT_LT(material->GetFloat(property::kOpacity), highest) << "past its hold it falls";
  ASSERT_TRUE(RunUntil([&] { return material->GetFloat(property::kOpacity) == 0; }, 2));
  // Written from outside as a probe: a pulse that kept writing its zero would wipe it out within
  // the next three frames.
  material->SetFloat(property::kOpacity, 0.5f);
  RunFrames(3);
  EXPECT_EQ(material->GetFloat(property::kOpacity), 0.5f) << "once at rest it writes nothing more";
}

// The light's track lasts two seconds, but the light goes out at its curve's last key, after one, half way up.
TEST(Showcases, TheCurveEffectsFollowTheirCurvesAndTheLightAndTheScaleEndWithTheCurve) {
  const Ref<GameObject> lamp = GameObject::Create("Lamp");
  const Ref<Light> light = lamp->AddComponent<Light>();
  const Ref<CurveLight> flash = lamp->AddComponent<CurveLight>();
  // Time is divided by the duration before the curve is read, and the result is scaled. After 0.5
  // seconds the curve is read at 0.25, which gives 0.25 * 4 = 1; after 1 second it is read at 0.5,
  // which gives 2.
  flash->track = {.curve = Curve::Linear(0, 0, 1, 1), .valueScale = 4, .duration = 2};
  const Ref<CurveScale> growth = GameObject::Create("Growth")->AddComponent<CurveScale>();
  growth->track.curve = Curve::Linear(0, 1, 1, 3);
  const Ref<CurveMaterial> fade = GameObject::Create("Ghost")->AddComponent<CurveMaterial>();
  const Ref<MeshRenderer> tinted = showcase::Ball(fade->GetTransform(), 0.25f, Color::kWhite);
  const Ref<MeshRenderer> plain = showcase::Ball(fade->GetTransform(), 0.25f, Color::kWhite);
  // One of the two balls under the same effect gets the property, so the other shows what happens
  // to a material without it.
  tinted->sharedMaterials.First()->SetFloat("glow", 0);
  fade->bindings = {{.track = {.curve = Curve::Linear(0, 1, 1, 0)},
                     .propertyName = std::string(property::kColor),
                     .kind = MaterialCurveKind::ColorAlpha},
                    {.track = {.curve = Curve::Linear(0, 0, 1, 2)}, .propertyName = "glow"}};
  RunFrame();
  for (const Ref<ShowcaseEffect> effect : List<Ref<ShowcaseEffect>>{flash, growth, fade}) effect->Play();

  RunSeconds(0.5f);
  EXPECT_NEAR(light->intensity, 1, 0.1f);
  EXPECT_NEAR(growth->GetTransform()->LocalScale().x, 2, 0.1f);
  const Ref<Material> seen = tinted->sharedMaterials.First();
  // Half way, the alpha has gone from 1 to 0.5 and the glow, which runs from 0 to 2, has reached
  // 1.
  EXPECT_NEAR(seen->GetColor(property::kColor).a, 0.5f, 0.05f);
  EXPECT_NEAR(seen->GetFloat("glow"), 1, 0.1f);
  EXPECT_FALSE(plain->sharedMaterials.First()->HasProperty("glow")) << "only a material that has it takes it";

  RunSeconds(0.6f);
  EXPECT_FALSE(flash->playing);
  EXPECT_FALSE(lamp->ActiveSelf()) << "the light is out";
  EXPECT_NEAR(light->intensity, 2, 0.15f);
  EXPECT_FALSE(growth->playing);
  EXPECT_NEAR(growth->GetTransform()->LocalScale().x, 3, 0.1f) << "the scale keeps its last value";
  EXPECT_TRUE(fade->playing) << "a material's curve runs on until it is stopped";
}

TEST(Showcases, ACometFliesStraightToItsTargetOnceAndOneWithNoWayToGoArrivesAtOnce) {
  const auto mover = GameObject::Create("Comet")->AddComponent<ShowcaseLinearMover>();
  // The first vector is where the comet ends and the second where it starts.
  mover->Launch({4, 0, 0}, kZero, kRight, 8);
  // Had this launch been taken, the comet would have left the x axis, and y would no longer be 0.
  mover->Launch({0, 9, 0}, {1, 1, 1}, kUp, 1);
  RunFrame();
  EXPECT_GT(mover->GetTransform()->Position().x, 0);
  EXPECT_EQ(mover->GetTransform()->Position().y, 0) << "a launch in flight changes nothing";
  ASSERT_TRUE(RunUntil([&] { return !mover->IsActive(); }, 1));
  EXPECT_EQ(mover->GetTransform()->Position(), Vec3(4, 0, 0));

  // Start and target coincide, so there is no length to divide by and no direction to follow; one
  // frame has to be enough to finish.
  mover->Launch({2, 2, 2}, {2, 2, 2}, kUp, 1);
  RunFrame();
  EXPECT_FALSE(mover->IsActive());
  EXPECT_EQ(mover->GetTransform()->Position(), Vec3(2, 2, 2));
}

TEST(Showcases, AnArcPeaksHalfWayInAnyDirection) {
  for (const Vec3& end : {Vec3(10, 0, 0), Vec3(0, 0, 10)}) {
    const auto motion = GameObject::Create("Ball")->AddComponent<ProjectileMotion>();
    motion->endPoint = end;
    motion->useArc = true;
    motion->arcHeight = 2;
    motion->Play();
    RunSeconds(0.5f);
    // Half way to (10, 0, 0) the ball must be at (5, 2, 0), and half way to (0, 0, 10) at (0, 2,
    // 5). An arc tied to one axis would fail one of the two.
    EXPECT_LT(Distance(motion->GetTransform()->Position(), end / 2.0f + kUp * 2.0f), 0.01f);
  }
}

TEST(Showcases, TheCatalogueDrivesTheChosenEffectAndKeepsItWhenLit) {
  Open("catalog");
  const auto menu = EffectCatalogMenu::Instance();
  RunSeconds(1);
  Click(menu->categoryList->Find("Fading"));
  RunSeconds(2);
  Click(menu->variantList->Find("Spiral"));
  // Kept across the change of mode below, so the last checks also show that the same material
  // lives on with a new shader and its old keyword.
  const auto material = GameObject::Find("Effects")->GetComponentInChildren<SpriteRenderer>()->GetMaterial();
  EXPECT_EQ(menu->variantList->ChildCount(), 4);
  EXPECT_FLOAT_EQ(material->GetFloat("spiralFade"), 14);
  Click(menu->modeGraphics[1]);
  EXPECT_EQ(material->shader, sprite_shaders::kLitMixed);
  EXPECT_THAT(material->keywords, testing::ElementsAre("ENABLESPIRAL_ON"));
  EXPECT_TRUE(GameObject::Find("Lighting"));
}

TEST(Showcases, TheWalkerBendsAPlantJumpsAndLands) {
  using enum SpriteCharacterController::Motion;
  Open("meadow");
  const auto walker = FindObjectOfType<SpriteCharacterController>();
  const auto plant = FindObjectOfType<ContactBendSprite>()->GetComponent<Renderer>()->GetMaterial();
  // Taken without its sign, since a plant may bend to either side.
  const auto bend = [&] { return std::abs(plant->GetFloat(ContactBendSprite::kBendProperty)); };
  // Held down over many frames, so the walker goes on past the plant; the bend then has to fade
  // while the key is still down.
  Input::FeedKey(Key::D, true);
  EXPECT_TRUE(RunUntil([&] { return bend() > 0.2f; }, 3));
  EXPECT_TRUE(RunUntil([&] { return bend() < 0.01f; }, 3));
  Input::FeedKey(Key::D, false);
  PressKey(Key::Space);
  // Each wait begins where the one before it ended, so the three motions must come in this order.
  for (const auto motion : {Jump, Land, Idle}) EXPECT_TRUE(RunUntil([&] { return walker->motion == motion; }, 3));
}

}  // namespace
}  // namespace pebblor
