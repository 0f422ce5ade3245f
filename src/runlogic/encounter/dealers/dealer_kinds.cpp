/*
 * Carries out the deal that the player strikes with a character, then sees the character off. Each
 * kind applies the deal's effects first and then either plays its outro, finishes at once, or
 * stays while a gear offer, an encounter or a timed challenge runs. Finish(true) lets the run go
 * on, while Finish(false) is for when something else does that or the run is over. Several kinds
 * listen to events of longer-lived managers, and pair each subscription with a method that takes
 * it back.
 */
#include "runlogic/encounter/dealers/dealer_kinds.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/effects/effect_engine.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/scene_objects.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/camera/camera_rig.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/dialogue/speaker.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/presentation/props/countdown_prop.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/screens/scene_adapters/counter_fade_adapter.h"

namespace pebblor {
namespace {

/// A cup game that costs more points than this is for high stakes.
constexpr int kHighStakes = 100;
constexpr int kPartingLineCount = 2;
constexpr float kPartingDelay = 1.0f;

constexpr float kSlowestSwarmPace = 0.7f;
constexpr float kFastestSwarmPace = 1.3f;
// Multiplies each animator's own pace, so the spread stays: 0.7 to 1.3 becomes 3.5 to 6.5.
constexpr float kFlurryFactor = 5.0f;
constexpr float kHumVolume = 0.1f;
constexpr float kHumFadeSeconds = 1.0f;

/// The two deals of the guardian, whose effect entries only mark them: sneaking past it, and waking it.
constexpr EffectCode kSneakEffect = EffectCode::Reserved130;
constexpr EffectCode kWakeEffect = EffectCode::Reserved131;
// A draw below this gets past the guardian: 0.3 succeeds, while 0.5 itself wakes it.
constexpr double kSneakChance = 0.5;
constexpr float kShakeAfterWaking = 0.5f;
constexpr float kShakeMagnitude = 0.05f;
constexpr int kChallengeSeconds = 60;

}  // namespace

void AnimatedDealer::ApplyDeal(Ref<CharacterDeal> deal) {
  deal->ApplyEffects(data);
  PlayOutro();
}

// Only sets the trigger on the animator; it does not finish the dealer by itself.
void AnimatedDealer::PlayOutro() { context->SetTrigger(kOutroTrigger); }

void DealerKind2::ApplyDeal(Ref<CharacterDeal> deal) {
  deal->ApplyEffects(data);
  // A deal that starts an encounter leaves the outro unplayed here.
  if (!deal->HasEffect(EffectCode::StartEncounter)) PlayOutro();
}

void DealerKind3::Setup(Ref<CharacterOffer> offer) {
  AnimatedDealer::Setup(offer);
  FollowSpeech();
}

void DealerKind3::ApplyDeal(Ref<CharacterDeal> deal) {
  deal->ApplyEffects(data);
  if (deal->HasEffect(EffectCode::RemoveMetaPoints)) {
    // Exactly 100 still counts as low stakes, and 101 is high. The outro is held back in this
    // branch; SayPartingLine can play it after its speech.
    RunManager::Instance()->RequestGearOffer(deal->MaxEntryValue() > kHighStakes);
  } else {
    PlayOutro();
  }
}

void DealerKind3::IntroFinished() {
  Speak();
  if (const auto counter = FindObjectOfType<CounterFadeAdapter>()) counter->ResetFade();
}

void DealerKind3::OutroFinished() {
  Finish(true);
  IgnoreSpeech();
}

void DealerKind3::SayPartingLine() {
  // The key is the prefix, the mood and a number drawn from 1 on, so the table needs numbered
  // lines for both moods.
  const Ref<TutorialText> line = DialogueTable::GetTutorialText(fmt::format(
      "{}{}{}", kPartingPrefix, useSecondLines ? kSecondMood : kFirstMood, Random::Range(1, kPartingLineCount + 1)));
  // Without a line there is no speech whose end could start the outro, so the dealer finishes
  // directly.
  if (!line) return Finish(true);
  const auto speech = New<SpeechRequest>(line->text);
  speech->startDelay = kPartingDelay;
  speech->completionCallback = {this, &DealerKind3::PlayOutro};
  DialogueManager::Instance()->Enqueue(speech);
}

void DealerKind3::FollowSpeech() {
  // Removing first keeps a repeated call from adding the handlers twice.
  IgnoreSpeech();
  DialogueManager::Instance()->speakerPage.Add({this, &DealerKind3::OnSpeakerPage});
  DialogueManager::Instance()->speechEnded.Add({this, &DealerKind3::OnSpeechEnded});
}

void DealerKind3::IgnoreSpeech() {
  if (!DialogueManager::HasInstance()) return;
  DialogueManager::Instance()->speakerPage.Remove({this, &DealerKind3::OnSpeakerPage});
  DialogueManager::Instance()->speechEnded.Remove({this, &DealerKind3::OnSpeechEnded});
}

void DealerKind3::OnSpeakerPage(Ref<SpeechPage> page) {
  // A page without a speaker puts the talk number back to 0 and fires no trigger.
  if (!page->speaker) return context->SetInteger(kTalkParameter, 0);
  Log::Debug("{} speaks as number {}", page->SpeakerName(), page->speaker->voiceIndex);
  // The number is set before the trigger, so that the animator already has the new speaker when
  // the trigger takes effect.
  context->SetInteger(kTalkParameter, page->speaker->voiceIndex);
  context->SetTrigger(kTalkTrigger);
}

void DealerKind3::OnSpeechEnded(Ref<SpeechRequest>) { context->SetInteger(kTalkParameter, 0); }

void DealerKind4::Setup(Ref<CharacterOffer> offer) {
  AnimatedDealer::Setup(offer);
  // Separate random paces keep the animators from moving in step.
  for (Ref<Animator> animator : animators) animator->speed = Random::Range(kSlowestSwarmPace, kFastestSwarmPace);
  Tweens::Volume(ambience, kHumVolume, kHumFadeSeconds);
}

void DealerKind4::ShowDeal(Ref<CharacterDeal> deal) {
  AnimatedDealer::ShowDeal(deal);
  if (!deal->HasEffect(EffectCode::AddMetaPoints)) return;
  for (Ref<Animator> animator : animators) animator->speed *= kFlurryFactor;
}

void DealerKind4::ApplyDeal(Ref<CharacterDeal> deal) {
  // The base applies the effects and starts the outro, so the hum fades out while the dealer
  // leaves.
  AnimatedDealer::ApplyDeal(deal);
  Tweens::Volume(ambience, 0, kHumFadeSeconds);
}

void DealerKind5::ApplyDeal(Ref<CharacterDeal> deal) {
  // The effects come before FollowEncounter, which attaches only to a controller that exists by
  // then. Without an encounter this kind finishes at once, with no outro.
  deal->ApplyEffects(data);
  deal->HasEffect(EffectCode::StartEncounter) ? FollowEncounter() : Finish(true);
}

void DealerKind5::FollowEncounter() {
  // Only a controller that is there already: asking for one would make one.
  if (!EncounterController::HasInstance()) return;
  // Taken off before it is added, so one finished encounter calls the handler once.
  IgnoreEncounter();
  EncounterController::Instance()->encounterFinished.Add({this, &DealerKind5::OnEncounterFinished});
}

void DealerKind5::IgnoreEncounter() {
  if (!EncounterController::HasInstance()) return;
  EncounterController::Instance()->encounterFinished.Remove({this, &DealerKind5::OnEncounterFinished});
}

void DealerKind5::OnEncounterFinished(Ref<ChallengeDefinition>) {
  EncounterController::Instance()->board->NotifyActiveDice();
  // The encounter lets the run go on.
  Finish(false);
}

void DealerKind8::Setup(Ref<CharacterOffer> offer) {
  AnimatedDealer::Setup(offer);
  // Hidden until PlayIntro switches it on, which happens only if the guardian wakes.
  introAnimator->GetGameObject()->SetActive(false);
}

void DealerKind8::ApplyDeal(Ref<CharacterDeal> deal) {
  deal->ApplyEffects(data);
  // A deal without the sneak mark never draws a chance: the wake mark brings the mild challenge,
  // and neither mark just the outro. A failed sneak brings the harsh one.
  if (!deal->HasEffect(kSneakEffect)) return deal->HasEffect(kWakeEffect) ? Wake(true) : PlayOutro();
  if (RunManager::Instance()->random->Value(RunStream::Choices) >= kSneakChance) return Wake(false);
  EffectEngine::Execute(EffectCode::AddRandomGear, {});
  // Nothing else would let the run go on.
  PlayOutro();
}

void DealerKind8::SpareHook() {
  // Comes first, so that a queue falling idle during the outro can no longer end the encounter
  // through OnQueueIdle.
  IgnoreQueue();
  PlayOutro();
}

void DealerKind8::OnFinishing() {
  // There is a countdown only if a challenge began; the other deals leave it null.
  if (countdown) countdown->StopAndDestroy();
  IgnoreQueue();
  FollowRun(false);
}

// Repeats the unsubscribing for a dealer that is destroyed without having finished.
void DealerKind8::OnDestroy() {
  IgnoreQueue();
  FollowRun(false);
}

void DealerKind8::Wake(bool mild) {
  // Tied to the game object, so a dealer destroyed during the intro does not go on to start its
  // challenge.
  CoroutineScheduler::RunCoroutine(CoroutineScheduler::CancelWith(PlayIntro(mild), GetGameObject()));
}

FloatCoroutine DealerKind8::PlayIntro(bool mild) {
  // The object must be active before its animator can play the state.
  introAnimator->GetGameObject()->SetActive(true);
  introAnimator->Play(kWakeState);
  // Shake and wait share this length: a state of 2 seconds gives 2.5 for both, and the challenge
  // starts after that.
  const float seconds = introAnimator->CurrentStateLength() + kShakeAfterWaking;
  if (const auto rig = FindObjectOfType<CameraRig>()) rig->Shake(seconds, kShakeMagnitude);
  co_yield CoroutineScheduler::WaitForSeconds(seconds);
  StartChallenge(mild);
}

void DealerKind8::StartChallenge(bool mild) {
  // Subscribed before the encounter starts. Idle signals that come before the strike do no harm,
  // since OnQueueIdle ignores them until `applied` is set.
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->SubscribeIdle({this, &DealerKind8::OnQueueIdle});
  FollowRun(true);
  RunManager::Instance()->StartEncounterById(mild ? kMildEncounter : kHarshEncounter, 1);
  // The countdown sets the limit of this challenge in place of the turns. The switch belongs to
  // the encounter controller, so it is set once the encounter has been started.
  EncounterController::Instance()->turnLimitEnabled = false;
  SpawnCountdown(mild);
}

void DealerKind8::SpawnCountdown(bool mild) {
  countdown = InstantiateAtAnchor(kCountdownPrefab, kCountdownAnchor)->GetComponent<CountdownProp>();
  countdown->Subscribe();
  // The same flag that chose the encounter chooses the penalty: after 60 seconds the mild
  // challenge strikes one random die, the harsh one the whole party.
  countdown->Begin({.seconds = kChallengeSeconds,
                    .onExpired = {this, mild ? &DealerKind8::CommandRandomDie : &DealerKind8::CommandAllDice}});
}

void DealerKind8::CommandAllDice() {
  if (!applied) Strike(DiceInventory::Instance()->party);
}

void DealerKind8::CommandRandomDie() {
  // Tested before the pick, so a later call neither draws a die nor strikes again.
  if (applied) return;
  // An empty party gives no die to strike, and the challenge still ends.
  const Ref<Die> die = DiceInventory::Instance()->PickRandomDie();
  Strike(die ? List<Ref<Die>>{die} : List<Ref<Die>>{});
}

void DealerKind8::Strike(const List<Ref<Die>>& dice) {
  // Must be set before RunNext, or an idle signal raised during that call would be ignored and the
  // encounter would not end on it.
  applied = true;
  for (Ref<Die> die : dice) die->QueueDieCommand(nullptr);
  ActionQueue::Instance()->RunNext();
  PlayEffect(sounds::kStrike);
}

void DealerKind8::OnQueueIdle() {
  // The first idle signal after the strike ends the encounter, once the queued commands have run.
  // `ended` stops later signals from ending it a second time.
  if (!applied || ended) return;
  ended = true;
  EncounterController::Instance()->EndEncounterNow(true);
}

void DealerKind8::IgnoreQueue() {
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->UnsubscribeIdle({this, &DealerKind8::OnQueueIdle});
}

void DealerKind8::OnRunEnded(bool, bool) {
  // The run is over already, so the guardian goes without handing it on.
  Finish(false);
}

void DealerKind8::FollowRun(bool follow) {
  if (!RunManager::HasInstance()) return;
  // A reference, so that the changes reach the run manager's own event. Within this method the
  // name hides the member flag `ended`.
  auto& ended = RunManager::Instance()->runEnded;
  // Once only, however often the challenge begins.
  ended.Remove({this, &DealerKind8::OnRunEnded});
  if (follow) ended.Add({this, &DealerKind8::OnRunEnded});
}

}  // namespace pebblor
