#pragma once

#include "engine/ui/pointer_events.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/rules/status_kind.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"

namespace pebblor {

class Animator;
class AnimatorCallbackRelay;
class ChallengeCard;
class ChallengeDefinition;
class Die;
class FeedbackPlayer;
class GameAction;
class GameObject;
class GamepadPrompt;
class Graphic;
class ParticleSystem;

class EntryEventView;

using ChallengeChangedHandler = Callback<void(Ref<EntryEventView>, Ref<ChallengeDefinition>)>;
using ChallengeEvaluatedHandler = ChallengeChangedHandler;
using ChallengeResultHandler =
    Callback<void(Ref<EntryEventView>, Ref<ChallengeDefinition>, bool automatic, Ref<Object> source)>;
/// Whether the slot is busy changing its card.
using EntryStateHandler = Callback<void(Ref<EntryEventView>, bool busy)>;
using PendingStepHandler = Callback<void()>;

/// One of a fight's three challenge slots. It runs through a queue of challenges, follows the fight to see whether the
/// current goal is met, and completes it when the player claims it or, for some, by itself.
///
/// Its clips drive it: the one that takes a card away ends with RunPendingStep, the one that brings it with EndBusy.
class EntryEventView final : public CachedBehaviour, public ISelectableItem, public IPointerClickHandler {
 public:
  static constexpr std::string_view kSelectableParameter = "Selectable";
  static constexpr std::string_view kSelectableTrigger = "Enter";
  static constexpr std::string_view kCompletedTrigger = "Completed";
  static constexpr std::string_view kAttentionTrigger = "Attention";
  static constexpr std::string_view kDismissTrigger = "Dismiss";
  /// The cues of a group that is not met as a whole. The last also means "not yet".
  static constexpr std::string_view kCueTriggers[] = {"LeanLeft", "LeanRight", "NotYet"};
  /// The answer of a met card whose claim waits for a linked card that is not met yet.
  static constexpr std::string_view kPartnerNotYetTrigger = "PartnerNotYet";
  /// The state of a card that stands in its row with no cue playing.
  static constexpr std::string_view kShownState = "Shown";
  // These two belong to the relay's animator.
  static constexpr std::string_view kHighlightParameter = "Highlight";
  static constexpr std::string_view kSettleState = "Settle";
  /// The challenges with these ids offer the encounter's dice.
  static constexpr std::string_view kOfferIds[] = {"offer-1", "offer-2", "offer-3"};

  void Init(int slotIndex);
  void SetHandlers(ChallengeChangedHandler changed, ChallengeEvaluatedHandler evaluated, ChallengeResultHandler result,
                   EntryStateHandler state);
  void BindKeywordTooltips();
  void ResetState();
  /// Starts on the first challenge whose condition holds.
  void Bind(const List<Ref<ChallengeDefinition>>& challenges);
  void SetEngaged(bool engaged);
  Ref<ChallengeDefinition> Current() const { return current; }
  List<Ref<Die>> GetOfferedDice() const;
  std::string GetGroupText() const;

  // The goal.
  void RefreshGoalDisplay();
  /// Shows whether the goal is met, and completes an automatic challenge that just was.
  void RefreshChoice();
  /// These two return whether the next step ends the encounter.
  bool AdvanceProgress();
  bool IsOneStepFromGoal() const;
  void SetCounterTarget(const std::string& key, int value);
  void RaiseConditionEvent(const std::string& key) { OnConditionEvent(key); }
  bool HasEffectCode(EffectCode code) const;
  /// Whether every challenge of its group has met its goal too.
  bool CheckGroupMet();

  // Completion.
  void TrySubmit();
  void EvaluateCompletion(bool force);
  void MarkCompleted() { completed = true; }
  /// Drops the challenge without its effects.
  void Consume(bool withEffects);
  void Advance(bool instantIfRandom);
  /// Wins the encounter with a winning challenge.
  void ClaimIfReady(bool automatic);
  void PlayCompletionEffects();

  // The card's coming and going.
  void SetSelectable(bool value, bool instant, bool keep = false);
  void SetLocked(bool value);
  void SetHold(bool value);
  void SetHighlighted(bool value);
  void Dismiss();
  void BeginBusy() { busy = true; }
  void EndBusy();
  void RunPendingStep();
  void PlaySelectableCue();
  void ResetDismissCue();
  void PlayAttentionCue();
  void PlayState(std::string_view state);

  void SetGroup(const List<Ref<EntryEventView>>& members, int position, bool alone);
  void SetGroupBadge(int count, int position, bool alone);
  List<Ref<EntryEventView>> Members() const;

  /// Also tells the card. Nothing tells the card alone: the list only ever shows it together with the highlight.
  void SetVisible(bool value);
  void SetSelected(bool selected) override { SetVisible(selected); }
  /// Submits when pressed; this is how the focus group and the scene's submit reach the slot.
  void Submit(bool pressed) override;
  void OnPointerClick(PointerEvent& event) override;

  List<Ref<GameObject>> defaultPanels;
  Ref<GameObject> groupMarkerPanel;
  Ref<GameObject> groupFramePanel;
  Ref<GameObject> autoCompletePanel;
  Ref<FeedbackPlayer> autoCompleteFeedback;
  Ref<GameObject> choicePanel;
  /// One for each slot, showing which neighbours move on with it.
  List<Ref<GameObject>> indexBadges;
  /// Links the slot to the one on its left.
  Ref<GameObject> connectorBadge;
  /// Shows the keywords of the card. Optional.
  KeywordTooltipHandler showTooltips;
  KeywordsChangedHandler keywordsChanged;
  Ref<FeedbackPlayer> feedback;
  Ref<ChallengeCard> card;
  Ref<GameObject> highlightObject;
  Ref<GamepadPrompt> prompt;
  /// What takes the colour of a marked or completed slot.
  List<Ref<Graphic>> renderers;
  Ref<Animator> animator;
  Ref<AnimatorCallbackRelay> relay;
  /// Where the challenge's effects start from.
  Ref<Object> source;
  Ref<ParticleSystem> particles;

  int index = 0;
  bool active = false;
  bool goalMet = false;
  bool locked = false;
  bool busy = false;

 protected:
  void OnDestroy() override { Unsubscribe(); }

 private:
  void Subscribe();
  void Unsubscribe();
  void SetChallenge(Ref<ChallengeDefinition> challenge);
  void SeekChallenge(int from);
  void HideOptionalPanels();
  void ShowPanelsForChallenge();
  void RefreshHighlight();
  void ShowClaimable(bool claimable);

  bool Tracks(GoalKind kind) const;
  void CheckPatternGoal();
  void CheckCounterGoal();
  void CheckCondition() { OnConditionEvent({}); }
  void OnConditionEvent(const std::string& key);
  void OnStatCounted(StatusKind kind, bool force);
  void OnRollResolved(Ref<GameAction> roll, Ref<Die> die);
  void OnDieValueResolved(Ref<Die> die);
  void OnChoiceChanged(bool met, bool direct, bool automatic);

  void TryAutoComplete();
  void Complete(bool automatic);
  FloatCoroutine ReportResult(bool automatic);
  /// Keeps the claim of a met card that comes while the fight still works out what came before.
  void KeepClaim();
  /// Claims the card once the board has stood free for a whole frame, in which the end of the fight's work may still
  /// change the card, if it is still the one that was clicked.
  FloatCoroutine ClaimOnceFree(Ref<ChallengeDefinition> claimed);
  void ResolveGroupCues(const List<Ref<EntryEventView>>& members);
  void SayThePartnerIsNotMet();
  void OnSelectableSettled();
  void Proceed();

  List<Ref<ChallengeDefinition>> queue;
  int queueIndex = 0;
  Ref<ChallengeDefinition> current;
  Ref<GoalDefinition> goal;
  List<WeakRef<EntryEventView>> group;
  ChallengeChangedHandler changedHandler;
  ChallengeEvaluatedHandler evaluatedHandler;
  ChallengeResultHandler resultHandler;
  EntryStateHandler stateHandler;
  PendingStepHandler pendingStep;
  bool choiceWasMet = false;
  bool forced = false;
  bool marked = false;
  bool completed = false;
  bool selectable = false;
  bool hold = false;
  bool claimKept = false;
};

}  // namespace pebblor
