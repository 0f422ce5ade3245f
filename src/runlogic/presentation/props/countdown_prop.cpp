/*
 * Runs a one-second clock in a coroutine and picks its look and sound from the time left. Begin
 * stores the request, shows the first count and starts the coroutine, which refreshes the display
 * on each tick. At zero the stored callback runs at once if the action queue is not busy;
 * otherwise a flag leaves it to OnQueueIdle, which is reached only after Subscribe.
 */
#include "runlogic/presentation/props/countdown_prop.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text_label.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"

namespace pebblor {
namespace {

constexpr float kCalmVolume = 0.5f;
constexpr float kHalfVolume = 0.75f;

void PlayClip(std::string_view name, float volume) {
  AudioManager::Instance()->PlaySound(AudioChannel::Effects, AssetLibrary::Instance()->GetRandomSound(name), volume);
}

}  // namespace

void CountdownDisplay::ShowCount(int seconds, Color colour) {
  label->SetText(ToText(seconds));
  label->color = colour;
}

void CountdownProp::Subscribe() {
  if (EncounterController::HasInstance()) {
    EncounterController::Instance()->encounterFinished.Add({this, &CountdownProp::OnEncounterFinished});
  }
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->SubscribeIdle({this, &CountdownProp::OnQueueIdle});
}

void CountdownProp::Unsubscribe() {
  // Each source is looked up on its own, so that a missing one does not keep the other from being
  // unhooked.
  if (EncounterController::HasInstance()) {
    EncounterController::Instance()->encounterFinished.Remove({this, &CountdownProp::OnEncounterFinished});
  }
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->UnsubscribeIdle({this, &CountdownProp::OnQueueIdle});
}

void CountdownProp::StopAndDestroy() {
  Unsubscribe();
  // The clock must not tick on once the prop has gone.
  CoroutineScheduler::Kill(ticking);
  Destroy(GetGameObject());
}

CoroutineHandle CountdownProp::Begin(const CountdownRequest& newRequest) {
  request = newRequest;
  remaining = request.seconds;
  Refresh();
  animator->speed = 1;
  // The tag lets StopAll find the clock among all countdowns; the handle lets StopAndDestroy kill
  // this one alone.
  ticking = CoroutineScheduler::RunCoroutineTagged(Count(), kCountdownTag);
  return ticking;
}

int CountdownProp::StopAll() { return CoroutineScheduler::KillTagged(kCountdownTag); }

FloatCoroutine CountdownProp::Count() {
  while (true) {
    co_yield CoroutineScheduler::WaitForSeconds(1.0f);
    // The test for zero follows the decrement, so a request of 3 seconds shows 2, 1 and 0 and then
    // expires. The count must start at 1 or more to meet zero.
    --remaining;
    Refresh();
    if (remaining == 0) {
      Expire();
      co_return;
    }
  }
}

void CountdownProp::OnQueueIdle() {
  if (!expiredPending) return;
  expiredPending = false;
  const Callback<void()> expired = request.onExpired;
  // Emptied before the call, so that a callback which begins a new countdown keeps the request it
  // has just stored.
  request.onExpired = {};
  expired();
}

void CountdownProp::Refresh() {
  const auto palette = GameUtils::GetColorPalette();
  Color colour = palette->countdownCalmColour;
  std::string_view clip = kCountdownCalmSound;
  float volume = kCalmVolume;
  // The urgent stage is tested first and so wins over the half stage. A request of 30 is calm down
  // to 16, half from 15 to 11 and urgent from 10; one of 21 or less never shows the half stage.
  if (remaining <= kUrgentSeconds) {
    animator->speed = kUrgentSpeed;
    colour = palette->countdownUrgentColour;
    clip = kCountdownUrgentSound;
    volume = 1;
  } else if (remaining <= request.seconds / 2) {
    animator->speed = kHalfSpeed;
    colour = palette->countdownHalfColour;
    clip = kCountdownHalfSound;
    volume = kHalfVolume;
  }
  PlayClip(clip, volume);
  display->ShowCount(remaining, colour);
}

void CountdownProp::Expire() {
  expiredPending = true;
  if (!ActionQueue::Instance()->IsBusy()) {
    const Callback<void()> expired = request.onExpired;
    request.onExpired = {};
    expired();
  }
  PlayClip(kCountdownEndSound, 1);
}

}  // namespace pebblor
