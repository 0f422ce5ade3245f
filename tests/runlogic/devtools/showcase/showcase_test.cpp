#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "runlogic/devtools/showcase/demos/beam_demos.h"
#include "runlogic/devtools/showcase/demos/dash_strike.h"
#include "runlogic/devtools/showcase/demos/gun_demos.h"
#include "runlogic/devtools/showcase/effects/motion_effects.h"
#include "runlogic/devtools/showcase/effects/spawners.h"
#include "runlogic/devtools/showcase/launchers/launchers.h"
#include "runlogic/devtools/showcase/sprites/menu_widgets.h"
#include "runlogic/devtools/showcase/sprites/sprite_actors.h"
#include "scenes/showcase/showcase_scenes.h"
#include "support/engine_test.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

void Open(std::string_view name) {
  RegisterShowcaseScenes();
  Scenes::Load("showcase-" + std::string(name));
  RunFrames(3);
}

Ref<GameObject> MiddleDummy() { return GameObject::Find("Middle dummy"); }

bool Appears(std::string_view name) {
  return RunUntil([&] { return static_cast<bool>(GameObject::Find(name)); }, 8);
}

TEST(Showcases, EveryEntryOfEveryLauncherFires) {
  for (const auto& [scene, next] :
       {std::pair{"turret", Key::E}, {"launcher", Key::D}, {"cycler", Key::E}, {"spawner", Key::D}}) {
    Open(scene);
    const auto selector = FindObjectOfType<EffectSelector>();
    do {
      SCOPED_TRACE(testing::Message() << scene << " " << selector->index);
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
  turret->entries[0].force = {20000, 20000};
  turret->muzzle->Translate(kRight * 2.0f);
  turret->entries[0].flash = MakePrefab("Flash", [](Ref<Transform>) { return GameObject::Create("Flash"); });
  turret->Fire();
  ASSERT_TRUE(Appears("Blast"));
  EXPECT_NEAR(GameObject::Find("Blast")->GetTransform()->Position().z, 6.8f, 0.01f);
}

TEST(Showcases, EveryAttackIsCastAtTheDummy) {
  Open("cast");
  const auto aim = FindObjectOfType<AimAndFireController>();
  for (const auto& attack : aim->player->definitions) {
    aim->effectName = attack.effectName;
    Hover(MiddleDummy());
    HoldMouse(MouseButton::Right);
    Click(MiddleDummy());
    ReleaseMouse(MouseButton::Right);
    ASSERT_TRUE(Appears(attack.effectName));
    EXPECT_TRUE(GameObject::Find(attack.effectName)->GetComponent<ITargetedEffect>()->target ==
                MiddleDummy()->GetTransform());
    RunSeconds(5);
  }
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
  volley->targetPoint = firedAt + kRight * 5.0f;
  RunSeconds(0.7f);
  const auto beams = FindObjectsOfType<LineRenderer>();
  EXPECT_GE(beams.Count(), 2);
  for (const auto& beam : beams) EXPECT_LT(Distance(beam->positions.Last(), firedAt), 0.01f);
}

TEST(Showcases, ADashLeavesAGhostAndItsOverlayGoesAgain) {
  Open("dash");
  const auto dash = FindObjectOfType<DashStrike>();
  const auto body = dash->GetComponentInChildren<MeshRenderer>();
  const Vec3 start = dash->GetTransform()->Position();
  Click(MiddleDummy());
  EXPECT_NEAR(Distance(dash->GetTransform()->Position(), start), dash->distance, 0.01f);
  EXPECT_TRUE(GameObject::Find("Dasher ghost"));
  EXPECT_EQ(body->sharedMaterials.Count(), 2);
  RunSeconds(1);
  EXPECT_FALSE(GameObject::Find("Dasher ghost"));
  EXPECT_EQ(body->sharedMaterials.Count(), 1);
}

TEST(Showcases, TheTurretStopsFiringWhenReleasedOverNothing) {
  Open("gun");
  Hover(MiddleDummy());
  HoldMouse();
  EXPECT_TRUE(Appears("Blast"));
  MoveMouse({1, 1079});
  ReleaseMouse();
  RunSeconds(3);
  Hover(MiddleDummy());
  RunSeconds(0.2f);
  EXPECT_EQ(FindObjectOfType<MouseTurretDemo>()->shells->ParticleCount(), 0);
}

TEST(Showcases, TheCreatureBurstsAndOverlappingShakesLeaveTheCameraWhereItWas) {
  Open("creature");
  const Vec3 rest = Camera::Main()->GetTransform()->Position();
  ASSERT_TRUE(Appears("Piece"));
  EXPECT_TRUE(Appears("Middle dummy ghost"));
  FindObjectOfType<CameraShakeTrigger>()->ShakeCamera();
  RunSeconds(3);
  EXPECT_EQ(Camera::Main()->GetTransform()->Position(), rest);
}

TEST(Showcases, AnArcPeaksHalfWayInAnyDirection) {
  for (const Vec3& end : {Vec3(10, 0, 0), Vec3(0, 0, 10)}) {
    const auto motion = GameObject::Create("Ball")->AddComponent<ProjectileMotion>();
    motion->endPoint = end;
    motion->useArc = true;
    motion->arcHeight = 2;
    motion->Play();
    RunSeconds(0.5f);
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
  const auto bend = [&] { return std::abs(plant->GetFloat(ContactBendSprite::kBendProperty)); };
  Input::FeedKey(Key::D, true);
  EXPECT_TRUE(RunUntil([&] { return bend() > 0.2f; }, 3));
  EXPECT_TRUE(RunUntil([&] { return bend() < 0.01f; }, 3));
  Input::FeedKey(Key::D, false);
  PressKey(Key::Space);
  for (const auto motion : {Jump, Land, Idle}) EXPECT_TRUE(RunUntil([&] { return walker->motion == motion; }, 3));
}

}  // namespace
}  // namespace pebblor
