/*
 * Decides when an entry's current challenge is met and what follows from that. Handlers for
 * encounter events and for an idle action queue ask Tracks whether the event matters, then store
 * the card's answer in goalMet. A met goal ends by itself, through EvaluateCompletion and
 * TryAutoComplete, or by a click, through TrySubmit. Both paths lead to Complete, which sets
 * completed once and reports to resultHandler when the action queue is no longer busy. Consume and
 * Advance move the slot on to its next challenge. Challenges that complete together also read the
 * goalMet of the other members of their group.
 */
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/feedback_player.h"
#include "engine/core/coroutine.h"
#include "engine/core/enum_names.h"
#include "engine/graphics/particle_system.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/actions/game_action.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/rules/status_kind.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/screens/goals/challenge_card.h"
#include "runlogic/ui/screens/goals/goal_condition_section.h"

namespace pebblor {
namespace {

// An index into kCueTriggers, like the cue numbers that CuesOfGroup returns.
constexpr int kNotYetCue = 2;

/// A member of a group, by its place, and the cue that it plays.
struct GroupCue {
  int member;
  int cue;
};

/// `met` has a bit for each member, the first member's lowest.
List<GroupCue> CuesOfGroup(int size, int met) {
  // With 0b01 only the first of the pair has met its goal, so the second alone plays a cue.
  if (size == 2 && met == 0b01) return {{1, 0}};
  if (size == 2 && met == 0b10) return {{0, 0}, {1, 1}};
  // A pair with neither or both goals met also ends here, without cues.
  if (size != 3) return {};
  // Take 0b101: the first and third members have met their goals. The second, which has not, plays
  // cue 0, the third plays cue 1, and the first gets none.
  switch (met) {
    case 0b001: return {{1, 1}, {2, 2}};
    case 0b101: return {{1, 0}, {2, 1}};
    case 0b110: return {{0, 0}, {1, 1}};
    case 0b011: return {{2, 0}};
    case 0b010: return {{2, 0}, {1, 1}, {0, 0}};
    default: return {{0, 0}, {1, 2}, {2, 1}};
  }
}

}  // namespace

// Pattern and condition goals are checked on encounter updates and again when the action queue
// falls idle. Each registration here needs its matching removal in Unsubscribe.
void EntryEventView::Subscribe() {
  const auto encounter = EncounterController::Instance();
  encounter->encounterUpdated.Add({this, &EntryEventView::CheckPatternGoal});
  encounter->encounterUpdated.Add({this, &EntryEventView::CheckCondition});
  encounter->statCounted.Add({this, &EntryEventView::OnStatCounted});
  encounter->rollResolved.Add({this, &EntryEventView::OnRollResolved});
  encounter->dieValueResolved.Add({this, &EntryEventView::OnDieValueResolved});
  encounter->dieMessage.Add({this, &EntryEventView::OnConditionEvent});
  const auto actions = ActionQueue::Instance();
  actions->SubscribeIdle({this, &EntryEventView::CheckPatternGoal});
  actions->SubscribeIdle({this, &EntryEventView::CheckCondition});
}

// The HasInstance checks allow this to run when the controller or the queue does not exist.
void EntryEventView::Unsubscribe() {
  if (EncounterController::HasInstance()) {
    const Ref<EncounterController> encounter = EncounterController::Instance();
    encounter->encounterUpdated.Remove({this, &EntryEventView::CheckPatternGoal});
    encounter->encounterUpdated.Remove({this, &EntryEventView::CheckCondition});
    encounter->statCounted.Remove({this, &EntryEventView::OnStatCounted});
    encounter->rollResolved.Remove({this, &EntryEventView::OnRollResolved});
    encounter->dieValueResolved.Remove({this, &EntryEventView::OnDieValueResolved});
    encounter->dieMessage.Remove({this, &EntryEventView::OnConditionEvent});
  }
  if (ActionQueue::HasInstance()) {
    ActionQueue::Instance()->UnsubscribeIdle({this, &EntryEventView::CheckPatternGoal});
    ActionQueue::Instance()->UnsubscribeIdle({this, &EntryEventView::CheckCondition});
  }
}

// The common gate of the goal handlers: once a challenge is forced, completed, locked or marked,
// later events no longer change goalMet through them. The goal is tested for null before its kind
// is read.
bool EntryEventView::Tracks(GoalKind kind) const {
  return active && !forced && !completed && !locked && !marked && goal && goal->kind == kind;
}

// The answer replaces goalMet rather than adding to it, so a pattern that the card no longer finds
// makes the goal unmet again.
void EntryEventView::CheckPatternGoal() {
  if (Tracks(GoalKind::Pattern) && !goal->patternText.empty()) goalMet = card->CheckPattern();
}

void EntryEventView::CheckCounterGoal() {
  if (Tracks(GoalKind::Counter)) goalMet = card->CheckCounterReached();
}

void EntryEventView::OnConditionEvent(const std::string& key) {
  if (Tracks(GoalKind::Condition) && !goal->parameterKey.empty()) goalMet = card->CheckCondition(key);
}

void EntryEventView::OnStatCounted(StatusKind kind, bool force) {
  if (kind == StatusKind::None) return;
  if (Tracks(GoalKind::Counter)) goalMet = card->AdvanceCounter(kind, force);
  // Because || stops early, the card is not asked to count further events once goalMet is true.
  if (Tracks(GoalKind::Condition)) goalMet = goalMet || card->CountFixedConditionEvent();
}

// Reports one roll under four keys, so that a condition can name any roll, a class of die or a
// single die. The die and its definition must not be null.
void EntryEventView::OnRollResolved(Ref<GameAction>, Ref<Die> die) {
  using namespace goal_events;
  OnConditionEvent(std::string(kRoll));
  OnConditionEvent(std::string(kRollOfClassPrefix) + EnumName(die->definition->dieClass));
  OnConditionEvent(std::string(kRollOfKindPrefix) + die->Key());
  OnConditionEvent(std::string(kRollCounted));
}

void EntryEventView::OnDieValueResolved(Ref<Die>) { OnConditionEvent(std::string(goal_events::kStrike)); }

bool EntryEventView::AdvanceProgress() {
  if (!Tracks(GoalKind::Progress)) return false;
  goalMet = card->AdvanceProgress();
  // Read before EvaluateCompletion, which may set completed; Tracks would then refuse, and the
  // answer would be false whatever the card says.
  const bool endsNext = IsOneStepFromGoal();
  if (goalMet) EvaluateCompletion(false);
  return endsNext;
}

bool EntryEventView::IsOneStepFromGoal() const {
  return Tracks(GoalKind::Progress) && card->IsProgressOneShort() && HasEffectCode(EffectCode::RequestEncounterWin);
}

bool EntryEventView::HasEffectCode(EffectCode code) const { return current && current->GetEntryByCode(code); }

// When the card does not take the key as its counter's, the key is handled as a condition event
// and the value is not used.
void EntryEventView::SetCounterTarget(const std::string& key, int value) {
  if (!active) return;
  if (card->RetargetCounter(key, value)) {
    CheckCounterGoal();
  } else {
    OnConditionEvent(key);
  }
}

void EntryEventView::RefreshGoalDisplay() {
  // A redraw keeps what the goal has counted so far.
  if (!completed && goal) card->ShowGoal(goal, true);
}

// Evaluates only on the change from unmet to met. If the card answers false, true, true, false,
// true in successive calls, the second and the fifth evaluate.
void EntryEventView::RefreshChoice() {
  if (!active || locked) return;
  goalMet = card->ReportGoalState();
  if (goalMet && !choiceWasMet) EvaluateCompletion(false);
  choiceWasMet = goalMet;
}

// After completion only direct changes still reach the prompt.
void EntryEventView::OnChoiceChanged(bool met, bool direct, bool automatic) {
  if (completed && !direct) return;
  if (automatic) {
    prompt->SetIconEnabled(false);
  } else {
    ShowClaimable(met);
  }
}

void EntryEventView::EvaluateCompletion(bool force) {
  evaluatedHandler(this, current);
  // Forcing shows the card as met and sets forced, after which Tracks refuses events and
  // TryAutoComplete returns at once.
  if (force) {
    forced = true;
    card->SetMet(true);
    card->ReportGoalState();
  }
  if (!hold) TryAutoComplete();
}

// Only a challenge with altLayout completes without a click. TrySubmit relies on this when it
// ignores a click on such a challenge whose goal is unmet.
void EntryEventView::TryAutoComplete() {
  if (!current || forced || marked || completed || !goalMet || !current->altLayout) return;
  feedback->Reset();
  Complete(true);
  RefreshHighlight();
  autoCompleteFeedback->Play();
}

// A click that comes while the game cannot interact is passed to KeepClaim, which submits it
// later. Otherwise an unmet goal is answered with a cue, except under altLayout.
void EntryEventView::TrySubmit() {
  const Ref<GameManager> game = GameManager::Instance();
  if (!game->CanInteract()) return KeepClaim();
  if (hold || (game->tutorialRestricted && !game->IsTutorialTarget(this))) return;
  if (!current || marked) return;

  if (goalMet) {
    if (!current->completesTogether || CheckGroupMet()) return Complete(false);
    // Must follow CheckGroupMet, which has just set the group's cues: this call takes back the one
    // on this card.
    SayThePartnerIsNotMet();
  } else if (current->altLayout) {
    return;
  } else if (current->completesTogether) {
    // Called for the cues that it plays when the group is not met; the result is not needed.
    CheckGroupMet();
  } else {
    animator->SetTrigger(kCueTriggers[kNotYetCue]);
  }
}

void EntryEventView::KeepClaim() {
  // Dropped, such a click left the card offering its claim, with no sign that the click had come.
  if (claimKept || hold || !current || marked || !goalMet) return;
  // At most one claim waits, however many clicks arrive meanwhile.
  claimKept = true;
  CoroutineScheduler::RunCoroutine(CoroutineScheduler::CancelWith(ClaimOnceFree(current), GetGameObject()));
}

// Submits only after two checks in a row find the game free; a blocked one restarts the count.
// With free, blocked, free, free, the claim goes out at the fourth check, without a further wait.
FloatCoroutine EntryEventView::ClaimOnceFree(Ref<ChallengeDefinition> claimed) {
  constexpr int kFreeFrames = 2;
  int free = 0;
  while (free < kFreeFrames) {
    free = GameManager::Instance()->CanInteract() ? free + 1 : 0;
    if (free < kFreeFrames) co_yield CoroutineScheduler::kWaitForOneFrame;
  }
  // The exchange comes first so that the flag is cleared even when the claim is dropped, and a
  // later click can be kept again. A claim made for one challenge is not spent on another that has
  // since taken the slot.
  if (!std::exchange(claimKept, false) || current != claimed) co_return;
  TrySubmit();
}

void EntryEventView::Complete(bool automatic) {
  if (completed) return;
  // Set before the report starts, because ReportResult may wait for many frames and a second call
  // in that time must not report again.
  completed = true;
  if (automatic) {
    card->SetMet(true);
    card->ReportGoalState();
  }
  CoroutineScheduler::RunCoroutine(CoroutineScheduler::CancelWith(ReportResult(automatic), GetGameObject()));
}

// Polls the queue once a frame, so the handler never runs while actions are still being carried
// out.
FloatCoroutine EntryEventView::ReportResult(bool automatic) {
  while (ActionQueue::Instance()->IsBusy()) co_yield CoroutineScheduler::kWaitForOneFrame;
  // The encounter may have ended, and emptied the slot, while the queue ran.
  if (current) resultHandler(this, current, automatic, source);
}

// More than a query: when some member has not met its goal, it also plays the group's cues.
bool EntryEventView::CheckGroupMet() {
  const List<Ref<EntryEventView>> members = Members();
  if (members.All([](Ref<EntryEventView> member) { return member->goalMet; })) return true;
  ResolveGroupCues(members);
  return false;
}

void EntryEventView::ResolveGroupCues(const List<Ref<EntryEventView>>& members) {
  int met = 0;
  // Member i gives bit i. With the first and third of three met, met is 1 | 4 = 0b101.
  for (int i = 0; i < members.Count(); ++i) met |= members[i]->goalMet ? 1 << i : 0;
  if (met == 0) {
    for (Ref<EntryEventView> member : members) member->animator->SetTrigger(kCueTriggers[kNotYetCue]);
  }
  for (const auto [member, cue] : CuesOfGroup(members.Count(), met))
    members[member]->animator->SetTrigger(kCueTriggers[cue]);
}

void EntryEventView::SayThePartnerIsNotMet() {
  // The group's cues leave the clicked card still, or only lean it, while its badge offers the claim: the card itself
  // must answer the click that it asked for, so its own cue gives way to the words.
  for (std::string_view cue : kCueTriggers) animator->ResetTrigger(cue);
  animator->SetTrigger(kPartnerNotYetTrigger);
}

// Unlike Complete, this does not call resultHandler. It marks the challenge as completed and moves
// on at once.
void EntryEventView::Consume(bool withEffects) {
  if (!active || !current) return;
  completed = true;
  animator->SetTrigger(kCompletedTrigger);
  Advance(true);
  if (withEffects) PlayCompletionEffects();
}

// A repeating challenge is replaced by an instance made from itself, and the queue is cleared, so
// nothing else follows it. Otherwise the next place in the queue is sought, and changedHandler is
// told with a null challenge when none is left. instantIfRandom matters only to the repeating
// case.
void EntryEventView::Advance(bool instantIfRandom) {
  if (current && current->repeats) {
    queue.Clear();
    current = ChallengeDefinition::Instantiate(current);
    SetSelectable(false, instantIfRandom);
    return;
  }
  SeekChallenge(queueIndex + 1);
  if (!current) changedHandler(this, nullptr);
  SetSelectable(false, !current);
}

// Only for challenges that give an upgrade point and were not completed automatically. The goal of
// a challenge that stands alone is not tested here, so the caller has to know that it is met.
void EntryEventView::ClaimIfReady(bool automatic) {
  if (!current || current->extraFlag || !current->givesUpgradePoint || automatic) return;
  if (!current->completesTogether || CheckGroupMet()) EncounterController::Instance()->FinishWithDialogue(current);
}

void EntryEventView::PlayCompletionEffects() {
  particles->Play();
  const Ref<AudioClip> clip = AssetLibrary::Instance()->GetRandomSound(sounds::kSuccess);
  // The burst yields to the other sounds when voices run short.
  AudioManager::Instance()->PlaySound(AudioChannel::Effects, clip, 1, 1, SoundPriority::Low);
}

}  // namespace pebblor
