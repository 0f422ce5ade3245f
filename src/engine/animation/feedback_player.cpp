#include "engine/animation/feedback_player.h"

#include "engine/scene/transform.h"

namespace pebblor {
namespace {

/// Scale punches swing back past their rest less far than the tweens' default.
constexpr float kPunchElasticity = 0.4f;

}  // namespace

void FeedbackPlayer::AddTween(Callback<Ref<Tween>()> make, float delay) { steps.Add({.delay = delay, .make = make}); }

void FeedbackPlayer::AddCall(Callback<void()> call, float delay) { steps.Add({.delay = delay, .call = call}); }

void FeedbackPlayer::AddPunchScale(Ref<Transform> target, float amount, float duration, float delay) {
  AddTween(Unowned([=] {
             return Tweens::PunchScale(target, Vec3(amount), {.duration = duration, .elasticity = kPunchElasticity});
           }),
           delay);
}

void FeedbackPlayer::AddPunchRotation(Ref<Transform> target, float degrees, float duration, float delay) {
  AddTween(Unowned([=] { return Tweens::PunchRotation(target, kForward * degrees, {.duration = duration}); }), delay);
}

void FeedbackPlayer::AddReset(Callback<void()> restore) { restores.Add(restore); }

void FeedbackPlayer::Play() {
  Stop();
  repeatsLeft = repeats;
  PlayOnce();
}

void FeedbackPlayer::Stop() {
  if (const Ref<Sequence> stopped = std::exchange(sequence, nullptr)) stopped->Kill(/*complete=*/true);
}

void FeedbackPlayer::Reset() {
  Stop();
  for (const auto& restore : restores) restore();
}

bool FeedbackPlayer::IsPlaying() const { return sequence && sequence->IsActive(); }

void FeedbackPlayer::OnEnable() {
  if (playOnEnable) Play();
}

void FeedbackPlayer::OnDisable() { Stop(); }

void FeedbackPlayer::PlayOnce() {
  const Ref<Sequence> round = Tweens::NewSequence();
  round->SetTarget(this)->SetUnscaled(unscaledTime);
  for (const Step& step : steps) {
    round->Insert(step.delay, step.make());
    if (step.delay > 0) round->InsertCallback(step.delay, step.call);
  }
  // A callback, unlike a completion handler, is skipped by Stop.
  round->AppendCallback({this, &FeedbackPlayer::OnPlayedOnce});
  sequence = round;
  // A call without delay is made as the player plays, and not at the tweens' step, which may come later in the frame
  // than what waits for the call.
  for (const Step& step : steps) {
    if (step.delay <= 0) step.call();
  }
}

void FeedbackPlayer::OnPlayedOnce() {
  sequence = nullptr;
  if (repeatsLeft == 0) return completed.Raise();
  if (repeatsLeft > 0) --repeatsLeft;
  PlayOnce();
}

}  // namespace pebblor
