/*
 * Moves, turns, scales and shakes one body through tweens, sequences and feedback players, and
 * checks where it stands after a counted number of frames. A plain frame lasts a sixtieth of a
 * second, so 30 frames are half a second and the expected positions follow by arithmetic.
 * Callbacks append words to a string in the fixture, which shows their order and that none ran
 * twice or after a kill.
 */
#include "engine/animation/feedback_player.h"
#include "engine/animation/tweens.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

constexpr float kClose = 1e-3f;

class Tweening : public testing::Test {
 protected:
  Callback<void()> Say(std::string word) {
    return Unowned([this, word] { said += word; });
  }
  // Linear, so that a position can be worked out from the share of the time that has passed.
  Ref<Tween> MoveTo(float x, float seconds) { return Tweens::Move(body, kRight * x, seconds)->SetEase(Ease::Linear); }
  float X() const { return body->Position().x; }

  Ref<Transform> body = GameObject::Create("Body")->GetTransform();
  std::string said;
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
  for (const Ease ease : EnumValues<Ease>()) {
    for (int i = 0; i < 1000; ++i) {
      // Neighbouring samples lie a thousandth apart, so a step of 0.05 or more would mean a jump;
      // steep but continuous curves stay below it.
      ASSERT_NEAR(EvaluateEase(ease, i / 1000.0f), EvaluateEase(ease, (i + 1) / 1000.0f), 0.05f) << EnumName(ease);
    }
  }
  // 0.75 at half time is what a quadratic ease-out gives: 1 - 0.5 * 0.5.
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::Default, 0.5f), 0.75f);
  EXPECT_NEAR(EvaluateEase(static_cast<Ease>(20), 0.6f), 0.2f, kClose);
}

TEST_F(Tweening, ATweenStartsAfterItsDelayFromWhereTheObjectIsThen) {
  MoveTo(10, 1)->SetDelay(0.5f)->OnComplete(Say("a"))->OnComplete(Say("b"));
  RunFrames(10);
  body->SetPosition(kRight * 6.0f);
  RunFrames(50);
  // The delay takes 30 of the 60 frames so far, leaving half of the move: from 6, not 0, half way
  // to 10 is 8. The start is read when the delay ends.
  EXPECT_NEAR(X(), 8, kClose);
  RunFrames(30);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(said, "ab");
}

TEST_F(Tweening, ASequenceKeepsItsOrderThroughOneLongFrame) {
  const auto inner = Tweens::NewSequence()->AppendCallback(Say("c"))->Append(MoveTo(3, 0.05f));
  const auto sequence = Tweens::NewSequence();
  sequence->Append(MoveTo(1, 0.1f)->OnComplete(Say("b")))->Join(Tweens::Scale(body, 2, 0.02f))->Append(inner);
  // Even inside one long frame, a callback must find the pose of its own moment: at 0.05 s of the
  // 0.1 s move, x is 0.5.
  sequence->InsertCallback(0.05f, Unowned([&] { said += std::abs(X() - 0.5f) < kClose ? "a" : "?"; }));
  sequence->AppendInterval(0.05f)->AppendCallback(Say("d"))->OnComplete(Say("e"))->Pause();
  // 0.1 s for the first move, 0.05 s for the inner sequence and 0.05 s of interval; the joined
  // scaling runs beside the move and adds nothing.
  EXPECT_NEAR(sequence->Duration(), 0.2f, kClose);

  RunFrames(30);
  EXPECT_EQ(said, "");
  sequence->Play();
  RunFrame(0.3f);
  EXPECT_EQ(said, "abcde");
  EXPECT_EQ(X(), 3);
}

TEST_F(Tweening, LoopsRestartOrComeBack) {
  const auto twice = Tweens::NewSequence()->Append(MoveTo(1, 0.5f))->AppendCallback(Say("x"))->SetLoops(2);
  RunFrames(45);
  // 45 frames are 0.75 s: one whole pass and half of the second, which began again from 0.
  EXPECT_NEAR(X(), 0.5f, kClose);
  RunFrames(15);
  EXPECT_EQ(said, "xx");
  EXPECT_TRUE(twice->IsComplete());

  Tweens::NewSequence()->Append(MoveTo(2, 0.5f))->SetLoops(Tween::kForever, LoopType::Yoyo);
  RunFrames(5 * 60 + 54);
  // 354 frames are 5.9 s: eleven passes of 0.5 s and 0.4 s of the twelfth, which runs backwards.
  // Four fifths of the way from 2 to 1 is 1.2.
  EXPECT_NEAR(X(), 1.2f, kClose);
  Destroy(body->GetGameObject());
  RunFrames(10);
  // A sequence that loops forever must not outlive its only target, or it would stay in the list
  // for good.
  EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(Tweening, KillingCompletesOnlyOnRequestAndOnlyOnce) {
  MoveTo(1, 1)->OnComplete(Say("lost"))->Kill();
  const auto tween = MoveTo(2, 1)->OnComplete(Say("done"));
  // The count is 1 because the tween killed above no longer belongs to the body.
  EXPECT_EQ(Tweens::Kill(body, /*complete=*/true), 1);
  tween->Kill(/*complete=*/true);
  RunSeconds(2);
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(said, "done");
}

TEST_F(Tweening, ACallbackMayKillItsOwnSequenceOrThrow) {
  ExpectError("oops");
  const auto sequence = Tweens::NewSequence();
  sequence->AppendCallback([] { throw Error("oops"); })->AppendCallback(Say("a"));
  // The kill comes from within the sequence's own step, and must stop both the next callback and
  // the completion. The throw before it costs only its own callback.
  sequence->AppendCallback(Unowned([sequence] { sequence->Kill(); }))->AppendCallback(Say("never"));
  sequence->OnComplete(Say("never"));
  RunFrames(2);
  EXPECT_EQ(said, "a");
}

TEST_F(Tweening, ADestroyedTargetEndsItsTweenButNotTheSequence) {
  Tweens::NewSequence()->Append(MoveTo(1, 1)->OnComplete(Say("never")))->AppendCallback(Say("after"));
  RunFrames(5);
  Destroy(body->GetGameObject());
  // 5 and 60 frames outlast the move's second, so "after" is due whether or not the ended move
  // still takes up its time.
  RunSeconds(1);
  EXPECT_EQ(said, "after");
}

TEST_F(Tweening, OnlyUnscaledTweensRunDuringAPause) {
  Time::SetScale(0);
  Tweens::DelayedCall(0.1f, Say("scaled"));
  Tweens::DelayedCall(0.1f, Say("unscaled"))->SetUnscaled();
  RunSeconds(1);
  EXPECT_EQ(said, "unscaled");
}

TEST_F(Tweening, JumpsTurnsAndPathsPassThroughTheRightMiddle) {
  body->SetEulerAngles({0, 350, 0});
  Tweens::Jump(body, {2, 0, 0}, -3, 1, 1);
  Tweens::Rotate(body, Vec3(0, 10, 0), 1)->SetEase(Ease::Linear);
  RunFrames(30);
  // Half way through the jump, x is half of 2 and the height is the full jump power of -3.
  EXPECT_LT(Distance(body->Position(), Vec3(1, -3, 0)), kClose);
  // From 350 to 10 degrees the short way leads through 0, so half way the body is unturned.
  EXPECT_LT(Angle(body->Rotation(), kIdentity), 0.01f);
  RunFrames(30);

  Tweens::Path(body, {{3, 5, 0}, {4, 0, 0}}, 1)->SetEase(Ease::Linear);
  // As a target, 360 degrees would equal no turn at all; added about the local axis it is a full
  // one, upside down at half time.
  Tweens::Rotate(body, Vec3(360, 0, 0), 1, RotateMode::LocalAxisAdd)->SetEase(Ease::Linear);
  RunFrames(30);
  EXPECT_LT(Distance(body->Position(), Vec3(3, 5, 0)), 0.01f);
  EXPECT_LT(Distance(body->Up(), kDown), kClose);
}

TEST_F(Tweening, OverlappingShakesLeaveNoTraceInThePoseOrInTheGamesDraws) {
  const RandomGenerator before = Random::State();
  MoveTo(1, 0.3f);
  Tweens::ShakePosition(body, {.duration = 1, .strength = 5});
  RunFrames(25);
  const auto killed = Tweens::ShakePosition(body, {.duration = 1, .strength = 5});
  RunFrames(7);
  // The move ended after 18 frames, so the distance from its target comes from the shakes alone.
  EXPECT_GT(Distance(body->Position(), kRight), 0.1f);
  killed->Kill();
  RunSeconds(1);
  EXPECT_EQ(body->Position(), kRight);
  // Shakes must take their randomness from elsewhere: drawing from the game's generator would
  // change what a seeded run does next.
  EXPECT_TRUE(Random::State() == before);
}

TEST_F(Tweening, AFeedbackRepeatsAndAStopPutsItAtRest) {
  const auto player = body->GetGameObject()->AddComponent<FeedbackPlayer>();
  player->AddPunchScale(body, 1, 0.2f);
  player->AddCall(Say("x"), 0.1f);
  player->completed.Add(Say("!"));
  player->repeats = 1;

  player->Play();
  RunFrames(3);
  EXPECT_GT(body->LocalScale().x, 1);
  // Stopped after 0.05 s, before the call at 0.1 s, so this first play adds neither "x" nor "!".
  player->Stop();
  EXPECT_EQ(body->LocalScale(), kOne);
  player->Play();
  RunSeconds(1);
  // One repeat means two passes, and completion is reported once, after the last.
  EXPECT_EQ(said, "xx!");
}

TEST_F(Tweening, AFeedbacksCallWithoutDelayIsMadeAsItPlays) {
  const auto player = body->GetGameObject()->AddComponent<FeedbackPlayer>();
  player->AddCall(Say("now"));
  player->AddCall(Say(" later"), 0.1f);
  player->Play();
  EXPECT_EQ(said, "now") << "what waits for the call hears it in the same step";
  RunSeconds(1);
  EXPECT_EQ(said, "now later");
}

}  // namespace
}  // namespace pebblor
