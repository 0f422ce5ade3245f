/*
 * Checks the camera rig and a few small visual components by triggering an effect, running frames
 * and reading the resulting state. The rig's tests share a fixture with the built rig and two
 * managers held inactive, so that nothing else moves the camera or begins a run. The other tests
 * build a single object with the component they need and watch it at times just before and after a
 * change is due.
 */
#include "runlogic/presentation/camera/camera_rig.h"

#include "engine/animation/feedback_player.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/render_pipeline.h"
#include "engine/graphics/screen.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/platform/display_settings.h"
#include "runlogic/presentation/effects/effect_helpers.h"
#include "runlogic/presentation/effects/feedback_loop.h"
#include "runlogic/run/run_manager.h"
#include "scenes/world/stage_set.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

class CameraRigTest : public testing::Test {
 protected:
  CameraRigTest() {
    // The rig only reports to these two. Started, they would apply settings and begin a run.
    DisplaySettings::Instance()->SetEnabled(false);
    RunManager::Instance()->SetEnabled(false);
    RunFrame();
  }

  // The member is initialized before the constructor's body runs, so the rig exists before the
  // managers are disabled. No frame may run in between, or the managers would start.
  const Ref<CameraRig> rig = BuildCameraRig();
};

TEST_F(CameraRigTest, KeepsThePictureAtSixteenToNine) {
  // At 1024 x 768 a 16:9 picture is 576 high, which is 0.75 of the screen and leaves 0.125 above
  // and below. At 2560 x 1080 it is 1920 wide, with the same shares at the sides.
  const std::pair<Resolution, Rect> cases[] = {
      {{1024, 768}, {0, 0.125f, 1, 0.75f}}, {{2560, 1080}, {0.125f, 0, 0.75f, 1}}, {{1280, 720}, {0, 0, 1, 1}}};
  for (const auto& [size, viewport] : cases) {
    Screen::ReportSize(size.width, size.height);
    RunFrame();
    EXPECT_LT(Distance(rig->camera->rect.Min(), viewport.Min()) + Distance(rig->camera->rect.Max(), viewport.Max()),
              1e-4f);
  }
}

TEST_F(CameraRigTest, BlursAfterTheDelayAndSwitchesOffOnceClear) {
  const Ref<DepthOfField> blur = rig->volume->depthOfField;
  rig->PlayPostEffect(static_cast<PostEffectPreset>(7));
  EXPECT_FALSE(blur->active);
  rig->PlayPostEffect(PostEffectPreset::SlowBlur);
  // At 0.4 seconds the effect is on but the focus still rests at 3, as the delay is not over; at
  // 1.6 it has arrived at 1.
  RunSeconds(0.4f);
  EXPECT_TRUE(blur->active);
  EXPECT_EQ(blur->focusDistance, 3);
  RunSeconds(1.2f);
  EXPECT_FLOAT_EQ(blur->focusDistance, 1);
  rig->PlayPostEffect(PostEffectPreset::Clear);
  // Clearing takes time as well: the effect must stay active at 0.7 seconds and be off at 0.9.
  RunSeconds(0.7f);
  EXPECT_TRUE(blur->active);
  RunSeconds(0.2f);
  EXPECT_FALSE(blur->active);
}

TEST_F(CameraRigTest, ShakesOnlyWhenAllowedAndComesToRest) {
  rig->Shake(0.1f, 0.03f);
  EXPECT_NE(rig->shakeTransform->LocalPosition(), kZero);
  RunSeconds(0.2f);
  EXPECT_EQ(rig->shakeTransform->LocalPosition(), kZero);

  // This shake would last five seconds, so it is still running when the setting goes off. The rest
  // position two frames later shows that it was cut short.
  rig->Shake(5, 0.03f);
  DisplaySettings::Instance()->screenShakeEnabled = false;
  rig->Shake(5, 0.03f);
  RunFrames(2);
  EXPECT_EQ(rig->shakeTransform->LocalPosition(), kZero);
}

TEST_F(CameraRigTest, AShakeEndsQuietlyWithItsScene) {
  // There is nothing to compare: the test holds if the frames after the destruction run without an
  // error.
  rig->Shake(1, 0.03f);
  Destroy(rig->GetGameObject());
  RunFrames(3);
}

TEST(SmallVisuals, AGlowIsDarkForHalfOfItsSwing) {
  const auto renderer = MeshRenderer::Create("Lamp", nullptr, nullptr, Material::Lit(Color::kWhite));
  renderer->GetMaterial()->SetColor(property::kEmission, {1, 0.5f, 0});
  const auto glow = renderer->GetGameObject()->AddComponent<GlowPulse>();
  glow->Setup();
  // Both times fit a wave of 3 * sin(5 * clock), which is 3 at pi/10 and -3 at 3 * pi/10. The
  // first gives (1, 0.5, 0) times 3; in the second the colour channels stop at 0, while alpha
  // keeps the negative value.
  for (const auto& [clock, colour] : {std::pair(kPi / 10, Color(3, 1.5f, 0, 3)), {3 * kPi / 10, Color(0, 0, 0, -3)}}) {
    GameManager::Instance()->playClock = clock;
    glow->Pulse();
    EXPECT_EQ(renderer->GetMaterial()->GetColor(property::kEmission), colour);
  }
}

TEST(SmallVisuals, AFlourishLoopsOnlyInItsModeAndPlaysOnceMoreAsItEnds) {
  const auto object = GameObject::Create("Die body");
  const auto loop = object->AddComponent<FeedbackLoop>();
  loop->player = object->AddComponent<FeedbackPlayer>();
  loop->player->AddPunchScale(object->GetTransform(), 0.2f, 0.3f);
  int plays = 0;
  // Counts the plays, since the punch itself leaves nothing to count.
  loop->player->AddCall(Unowned([&plays] { ++plays; }));
  loop->Begin(0);
  RunSeconds(1);
  EXPECT_EQ(plays, 0);
  loop->Begin(FeedbackLoop::kLoopMode);
  RunSeconds(1);
  EXPECT_GE(plays, 3) << "it repeats while the mode is on";
  loop->End(2);
  const int beforeEnd = plays;
  RunSeconds(1);
  EXPECT_GT(plays, beforeEnd) << "another mode does not end it";
  const int atEnd = plays;
  loop->End(FeedbackLoop::kLoopMode);
  // Two seconds would hold several more rounds if the loop were still on, so one extra play means
  // that it has ended.
  RunSeconds(2);
  EXPECT_EQ(plays, atEnd + 1) << "it plays once more, and rests";
  EXPECT_FALSE(loop->player->IsPlaying());
}

TEST(SmallVisuals, AParticleHolderGoesWithItsLastParticle) {
  const auto object = GameObject::Create("Puff");
  const auto particles = object->AddComponent<ParticleAutoDestroy>()->particles =
      object->AddComponent<ParticleSystem>();
  particles->settings = {.burst = 3, .lifetime = 0.5f};
  particles->Play();
  // With a lifetime of 0.5 seconds the burst is alive at 0.4 and over at 0.7, when the object must
  // be gone.
  RunSeconds(0.4f);
  EXPECT_TRUE(object);
  RunSeconds(0.3f);
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace pebblor
