/*
 * Carries an encounter from its finished record through its turns. `SetRecordAndStart` stores the
 * record and `StartEncounter` resets the values, applies statuses and stage, and spawns the dice;
 * the other effects wait for `ApplyDefinitionEffects`, when the board is in view. `NextTurn` only
 * announces the coming number and queues an action. When the queue hands that action back, `React`
 * raises `turn`, and `PostReact` then charges coins and escalates, so both of these work with the
 * new number. `SetBoard` has to come before any dice are spawned, because the board is used there
 * without a check.
 */
#include "runlogic/encounter/encounter_controller.h"

#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/actions/effects/effect_engine.h"
#include "runlogic/actions/flow_actions.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/encounters/encounter_twist_table.h"
#include "runlogic/data/encounters/stage_table.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_keys.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/stages/stage.h"
#include "runlogic/rules/stages/stage_factory.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/encounter_row_picker.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_status_list.h"
#include "runlogic/run/steam_achievements.h"
#include "runlogic/run/text_cast.h"

namespace pebblor {
namespace {

constexpr int kPriority = 99999;
constexpr float kTurnClosePause = 0.5f;
constexpr int kLastTurnWithoutEscalation = 3;

/// The effect entry that names the encounter's stage. The effect engine has nothing to do for it.
constexpr EffectCode kStageEffect = EffectCode::Reserved90;

/// All other effects wait until the board is shown.
bool RunsAtStart(EffectCode code) { return code == kStageEffect || code == EffectCode::PlaceCellOverlays; }

List<Ref<Cell>> CellsOf(Ref<Board> board, std::string_view parameters) {
  return board->CellsAt(GameUtils::GetTaggedList<int>(parameters, EffectParam::kCells));
}

// An amount of 0 is read as 1, so parameters cannot ask for no dice at all.
int CountOf(std::string_view parameters) {
  const int count = GameUtils::GetTaggedValue<int>(parameters, EffectParam::kAmount);
  return count == 0 ? 1 : count;
}

bool CurrentPlaceHas(std::string_view markerKey) {
  return RunManager::Instance()->HasPlaceProgress(UnlockTable::Get(markerKey));
}

}  // namespace

// The board gets two callbacks, through which its changes and counted items come back to this
// controller.
void EncounterController::SetBoard(Ref<Board> newBoard) {
  board = newBoard;
  board->Init({this, &EncounterController::RaiseEncounterUpdated}, {this, &EncounterController::CountStat});
}

void EncounterController::RegisterSelf() { ActionQueue::Instance()->RegisterReactor(this); }

// A record without a definition is ignored, and the encounter before it stays current.
// `currentRecord` is set before the start because the dice and `encounterRecordSet` read it from
// there.
void EncounterController::SetRecordAndStart(Ref<EncounterRecord> record) {
  if (!record->definition) return;
  currentRecord = record;
  turnLimitEnabled = record->turnLimitEnabled;
  CommandQueue::ForwardEvent(record->definition);
  // Only a resumed encounter keeps its variables, which is what sets a restart apart from a new
  // start.
  if (!record->resumed) variables.Clear();
  StartEncounter(record);
}

void EncounterController::StartEncounter(Ref<EncounterRecord> record) {
  const Ref<EncounterDefinition> definition = record->definition;
  RunManager::Instance()->encounterState = EncounterState::Running;
  if (record->resumed) {
    // A resumed encounter goes on at its old turn and raises `turnStarted` for it, even before
    // `encounterStarting`. A new one begins at turn 1 without that event.
    record->savedTurn = turn;
    turnStarted.Raise(turn);
  } else {
    turn = 1;
  }
  ResetEncounterValues();
  // Has to be set before `ApplyDefinitionStatuses`, which reads the definition from here and not
  // from the record.
  currentDefinition = definition;
  ClearCellOverlays();
  TextCast::Shuffle();
  RelicInventory::Instance()->ResetForEncounter();
  encounterStarting.Raise(record);
  // Drops actions left from before, including any queued by listeners of `encounterStarting`.
  // Those queued from here on are run by the `RunNext` at the end.
  ActionQueue::Instance()->Clear();

  ApplyDefinitionStatuses();
  if (definition->kind != EncounterKind::Event && definition->kind != EncounterKind::Story) {
    EncounterRowPicker::Instance()->PickForEncounter();
  }
  RelicInventory::Instance()->NotifyEncounterStart(record);
  encounterStarted.Raise(record);
  encounterRecordSet.Raise(currentRecord);
  // The phase is decided after `encounterStarted` and `encounterRecordSet`, so it is settled for
  // listeners of `encounterUpdated` and `encounterEntered`, but not for those of the earlier
  // events.
  ApplyRunPhaseRule(record);
  encounterUpdated.Raise();

  SpawnDefinitionDice();
  EnterRecord(record);
  SteamAchievements::Instance()->OnEncounterStarted(definition);
  ActionQueue::Instance()->RunNext();
}

// Leaves out `turn`, since a resumed encounter keeps it and `StartEncounter` has already settled
// it.
void EncounterController::ResetEncounterValues() {
  isActive = true;
  isEnding = false;
  isRestarting = false;
  turnCostBase = 0;
  multiplier = 1.0f;
  turnCostWaived = false;
  total = 0;
  effectMark = false;
  ResetStatCounts();
}

// Runs the entries that cannot wait for the board to be shown; `RunDefinitionEffects` takes
// exactly the others, so no entry is run by both.
void EncounterController::ApplyDefinitionStatuses() {
  for (Ref<StatusEffectDefinition> row : currentDefinition->statusEffects) RunStatusList::Instance()->AddFromRow(row);
  for (Ref<EffectEntry> entry : currentDefinition->effectEntries) {
    if (entry->code == kStageEffect) {
      SetStage(StageTable::Get(GameUtils::GetTaggedValue<std::string>(entry->parameterText, EffectParam::kId)));
    } else if (RunsAtStart(entry->code)) {
      EffectEngine::Execute(entry->code, entry->parameterText);
    }
  }
}

// The marker is tested first, so a fight that meets both conditions counts as marked. With
// neither, the record keeps the phase it came with. In presentation mode the phase is still
// recorded but not announced.
void EncounterController::ApplyRunPhaseRule(Ref<EncounterRecord> record) {
  const Ref<UnlockGroup> marker = UnlockTable::Get(encounter_keys::kMarkedFightMarker);
  if (marker && record->definition->HasListedRow(marker)) {
    record->runPhase = RunPhase::MarkedFight;
  } else if (record->definition->id == encounter_keys::kSpecialFight) {
    record->runPhase = RunPhase::SpecialFight;
  }
  if (!GameManager::Instance()->presentationMode) RunManager::Instance()->RaiseRunPhaseChanged(record->runPhase);
}

void EncounterController::EnterRecord(Ref<EncounterRecord> record) {
  DiceInventory::Instance()->NotifyAll(record);
  encounterEntered.Raise(record);
}

void EncounterController::SpawnDefinitionDice() {
  if (!currentRecord) return;
  for (Ref<CellEffectDieLink> link : currentRecord->definition->dieLinks) {
    if (link->IsActive()) SpawnDiceByParameters(link->definition, link->parameterText);
  }
}

void EncounterController::SpawnTwistDice(Ref<EncounterTwist> twist) {
  SpawnDiceByParameters(twist->die, twist->parameters);
}

// A twist or link without a die spawns nothing.
void EncounterController::SpawnDiceByParameters(Ref<DieDefinition> die, std::string_view parameters) {
  if (!die) return;
  List<Ref<Cell>> cells = CellsOf(board, parameters);
  board->SpawnDiceOnCells(die, CountOf(parameters), cells);
}

void EncounterController::PlaceOverlaysByParameters(Ref<CellEffectDefinition> overlay, std::string_view parameters) {
  List<Ref<Cell>> cells = CellsOf(board, parameters);
  board->PlaceOverlays(overlay, CountOf(parameters), cells);
}

// The order matters: relics and dice are told last, so they find the board with the effects, the
// rows and the visitor already on it.
void EncounterController::ApplyDefinitionEffects() {
  RunDefinitionEffects();
  definitionEffectsApplied.Raise();
  EncounterRowPicker::Instance()->ApplyAll();
  SpawnPlaceVisitor();
  RelicInventory::Instance()->NotifyBoardReady(currentRecord);
  DiceInventory::Instance()->NotifyDefinitionEffects();
}

void EncounterController::RunDefinitionEffects() {
  for (Ref<EffectEntry> entry : currentDefinition->effectEntries) {
    if (!RunsAtStart(entry->code)) EffectEngine::Execute(entry->code, entry->parameterText);
  }
}

// Needs all three: a record of origin `FightNode`, the marker at the current place, and the held
// perk. `BuildEncounter` gives its records this origin, and `RestartRecord` copies it.
void EncounterController::SpawnPlaceVisitor() {
  if (currentRecord->origin != CommandType::FightNode || !CurrentPlaceHas(encounter_keys::kVisitorMarker)) return;
  if (!IsPerkHeld(run_perks::kVisitor)) return;
  board->SpawnDice(std::string(encounter_keys::kVisitorDie), 1, board->cells, nullptr);
}

// An encounter that ends on its next turn is closed as not lost, and no turn action is queued.
// Otherwise everyone is told the coming number while `turn` still holds the old one: on turn 3
// they hear 4, yet `turn` reads 3 until `React`.
void EncounterController::NextTurn() {
  if (currentDefinition && currentDefinition->endsOnNextTurn) {
    SetEnding(false);
    ResolveEnding();
    return;
  }
  const int nextTurn = turn + 1;
  DiceInventory::Instance()->NotifyNextTurn(nextTurn);
  board->NotifySpecialDiceOfTurn(nextTurn);
  turnEnding.Raise(nextTurn);
  RelicInventory::Instance()->NotifyTurnStart(nextTurn);
  QueueTurnAction();
}

void EncounterController::QueueTurnAction() {
  const auto action = New<TurnAction>();
  action->fromEncounter = true;
  ActionQueue::Instance()->Enqueue(action);
  ActionQueue::Instance()->RunNext();
}

int EncounterController::Priority() { return kPriority; }

// Serves the phases before, during and after the action alike, and guarantees that the cast in
// `React` meets a turn action.
bool EncounterController::Accepts(Ref<GameAction> action) { return action.Is<TurnAction>(); }

FloatCoroutine EncounterController::React(Ref<GameAction> action) {
  co_yield CoroutineScheduler::WaitForSeconds(action.As<TurnAction>()->delay);
  if (!IsAlive()) co_return;

  // Counts, multiplier and waiver are reset before `turnStarted`, so whatever its listeners set is
  // kept for the new turn. `turnCostBase` is not reset and carries over from turn to turn.
  ResetStatCounts();
  ++turn;
  multiplier = 1.0f;
  turnCostWaived = false;
  turnStarted.Raise(turn);
  EncounterRowPicker::Instance()->ApplyAllStatuses();
}

FloatCoroutine EncounterController::PostReact(Ref<GameAction>) {
  turnClosing.Raise(turn);
  RelicInventory::Instance()->NotifyTurnClosing();
  co_yield CoroutineScheduler::WaitForSeconds(kTurnClosePause);
  while (IsAlive() && GameManager::Instance()->overlayBlocking) co_yield CoroutineScheduler::kWaitForOneFrame;
  // The scheduler outlives the scene, which the player may have left during the pause.
  if (!IsAlive()) co_return;

  if (mode == 0 && IsTurnLimitReached(true) && !RunManager::Instance()->isAborted) ChargeTurnCost();
  // Comes after the charge, so a stack added now cannot raise the cost just paid.
  Escalate();
}

// The party's dice hear of their shares before the cost is worked out. `ComputeTurnCost(true)` may
// use up a relic, so it is called once and its result kept for both the payment and the log.
void EncounterController::ChargeTurnCost() {
  for (Ref<Die> die : DiceInventory::Instance()->party) {
    if (die->SharesTurnLimitValue(true)) die->OnTurnLimitCharged(die->TurnLimitValueShare(1));
  }
  const int cost = ComputeTurnCost(true);
  RunManager::Instance()->SpendCoins(cost, true);
  CommandQueue::LogTurnCoinsSpent(cost);
  // A relic that waived this charge is spent by it, and the price shown for the next turn must follow.
  valuesChanged.Raise();
}

// `turn` is already the new number here. With the limit at 3, ending turn 3 makes it 4 and adds
// the first stack; ending turn 2 adds none.
void EncounterController::Escalate() {
  if (!GameManager::Instance()->features.escalationFeature || RunManager::Instance()->placeSceneActive) return;
  if (turn > kLastTurnWithoutEscalation && CurrentPlaceHas(encounter_keys::kEscalationMarker)) AddGlobalStatus(1);
}

// Does not compare with the old round, so setting the same number again notifies everyone again.
void EncounterController::SetRound(int newRound) {
  round = newRound;
  roundChanged.Raise(newRound);
  DiceInventory::Instance()->OnRoundChanged(newRound);
  RelicInventory::Instance()->NotifyRoundChanged(newRound);
}

// The two forms ask the same question before and after the number changes. With a limit of 3, turn
// 3 is reached when not strict (3 >= 3); once it has ended, the strict form sees 4 > 3. Ending
// turn 2 gives 3 > 3, so nothing is charged.
bool EncounterController::IsTurnLimitReached(bool strict) const {
  return turnLimitEnabled && (strict ? turn > turnLimit : turn >= turnLimit);
}

// Dice change the base first, then the multiplier applies, and relics have the last word. The
// fraction is cut off before the relics see the cost: a base of 5 at 1.5 gives 7.5, hence 7. A
// waived or unlimited turn returns 0 before any relic is asked.
int EncounterController::ComputeTurnCost(bool charge) const {
  if (turnCostWaived || !turnLimitEnabled) return 0;
  const int base = DiceInventory::Instance()->ApplyDiceToTurnLimitValue(turnCostBase);
  const int cost = static_cast<int>(static_cast<float>(base) * multiplier);
  const auto relics = RelicInventory::Instance();
  return charge ? relics->AdjustOverLimitCost(cost) : relics->AdjustOverLimitCostPreview(cost);
}

bool EncounterController::IsBusy() const { return board && board->lineup && board->lineup->roundAdvancePending; }

// Without a definition, or when the factory makes no stage, the old stage stays in place.
void EncounterController::SetStage(Ref<StageDefinition> definition) {
  if (!definition) return;
  const Ref<Stage> next = StageFactory::Create(definition);
  if (!next) return;

  // The new stage takes over from the old one before `ClearStage` disposes of it. When there was
  // no stage, it is handed none.
  next->TakeOver(stage);
  ClearStage();
  stage = next;
  stageCleared.Raise(definition);
  next->definition = definition;
  next->Begin();
}

// Raises the event even when there was no stage, so listeners must bear a repeated none.
void EncounterController::ClearStage() {
  if (stage) stage->Dispose();
  stage = nullptr;
  stageCleared.Raise(nullptr);
}

// `SetStage` has already begun the stage, so `Begin` can run more than once on the same one.
void EncounterController::BeginStage() {
  if (stage) stage->Begin();
}

}  // namespace pebblor
