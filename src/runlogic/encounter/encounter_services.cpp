// The small services that dice, rules and screens ask of the encounter controller during a fight.

#include <algorithm>

#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/actions/effects/effect_engine.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/turn_counter.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/statuses/status_keys.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_status_list.h"
#include "runlogic/run/steam_achievements.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/die_records.h"

namespace pebblor {
namespace {

// These kinds get an explicit zero at each reset, so they have an entry before anything is
// counted.
constexpr StatusKind kCountedKinds[] = {StatusKind::Ember, StatusKind::Dew, StatusKind::Moss, StatusKind::Spark};

// Turns false as soon as EndEncounterNow or FinishWithDialogue sets the state to Over, even though
// the stage is cleared later.
bool IsFightRunning() { return RunManager::Instance()->encounterState == EncounterState::Running; }

// Runs the entries in list order, handing each the same challenge and source.
void RunEffects(Ref<ChallengeDefinition> challenge, Ref<Object> source) {
  for (Ref<EffectEntry> entry : challenge->effects) {
    EffectEngine::Execute(entry->code, entry->parameterText, {.challenge = challenge, .source = source});
  }
}

bool IsDone(Ref<TurnCounter> counter) { return counter->isDone; }

}  // namespace

void EncounterController::CountStat(StatusKind kind, bool flag) {
  // Raised before the event, so a listener that reads the count finds the new total.
  ++statCounts[kind];
  statCounted.Raise(kind, flag);
}

void EncounterController::ResetStatCounts() {
  statCounts.Clear();
  for (StatusKind kind : kCountedKinds) statCounts.Set(kind, 0);
}

void EncounterController::TickCounters() {
  // Ticking removes nothing here; done counters stay listed until RemoveDoneCounters or
  // TakeDoneCounter takes them out.
  for (Ref<TurnCounter> counter : counters) counter->Tick();
}

void EncounterController::RemoveDoneCounters() { counters.RemoveIf(IsDone); }

// Looks only at the first done counter. If it has no payload, the result is null and the list
// stays as it was; otherwise every done counter is removed along with it. The local reference
// keeps the counter usable after the removal.
Ref<Object> EncounterController::TakeDoneCounter() {
  const Ref<TurnCounter> done = counters.Find(IsDone);
  if (!done || !done->payload) return nullptr;
  RemoveDoneCounters();
  return done->payload;
}

void EncounterController::SetFlagValue(std::string_view key, std::string_view value) {
  // The text is copied into a string of its own, so the caller's buffer need not outlive the call.
  // FinishEncounter clears all these values.
  variables.Set(key, std::string(value));
}

std::string EncounterController::GetFlagValue(std::string_view key) const { return variables.Get(key); }

void EncounterController::SetPendingDie(Ref<DieDefinition> definition) {
  // Creates the die right away. From then on the controller has to destroy it in DropRewards or
  // release it to the reward screens.
  pendingDie = DiceInventory::Instance()->CreateDie(definition);
}

// An index outside the list gives null instead of failing.
Ref<Die> EncounterController::GetOffer(int index) const { return offers.HasIndex(index) ? offers[index] : nullptr; }

void EncounterController::SetPendingCoins(int amount) {
  SetPendingCoinsQuiet(amount);
  // Passes the stored amount, not the argument: a call with -5 stores 0 and announces 0.
  pendingCoinsChanged.Raise(pendingCoins);
}

void EncounterController::SetPendingCoinsQuiet(int amount) { pendingCoins = std::max(amount, 0); }

void EncounterController::AddTurnCostBase(int amount) {
  turnCostBase += amount;
  valuesChanged.Raise();
}

void EncounterController::ScaleMultiplier(float factor) {
  // Factors compound: 2 followed by 1.5 leaves the multiplier at three times its earlier value.
  multiplier *= factor;
  valuesChanged.Raise();
}

void EncounterController::WaiveTurnCost() {
  turnCostWaived = true;
  valuesChanged.Raise();
}

void EncounterController::SetMode(int newMode) {
  // Stored before the event, so listeners that read the controller see the new mode.
  mode = newMode;
  modeChanged.Raise(mode, turn);
}

void EncounterController::AddGlobalStatus(int count) {
  const Ref<StatusEffectDefinition> row = StatusEffectTable::Get(StatusKey::kEncounterTally);
  // Adds the same row once per count, and none for zero or a negative count; valuesChanged is
  // raised in either case.
  for (int i = 0; i < count; ++i) RunStatusList::Instance()->AddFromRow(row);
  valuesChanged.Raise();
}

// Ignored unless the fight is running. Effects come before the challenge's own actions, and the
// record is written last, with the current turn and round.
void EncounterController::CompleteChallenge(Ref<ChallengeDefinition> challenge, Ref<Object> context) {
  if (!IsFightRunning()) return;
  RunEffects(challenge, context);
  challenge->RunActions();
  if (challenge->givesUpgradePoint) RunManager::Instance()->AddUpgradePoints(1);
  SteamAchievements::Instance()->OnChallengeCompleted(challenge);
  CommandQueue::RecordChallenges(turn, round, {challenge});
}

void EncounterController::CompleteChallenges(const List<Ref<ChallengeDefinition>>& completed, Ref<Object> context) {
  if (!IsFightRunning()) return;
  // The effects of the whole batch run before the first challenge's actions, so those actions meet
  // the combined result. This is why there are two loops.
  for (Ref<ChallengeDefinition> challenge : completed) RunEffects(challenge, context);
  for (Ref<ChallengeDefinition> challenge : completed) {
    challenge->RunActions();
    SteamAchievements::Instance()->OnChallengeCompleted(challenge);
  }
  // Points follow the size of the batch: three completed challenges add three. An empty list adds
  // none.
  RunManager::Instance()->AddUpgradePoints(completed.Count());
  CommandQueue::RecordChallenges(turn, round, completed);
}

void EncounterController::RaiseSelectionListMade(const List<Ref<Die>>& dice) {
  // Listeners can rely on getting at least one die.
  if (!dice.IsEmpty()) selectionListMade.Raise(dice);
}

void EncounterController::ChooseDie(Ref<ChallengeDefinition> challenge) {
  // The dice inventory is told before the event's listeners.
  DiceInventory::Instance()->NotifyDieChosen(challenge);
  dieChosen.Raise(challenge);
}

void EncounterController::NotifyDiePlaced(Ref<Die> die) {
  diePlaced.Raise(die);
  // Marked after the event, so listeners run before this placement has been recorded as seen.
  CurrentSave()->dieRecords->MarkSeen(die->definition);
}

void EncounterController::NotifySelectionMade(Ref<ChallengeDefinition> challenge) {
  selectionMade.Raise(challenge);
  SteamAchievements::Instance()->OnSelectionMade(challenge);
}

void EncounterController::PlayRandomSound() { PlayEffect(sounds::kEffect); }

List<Ref<Die>> EncounterController::PickRandomBoardDice(int count, const List<Ref<Cell>>& cells) {
  return board->CommandRandomDice(count, cells, nullptr);
}

void EncounterController::QueueCellCommands(const List<Ref<Cell>>& cells) { board->CommandAllDice(cells); }

void EncounterController::RollBoardDice(std::string_view definitionName) {
  board->RollSpecialDice(std::string(definitionName));
}

void EncounterController::ClearCellOverlays() {
  // Visits every cell, empty or not. FinishEncounter relies on this to leave no overlay behind.
  for (Ref<Cell> cell : board->cells) cell->ClearOverlay();
}

int EncounterController::CountBoardDiceOfKinds(const List<std::string>& definitionNames) const {
  // The emptiness test must stay first, because the key is read through the occupying die.
  return board->cells.CountIf(
      [&](Ref<Cell> cell) { return !cell->IsEmpty() && definitionNames.Contains(cell->OccupantDie()->Key()); });
}

// Returns the first match in the order of the board's cell list, or null when no cell holds such a
// die.
Ref<Die> EncounterController::FindBoardDieOfKind(std::string_view definitionName) const {
  for (Ref<Cell> cell : board->cells) {
    if (!cell->IsEmpty() && cell->OccupantDie()->Key() == definitionName) return cell->OccupantDie();
  }
  return nullptr;
}

}  // namespace pebblor
