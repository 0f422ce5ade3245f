#include "runlogic/ui/screens/scene_adapters/counter_fade_adapter.h"

#include <algorithm>

#include "engine/animation/feedback_player.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text_label.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_channel.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/screens/scene_adapters/counter_panels.h"

namespace pebblor {
namespace {

constexpr float kProfileSeconds = 5;

}  // namespace

void CounterFadeAdapter::Init() {
  numberLabel->Reset();
  gainFeedback->Stop();
  spendFeedback->Stop();
  if (!profileLabel) return;
  profileLabel->RefreshIfLoaded();
  profileGainFeedback->Stop();
  profileLossFeedback->Stop();
  if (profileCaption) profileCaption->SetKey(kProfileNameKey);
  ShowMain();
}

void CounterFadeAdapter::SetView(bool main) {
  mainShown = main;
  if (!profileLabel) return;
  mainGroup->SetAlpha(main ? 1 : 0);
  profileGroup->SetAlpha(main ? 0 : 1);
  if (coinsKeptNote && !main) {
    coinsKeptNote->SetKeyFormat(kCoinsKeptKey, coins);
    // The text names the coins by their mark, which a label draws only once its token is replaced.
    coinsKeptNote->SetText(GameUtils::ReplaceTextTokens(coinsKeptNote->text->GetText()));
  }
}

void CounterFadeAdapter::ShowNumber(int value, Ref<FeedbackPlayer> feedback) {
  StopAndShowMain();
  // A turn that the coins could not pay leaves the run in debt while it ends; a purse never holds less than nothing.
  coins = std::max(0, value);
  numberLabel->SetValue(coins);
  feedback->Play();
}

void CounterFadeAdapter::ShowProfileChange(Ref<FeedbackPlayer> feedback) {
  if (mainShown) {
    ResetFade();
    CoroutineScheduler::Kill(timer);
    timer = CoroutineScheduler::RunCoroutine(CoroutineScheduler::CancelWith(CounterFadeRoutine(), GetGameObject()));
  }
  if (!profileLabel) return;
  const int before = profileLabel->shown;
  profileLabel->Refresh();
  feedback->Play();
  if (!profileCaption) return;
  const int change = profileLabel->shown - before;
  if (change == 0) return profileCaption->SetKey(kProfileNameKey);
  if (change < 0) return profileCaption->SetKeyFormat(kProfileLossKey, -change);
  ShowGain(change);
}

void CounterFadeAdapter::ShowGain(int amount) {
  // A bare "+100 stardust" on a screen that gives none, such as the upgrades after the gift, did not say where it came
  // from, nor a bare "+1 stardust" amid a fight which relic had given it.
  if (!RunManager::HasInstance() || RunManager::Instance()->metaPointsReasonKey.empty())
    return profileCaption->SetKeyFormat(kProfileGainKey, amount);
  const auto run = RunManager::Instance();
  if (run->metaPointsSource.empty()) return profileCaption->SetKeyFormat(run->metaPointsReasonKey, amount);
  profileCaption->SetKeyFormat(run->metaPointsReasonKey, amount, run->metaPointsSource);
}

FloatCoroutine CounterFadeAdapter::CounterFadeRoutine() {
  co_yield CoroutineScheduler::WaitForSeconds(kProfileSeconds);
  ShowMain();
}

void CounterFadeAdapter::StopAndShowMain() {
  CoroutineScheduler::Kill(timer);
  ShowMain();
}

void CounterFadeAdapter::ToggleView() {
  CoroutineScheduler::Kill(timer);
  if (profileCaption) profileCaption->SetKey(kProfileNameKey);
  SetView(!mainShown);
}

void CounterFadeAdapter::ToggleWithSound() {
  ToggleView();
  PlayToggleSound();
}

void CounterFadeAdapter::PlayToggleSound() {
  // A click that may come often, so it gives way to the sounds of the fight.
  const auto clip = AssetLibrary::Instance()->GetRandomSound(sounds::kToggle);
  AudioManager::Instance()->PlaySound(AudioChannel::Effects, clip, 1, 1, SoundPriority::Low);
}

void CounterFadeAdapter::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) ToggleWithSound();
}

}  // namespace pebblor
