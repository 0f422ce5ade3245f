/*
 * Runs short clips on one prop and checks which events fire, in what order, and which state the
 * animator ends in. Each event appends a word to a string in the fixture, so that string records
 * both order and number. Triggers wait for the next frame, so the tests set them first and then
 * run frames of a chosen length, often longer than the 0.1 s clip.
 */
#include "engine/animation/animator.h"

#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

class Animating : public testing::Test {
 protected:
  Animating() {
    animator->AddState("Idle");
    // The events are added as a, b, 0 but lie at 0.05 s, the end and 0 s, so firing them by time
    // spells "0ab".
    animator->AddTriggeredState("Hop", Slide().At(0.05f, Say("a")).AtEnd(Say("b")).At(0, Say("0")), "Idle");
  }

  AnimationClip Slide() { return AnimationClip(0.1f).Position(body, {{0, kZero}, {0.1f, kRight, Ease::Linear}}); }
  Callback<void()> Say(std::string word) {
    return Unowned([this, word] { said += word; });
  }

  Ref<GameObject> object = GameObject::Create("Prop");
  Ref<Transform> body = object->GetTransform();
  Ref<Animator> animator = object->AddComponent<Animator>();
  std::string said;
};

TEST_F(Animating, ATriggerActsAtTheNextUpdateAndALongFrameSkipsNothing) {
  animator->SetTrigger("Hop");
  EXPECT_TRUE(animator->IsInState("Idle"));
  RunFrame(0.3f);
  EXPECT_EQ(said, "0ab");
  EXPECT_EQ(body->LocalPosition(), kRight);
  RunFrames(10);
  EXPECT_EQ(said, "0ab");
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(Animating, AStateGivesWayAsSoonAsItCanAfterQuietFrames) {
  animator->SetTrigger("Hop");
  RunFrame(0.03f);
  RunFrame(0.03f);
  EXPECT_TRUE(animator->IsInState("Hop"));
  // 0.03 + 0.03 + 0.06 = 0.12 s passes the clip's end at 0.1 s, and the way back to Idle is taken
  // within this same frame.
  RunFrame(0.06f);
  EXPECT_EQ(said, "0ab");
  EXPECT_TRUE(animator->IsInState("Idle"));

  // Entered from outside after a quiet while, a state still tries its ways out.
  animator->AddState("Rest", Slide());
  // Awake is never set and reads as false, so this condition holds from the start.
  animator->AddTransition("Rest", "Idle", When::Bool("Awake", false));
  RunFrames(2);
  animator->Play("Rest");
  RunFrame();
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(Animating, ALoopFiresOnEveryPassAtItsSpeedUntilItsConditionFails) {
  animator->AddState("Spin", Slide().Loop().At(0.05f, Say("x"))).speedParameter = "Haste";
  animator->AddTransition(Animator::kAnyState, "Spin", When::Bool("Spinning", true));
  animator->AddTransition("Spin", "Idle", When::Bool("Spinning", false));
  animator->SetBool("Spinning", true);
  animator->SetFloat("Haste", 2);
  RunFrame(0.1f);
  RunFrame(0.11f);
  // 0.21 s at speed 2 is 0.42 s of clip: it passes 0.05, 0.15, 0.25 and 0.35, and ends 0.02 s into
  // the fifth pass, a fifth of the way.
  EXPECT_EQ(said, "xxxx");
  EXPECT_NEAR(body->LocalPosition().x, 0.2f, 1e-3f);

  animator->SetBool("Spinning", false);
  RunFrames(1);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(Animating, PlayingFromATimeSkipsEarlierEvents) {
  animator->Play("Hop", 1);
  EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 0.1f);
  RunFrames(2);
  EXPECT_EQ(said, "b");
  EXPECT_EQ(body->LocalPosition(), kRight);
}

TEST_F(Animating, AnEventThatSwitchesTheObjectOffEndsTheClipAndResetsTheAnimator) {
  animator->AddTriggeredState("Leave",
                              Slide().At(0.02f, {object, [this] { object->SetActive(false); }}).AtEnd(Say("no")));
  animator->SetTrigger("Leave");
  animator->SetInteger("Count", 3);
  // The frame is long enough to reach "no" at the clip's end, but switching off at 0.02 s drops
  // the rest.
  RunFrame(0.3f);
  object->SetActive(true);
  RunFrames(10);
  EXPECT_EQ(said, "");
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_EQ(animator->GetInteger("Count"), 0);
}

TEST_F(Animating, APauseHoldsItUnlessItIsUnscaled) {
  Time::SetScale(0);
  animator->SetTrigger("Hop");
  // Even with no time passing, the trigger acts and the event at 0 fires; the later ones wait.
  RunSeconds(1);
  EXPECT_EQ(said, "0");
  animator->unscaledTime = true;
  RunSeconds(1);
  EXPECT_EQ(said, "0ab");
}

}  // namespace
}  // namespace pebblor
