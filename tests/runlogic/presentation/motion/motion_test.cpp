/*
 * Tests motion components on one prop: a relay that reports the end of an animation to a callback,
 * and idle effects that move a pose or a colour along a shared wave. For the effects the fixture
 * holds the game's clock at a chosen point and runs a single frame. Switching the object off
 * afterwards shows the values to which they return.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/presentation/motion/color_pulse.h"
#include "runlogic/presentation/motion/graphic_tint.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

class Motion : public testing::Test {
 protected:
  /// Runs a frame with the shared wave at 1 or -1.
  static void RunAtWave(float wave) {
    // Disabled, the manager does not advance the clock, so the value set next holds throughout the
    // frame.
    GameManager::Instance()->SetEnabled(false);
    // Inverts sin(clock * speed): for a wave of 1 the clock is pi/2 divided by the speed.
    GameManager::Instance()->playClock = std::asin(wave) / IdleMotion::kDefaultSpeed;
    RunFrame();
  }

  Ref<GameObject> object = GameObject::Create<RectTransform>("Prop");
  Ref<Transform> body = object->GetTransform();
};

TEST_F(Motion, TheRelayRunsItsLatestCallbackOnceWhenTheClipEndsOrAtOnceWhenIdle) {
  const auto relay = object->AddComponent<AnimatorCallbackRelay>();
  relay->animator = object->AddComponent<Animator>();
  relay->animator->AddState(AnimatorCallbackRelay::kIdleState);
  relay->animator->AddState("Open",
                            AnimationClip(0.1f).Loop().AtEnd({relay, &AnimatorCallbackRelay::OnAnimationFinished}));
  std::string said;

  relay->SetCallback(Unowned([&] { said += "idle "; }), /*checkNow=*/true);
  relay->animator->Play("Open");
  // Runs at once because the named state is the one now playing. The next callback gives no name
  // and has to wait, as the animator is not idle, and the one after it takes its place before the
  // clip ends.
  relay->SetCallback(Unowned([&] { said += "named "; }), /*checkNow=*/true, "Open");
  relay->SetCallback(Unowned([&] { said += "replaced "; }), /*checkNow=*/true);
  relay->SetCallback(Unowned([&] { said += "ended"; }));
  EXPECT_EQ(said, "idle named ");
  // The clip loops every 0.1 seconds and so ends many times here, yet the callback speaks once.
  RunSeconds(1);
  EXPECT_EQ(said, "idle named ended");
}

TEST_F(Motion, ACallbackThatTheRelaysCallbackSetsWaitsForTheNextClip) {
  const auto relay = object->AddComponent<AnimatorCallbackRelay>();
  relay->animator = object->AddComponent<Animator>();
  relay->animator->AddState("Opening",
                            AnimationClip(0.1f).Loop().AtEnd({relay, &AnimatorCallbackRelay::OnAnimationFinished}));
  relay->animator->Play("Opening");
  int ends = 0;
  relay->SetCallback(Unowned([&] {
    ++ends;
    // "Open" is merely the beginning of the current state's name, "Opening". A match by prefix
    // would run this callback at once and make the count 2 too early.
    relay->SetCallback(Unowned([&] { ++ends; }), /*checkNow=*/true, "Open");
  }));
  RunSeconds(0.15f);
  EXPECT_EQ(ends, 1);
  RunSeconds(0.1f);
  EXPECT_EQ(ends, 2);
  RunSeconds(0.5f);
  EXPECT_EQ(ends, 2) << "each callback runs once";
}

TEST_F(Motion, PosesFollowTheWaveAndComeBackToRest) {
  body->SetLocalPosition({0, 5, 0});
  const auto bob = object->AddComponent<PositionBob>();
  bob->vertical = bob->negativeDirection = true;
  object->AddComponent<RotationSway>();
  object->AddComponent<ScalePulse>();

  RunAtWave(1);
  // The rest height is 5, and a wave of 1 in the negative direction takes it to 5 - 1 = 4.
  EXPECT_FLOAT_EQ(body->LocalPosition().y, 4);
  EXPECT_NEAR(body->LocalEulerAngles().z, 10, 0.001f);
  EXPECT_FLOAT_EQ(body->LocalScale().x, 1.1f);
  RunAtWave(-1);
  // Without the signed wave a trough counts as 0.01, not as -1: 5 - 0.01 = 4.99.
  EXPECT_FLOAT_EQ(body->LocalPosition().y, 4.99f);
  bob->signedWave = bob->absolute = true;
  RunAtWave(-1);
  // Signed, the wave of -1 is turned to 1 by the negative direction, and the absolute mode leaves
  // out the rest height of 5.
  EXPECT_FLOAT_EQ(body->LocalPosition().y, 1);

  object->SetActive(false);
  EXPECT_EQ(body->LocalPosition(), Vec3(0, 5, 0));
  EXPECT_EQ(body->LocalRotation(), kIdentity);
  EXPECT_EQ(body->LocalScale(), kOne);
}

TEST_F(Motion, ColoursPulseAndTintsCompound) {
  const auto image = object->AddComponent<Image>();
  const auto sprite = object->AddComponent<SpriteRenderer>();
  sprite->SetMaterial(Material::Unlit(Color::kRed));
  object->AddComponent<GraphicPulse>();
  object->AddComponent<SpritePulse>();
  object->AddComponent<MaterialColorPulse>();
  const auto tint = object->AddComponent<GraphicTint>();
  tint->graphics.Add(image);
  tint->SetTint(Color::kGray);
  // Tints multiply: two of 0.5 leave 0.25 of each colour channel, and alpha is left to the pulse.
  tint->SetTint(Color::kGray);

  RunAtWave(-1);
  EXPECT_EQ(image->color, Color(0.25f, 0.25f, 0.25f, 0.05f));
  EXPECT_EQ(sprite->GetMaterial()->MainColor(), Color::kRed * 0.1f);
  object->SetActive(false);
  // The resting alphas differ: the image comes back to 1, the sprite to 0.
  EXPECT_EQ(image->color.a, 1);
  EXPECT_EQ(sprite->color.a, 0);
}

}  // namespace
}  // namespace pebblor
