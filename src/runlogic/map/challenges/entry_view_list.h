#pragma once

#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/ui/framework/selection_group.h"

namespace pebblor {

class ChallengeDefinition;
class EntryEventView;
class GamepadPrompt;

/// The row of challenge slots. It hands out the challenges, keeps the player out while a card changes, and carries out
/// what a completed challenge means: its speech, its effects, and which other slots move on.
class EntryViewList final : public CachedBehaviour {
 public:
  void Build();
  void SetHandlers(NavigateOutHandler navigateOut, Callback<void()> onItemsChanged);
  void SetPromptIconEnabled(bool enable);
  /// One sequence for each slot.
  void ShowEntries(const List<List<Ref<ChallengeDefinition>>>& sequences);
  /// Deals the cards that are in play.
  void EnterSelectMode();
  void ExitSelectMode();
  void RefreshAll();
  void ResetViews();
  void BindTooltips();
  void ClearSlots();
  void Show() { SetActiveIfChanged(true); }
  void Hide() { SetActiveIfChanged(false); }

  List<Ref<EntryEventView>> views;
  Ref<GamepadPrompt> prompt;
  Ref<SelectionGroup> group;

 protected:
  void OnDestroy() override;

 private:
  using View = Ref<EntryEventView>;
  using Challenge = Ref<ChallengeDefinition>;

  void Subscribe();
  void Unsubscribe();
  void OnDiePanelOpened(Ref<Object>) { Hide(); }
  void OnEncounterFinished(Challenge) { ExitSelectMode(); }
  void OnVariableChanged(const std::string& key, int value);
  void OnBoardChanged();
  void OnTurnClosing(int turn);

  void OnChallengeShown(View slot, Challenge challenge);
  void OnDieChosen(View slot, Challenge challenge);
  void OnChallengeCompleted(View slot, Challenge challenge, bool automatic, Ref<Object> context);
  void OnBusyChanged(View slot, bool busy);
  void OnSpeechDone(Ref<Object> slot, Ref<Object> challenge, bool automatic, Ref<Object> context);
  FloatCoroutine CompletionRoutine(View slot, Challenge challenge, bool automatic, Ref<Object> context);
  void ApplyOutcome(View slot, Challenge challenge, bool automatic);
  void MoveSlotsOn(View slot, Challenge challenge);

  List<View> ActiveViews() const;
  void RefreshItems();
  void RebuildGroup();
  void UpdateMode();
  void ClearMarks();
  void ClearBusyViews();

  struct OutcomeHold;

  List<View> busyViews;
  /// How many completed challenges still have their outcome on its way; the board waits for them as well.
  int outcomesOnTheirWay = 0;
  /// Whether completed challenges move slots on.
  bool active = false;
  Callback<void()> itemsChanged;
};

}  // namespace pebblor
