/*
 * Holds the routines that scripted actions run on the board, the lineup and the party. Each reads
 * what it needs from the action's tagged parameters, such as an amount, a name, a direction or a
 * list of cells. Work on items and dice is largely queued, and a number of the routines then call
 * RunQueue, while others leave the queue to their caller. Locking the faces of dice on the board,
 * by contrast, takes effect at once. Routines that move all items first empty the cells, then
 * queue a transfer for each item.
 */
#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/scene/prefab.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/encounter/battle_scene_controller.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/map/sweep/cell_projectile.h"
#include "runlogic/map/sweep/item_sweeper.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/type_cycle.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/die_statistics.h"

namespace pebblor {
namespace {

using Cells = List<Ref<Cell>>;

int CountOf(Ref<CoroutineAction> action) {
  return GameUtils::GetTaggedValue<int>(action->parameters, EffectParam::kAmount);
}

std::string NameOf(Ref<CoroutineAction> action) {
  return GameUtils::GetTaggedValue<std::string>(action->parameters, EffectParam::kId);
}

// Goes through the encounter's board, so one must exist. An empty list of indices gives all of its
// cells.
Cells CellsOf(Ref<CoroutineAction> action) {
  const List<int> indices = GameUtils::GetTaggedList<int>(action->parameters, EffectParam::kCells);
  return EncounterBoard()->CellsAt(indices);
}

// A name that is no side becomes Side::None, for which GetEdgeCells finds no cells, so nothing is
// sent.
Side DirectionOf(Ref<CoroutineAction> action) {
  const std::string name = GameUtils::GetTaggedValue<std::string>(action->parameters, EffectParam::kDirection);
  return TryParseEnum<Side>(name).value_or(Side::None);
}

/// Lifts the items off every cell, so that the transfers which follow never find a cell full.
List<List<Ref<CellItem>>> TakeAllItems(const Cells& cells) {
  // The lists come back in the order of the cells given. Callers look them up by cell index, so
  // they have to pass the whole board in index order.
  return cells.Map([](Ref<Cell> cell) { return std::exchange(cell->items, {}); });
}

template <class Traveller>
void SendOverBoard(const char* prefab, Ref<Cell> from, Side direction) {
  const Ref<Traveller> traveller = Instantiate<Traveller>(AssetLibrary::Instance()->GetPrefabA(prefab));
  traveller->Activate();
  traveller->Launch(from, direction);
}

void LockFace(Ref<Die> die) { die->SetForcedFace(die->GetCurrentFace()); }

void LockTargetFace(Ref<DieTargetAction> action) { LockFace(action->die); }

// The dice are picked now, but each face is locked only when its queued callback runs, at whatever
// value the die shows by then.
void LockRandomReadyDice(Ref<DiceLineup> lineup, int count, Ref<GameAction> parent) {
  for (Ref<DieActor> actor : GameUtils::PickDistinct(lineup->readyDice, count)) {
    actor->die->QueueTargetCallback(parent, &LockTargetFace, {actor->die, &Die::ResetFaceOverrides});
  }
}

}  // namespace

// Goes column by column, 0 and 4, then 1 and 5, and sends each item to the facing cell. The items
// belong to no cell's list until their transfers run, so the queue must not be dropped in between.
void Board::SwapItemsWithFacing(Ref<CoroutineAction> action) {
  const auto held = TakeAllItems(cells);
  for (Ref<Cell> upper : GetFirstRowCells()) {
    for (const Ref<Cell>& cell : {upper, upper->facingCell}) {
      for (Ref<CellItem> item : held[cell->index]) QueueItemTransfer(item, cell, cell->facingCell, action);
    }
  }
}

// With a row of four, the items of 3 go to 7 and those of 4 to 0, so every stack moves one step
// round the ring.
void Board::ShiftItemsAlongRing(Ref<CoroutineAction> action) {
  const auto held = TakeAllItems(cells);
  for (Ref<Cell> cell : cells) {
    for (Ref<CellItem> item : held[cell->index]) QueueItemTransfer(item, cell, cell->ringNext, action);
  }
}

void Board::ConsumeOnCellsRoutine(Ref<CoroutineAction> action) {
  // Checked before CellsOf, which uses the encounter's board without a test.
  if (!EncounterBoard()) return;
  QueueConsumeAllItems(nullptr, {}, nullptr, {.targets = CellsOf(action)});
  RunQueue();
}

void Board::TriggerItemsOnCells(Ref<CoroutineAction> action) {
  ChangeItemsOnCells(action, {.trigger = true, .makePersistent = true});
}

// The value is the fixed default number of rounds; an amount in the action is not read.
void Board::TriggerItemsOnCellsWithValue(Ref<CoroutineAction> action) {
  ChangeItemsOnCells(action, {.trigger = true, .makeTimed = true, .value = CellItem::kDefaultRounds});
}

// Queues a change for every item on the chosen cells first and runs the queue once after both
// loops.
void Board::ChangeItemsOnCells(Ref<CoroutineAction> action, const ItemChange& change) {
  for (Ref<Cell> cell : CellsOf(action)) {
    for (Ref<CellItem> item : cell->items) QueueCellItemChange(item, change, action);
  }
  RunQueue();
}

// Starts from distinct cells on the side opposite the direction. With Right and an amount of 1,
// either cell 0 or cell 4 sends a single hazard to the right.
void Board::SendHazardsFromEdge(Ref<CoroutineAction> action) {
  const Side direction = DirectionOf(action);
  for (Ref<Cell> cell : GetEdgeCells(direction, CountOf(action), false)) {
    SendOverBoard<CellProjectile>(kHazardPrefab, cell, direction);
  }
  RunQueue();
}

// Uses the first row only: with even odds the hazard starts at its last cell and goes left, or at
// cell 0 and goes right.
void Board::SendHazardFromRandomSide(Ref<CoroutineAction> action) {
  const bool fromRight = Random::Range(0.0f, 1.0f) < 0.5f;
  SendOverBoard<CellProjectile>(kHazardPrefab, cells[fromRight ? width - 1 : 0], fromRight ? Side::Left : Side::Right);
  RunQueue();
}

// Every cell of the edge sends a sweeper, so Down sends four. The count of 0 has no effect because
// all of them are asked for.
void Board::SendWaveFromEdge(Ref<CoroutineAction> action) {
  const Side direction = DirectionOf(action);
  for (Ref<Cell> cell : GetEdgeCells(direction, 0, true)) SendOverBoard<ItemSweeper>(kWavePrefab, cell, direction);
}

// The type cycle is shared state outside the board, so the change is announced for listeners to
// catch up.
void Board::RotateTypeCycleForward() {
  TypeCycle::RotateForward();
  EncounterController::Instance()->RaiseBoardChanged();
}

void Board::RotateTypeCycleBackward() {
  TypeCycle::RotateBackward();
  EncounterController::Instance()->RaiseBoardChanged();
}

// Covers the ordinary dice on the board; special dice and those in the lineup are left alone.
void Board::LockAllFaces(Ref<CoroutineAction> action) {
  for (Ref<Die> die : OrdinaryDiceOn(cells)) LockFace(die);
}

void Board::LockRandomFaces(Ref<CoroutineAction> action) {
  for (Ref<Die> die : GameUtils::PickDistinct(OrdinaryDiceOn(cells), CountOf(action))) LockFace(die);
}

void Board::LineupDiceTargetAction(Ref<CoroutineAction> action) {
  LockRandomReadyDice(lineup, CountOf(action), action);
}

void Board::AllLineupDiceTargetAction(Ref<CoroutineAction> action) {
  // An upper bound in place of a count from the action; with more ready dice than this, some would
  // go unlocked.
  constexpr int kMostDice = 9;
  LockRandomReadyDice(lineup, kMostDice, action);
}

// Does nothing when no die is ready. Unlike LockRandomReadyDice, it passes no callback to reset
// the face.
void Board::LockFaceOfFirstLineupDie(Ref<CoroutineAction> action) {
  if (const Ref<DieActor> actor = lineup->FirstReadyDie()) QueueDieTargetAction(actor->die, nullptr, &LockTargetFace);
}

void Board::RollNamedSpecialDice(Ref<CoroutineAction> action) {
  EncounterBoard()->RollSpecialDice(NameOf(action));
  RunQueue();
}

// Asks for the first roll directly and leaves the second to the single routine, so RunQueue is
// called once, after both requests.
void Board::RollNamedSpecialDiceTwice(Ref<CoroutineAction> action) {
  EncounterBoard()->RollSpecialDice(NameOf(action));
  RollNamedSpecialDice(action);
}

void Board::SpawnDiceRoutine(Ref<CoroutineAction> action) {
  const int count = CountOf(action);
  // An amount of zero or less still spawns one die, while SpawnDiceViaBattleScene would then spawn
  // none.
  EncounterBoard()->SpawnDice(NameOf(action), std::max(count, 1), CellsOf(action), action);
}

void Board::SpawnDiceViaBattleScene(Ref<CoroutineAction> action) {
  for (int i = 0; i < CountOf(action); ++i) {
    BattleSceneController::Instance()->SpawnDie(NameOf(action), nullptr, CellsOf(action));
  }
}

// Offers every cell of the board as a target for the throw.
void Board::ThrowAnywhere(Ref<DieActor> actor) { lineup->QueueRollGroup(actor, actor->die, {.candidates = cells}); }

void Board::ThrowRandomLineupDice(Ref<CoroutineAction> action) {
  // Filtered before the draw, so that no pick is spent on a die that cannot be handled at the
  // moment.
  const auto throwable = lineup->readyDice.Where([](Ref<DieActor> actor) { return actor->stateFlags.IsInteractive(); });
  for (Ref<DieActor> actor : GameUtils::PickDistinct(throwable, CountOf(action))) ThrowAnywhere(actor);
}

// The throw is queued before the die's value. With no ready die, neither is.
void Board::ThrowLastLineupDie(Ref<CoroutineAction> action) {
  const Ref<DieActor> actor = lineup->LastReadyDie();
  if (!actor) return;
  ThrowAnywhere(actor);
  actor->die->QueueDieValue(nullptr);
}

void Board::DieValueToNamedDice(Ref<CoroutineAction> action) {
  // The filler has to come off the name first, or it would not equal the die's key.
  const std::string name = EffectParam::WithoutDieNameFiller(NameOf(action));
  for (Ref<Die> die : OrdinaryDiceOn(cells)) {
    if (die->Key() == name) die->QueueDieValue(action);
  }
}

// Named dice act only if they lie on the board, and unnamed ones are thrown only from the lineup.
// With no names given, no value is queued and every ready die is thrown.
void Board::DieValueToNamedDiceAndThrowOthers(Ref<CoroutineAction> action) {
  const List<std::string> names = GameUtils::GetTaggedList<std::string>(action->parameters, EffectParam::kId)
                                      .Map(EffectParam::WithoutDieNameFiller);
  for (Ref<Die> die : OrdinaryDiceOn(cells)) {
    if (names.Contains(die->Key())) die->QueueDieValue(action);
  }
  // Loops over a copy, so that a die leaving readyDice through its throw cannot upset the loop.
  for (Ref<DieActor> actor : List(lineup->readyDice)) {
    if (!names.Contains(actor->die->Key())) ThrowAnywhere(actor);
  }
}

// The dice that CommandRandomDice returns get their value queued on top of the command.
void Board::CommandRandomDiceRoutine(Ref<CoroutineAction> action) {
  for (Ref<Die> die : CommandRandomDice(CountOf(action), cells, action)) die->QueueDieValue(action);
}

void Board::CommandOneRandomDie(Ref<CoroutineAction> action) {
  EncounterController::Instance()->PickRandomBoardDice(1, CellsOf(action));
  RunQueue();
}

void Board::CommandTwoRandomDice(Ref<CoroutineAction> action) {
  EncounterController::Instance()->PickRandomBoardDice(2, CellsOf(action));
  RunQueue();
}

void Board::CommandDiceOnCells(Ref<CoroutineAction> action) {
  EncounterController::Instance()->QueueCellCommands(CellsOf(action));
  RunQueue();
}

// Creates new dice from the definitions that rank highest in the save's statistics; the inventory
// is notified once, after all have been added.
void Board::AddTopDiceToParty(Ref<CoroutineAction> action) {
  const Ref<DiceInventory> inventory = DiceInventory::Instance();
  for (Ref<DieDefinition> definition : GameManager::Instance()->currentSave->dieStatistics->TopDice(CountOf(action))) {
    inventory->AddDie(inventory->CreateDie(definition), {.force = true});
  }
  inventory->NotifyAll(EncounterController::Instance()->currentRecord);
  DialogueManager::Instance()->SayLine(DialogueTable::GetTutorialText(kTopDiceLine));
  EncounterController::Instance()->RaiseValuesChanged();
}

void Board::ClearParty(Ref<CoroutineAction> action) { DiceInventory::Instance()->ClearAll(); }

// Values are announced once after the last removal, so listeners do not see a party with only some
// of the dice gone.
void Board::RemoveTargetDiceFromParty(Ref<CoroutineAction> action) {
  for (Ref<Die> die : action->dice) DiceInventory::Instance()->RemoveDie(die);
  EncounterController::Instance()->RaiseValuesChanged();
}

}  // namespace pebblor
