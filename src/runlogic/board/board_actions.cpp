/*
 * Turns requests to the board into actions for the queue. The builders fill in an action, set
 * `boardHandled` where the board itself is to carry it out, and hang it under the given parent, so
 * the effect comes when the queue reaches it. `ShuffleItems` differs in that it empties the cells
 * at once and queues only the transfers. The methods at the end pick dice by cell, name or kind
 * and let each die or its body queue the work. Only `QueueCoroutineAndRun` and `RemoveDiceNamed`
 * start the queue here themselves.
 */
#include "engine/core/random.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/die.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {
namespace {

using Cells = List<Ref<Cell>>;

void QueueConsume(ItemSelection selection, StatusKind kind, Ref<Cell> cell, MultiTargetHandler callback,
                  Ref<GameAction> parent, const ConsumeOptions& options) {
  const Ref<MultiTargetAction> action = New<MultiTargetAction>();
  action->selectionKind = selection;
  action->itemKind = kind;
  action->cell = cell;
  action->targets = options.targets;
  // Derived from the list, so an empty list of targets counts as none given.
  action->hasTargets = !options.targets.IsEmpty();
  action->callback = callback;
  action->alwaysReport = options.alwaysReport;
  action->includeReserved = options.includeReserved;
  action->boardHandled = true;
  QueueUnder(parent, action);
}

/// Draws a cell for each item, given by the cell that it comes from; nothing when the draws leave one without a place.
std::optional<Cells> TryToDeal(const Cells& homes, const Cells& among) {
  Cells dealt;
  for (Ref<Cell> home : homes) {
    // `dealt` holds a cell once for each item it is to receive, so the count is its load so far.
    // Draws can end without a place: with a capacity of 1 and one item each on A, B and C, if A's
    // goes to B and B's to A, C's item has only C left.
    const Cells open = among.Where([&](Ref<Cell> cell) {
      return cell != home && dealt.CountIf([cell](Ref<Cell> taken) { return taken == cell; }) < Cell::kCapacity;
    });
    if (open.IsEmpty()) return std::nullopt;
    dealt.Add(open[Random::Range(0, open.Count())]);
  }
  return dealt;
}

}  // namespace

void Board::QueueEffects(Ref<Cell> target, StatusKind kind, int count, Ref<GameAction> parent,
                         const BoardEffectOptions& options) {
  for (int i = 0; i < count; ++i) {
    const Ref<EffectAction> effect = New<EffectAction>();
    effect->boardHandled = true;
    // Drawn inside the loop, so each item gets its own kind. The Tar test below reads the drawn
    // kind, not the requested one.
    effect->kind = KindOrRandom(kind);
    effect->targetCell = target;
    effect->targets = options.targets;
    effect->onlyIfAbsent = options.onlyIfAbsent;
    effect->persistent = options.persistent;
    effect->timed = options.timed;
    effect->duration = options.duration;
    // Tar that the board throws seals the die under it, as Tar thrown by a die does; the two look alike to the player.
    effect->reserveForOccupant = options.reserveForOccupant || effect->kind == StatusKind::Tar;
    effect->spent = options.spent;
    effect->allowWithoutCell = options.allowWithoutCell;
    effect->source = options.source;
    effect->group = options.collector;
    // The callback and the collector's entry are set before the effect is queued, so neither can
    // miss it when it runs.
    if (effect->reserveForOccupant) effect->placed.Add({this, &Board::OnEffectItemPlaced});
    if (options.collector) options.collector->expected.Add(effect);
    QueueUnder(parent, effect);
  }
}

void Board::QueueConsumeAllItems(Ref<Cell> cell, MultiTargetHandler callback, Ref<GameAction> parent,
                                 const ConsumeOptions& options) {
  QueueConsume(ItemSelection::All, StatusKind::None, cell, callback, parent, options);
}

void Board::QueueConsumeItemsOfKind(Ref<Cell> cell, StatusKind kind, MultiTargetHandler callback,
                                    Ref<GameAction> parent, const ConsumeOptions& options) {
  QueueConsume(ItemSelection::AllOfKind, kind, cell, callback, parent, options);
}

void Board::QueueCellItemChange(Ref<CellItem> item, const ItemChange& change, Ref<GameAction> parent, float delay,
                                Ref<Die> die) {
  const Ref<CellItemAction> action = change.ToAction(item, die);
  action->convert = change.kind == StatusKind::Tar;
  action->preDelay = delay;
  // The board carries this out even when a die is given, unlike a transfer, which is then left to
  // the die.
  action->boardHandled = true;
  QueueUnder(parent, action);
}

void Board::QueueItemTransfer(Ref<CellItem> item, Ref<Cell> source, Ref<Cell> target, Ref<GameAction> parent,
                              const ItemTransferOptions& options, Ref<Die> die) {
  const Ref<ItemTransferAction> action = options.ToAction(item, source, target, die);
  action->boardHandled = !die.Exists();
  QueueUnder(parent, action);
}

// Needs a die, since its body is read here, when the action is queued, and not when it runs.
void Board::QueueDieTargetAction(Ref<Die> die, Ref<GameAction> parent, DieTargetCallback callback) {
  const Ref<DieTargetAction> action = New<DieTargetAction>();
  action->die = die;
  action->actor = die->actor;
  action->completion = callback;
  QueueUnder(parent, action);
}

void Board::QueueCoroutineAndRun(CoroutineActionCallback afterRoutine, const std::string& parameters,
                                 Callback<void()> finished, CoroutineActionRoutine routine,
                                 const List<Ref<Die>>& targets) {
  const Ref<CoroutineAction> action = New<CoroutineAction>();
  action->afterRoutine = afterRoutine;
  action->parameters = parameters;
  action->onFinish = finished;
  action->routine = routine;
  action->dice = targets;
  action->AddTag(kRoutineTag);
  // The action is complete before it is enqueued, because `RunNext` may start it right away.
  ActionQueue::Instance()->Enqueue(action);
  ActionQueue::Instance()->RunNext();
}

// Returns early for an empty list too, because `All` holds when there is nothing to test.
void Board::ShuffleItems(const Cells& among, Ref<Die> die, Ref<GameAction> parent) {
  // On a single cell no deal would ever work out.
  if (among.All([&](Ref<Cell> cell) { return cell == among.First(); })) return;

  List<Ref<CellItem>> items;
  Cells homes;
  for (Ref<Cell> cell : among) {
    items.AddRange(cell->items);
    // Keeps `homes` in step with `items`: two items on A and three on B give A, A, B, B, B, so
    // `homes[i]` is where `items[i]` came from. The items must be copied before the cell is
    // cleared.
    homes.Resize(items.Count(), cell);
    cell->ClearItems();
  }
  // Each try deals all items afresh until one finds a place for every item. Without items the
  // first try succeeds with an empty deal.
  std::optional<Cells> dealt;
  while (!dealt) dealt = TryToDeal(homes, among);
  for (int i = 0; i < items.Count(); ++i) die->QueueItemTransfer(items[i], homes[i], (*dealt)[i], parent);
}

List<Ref<Die>> Board::CommandRandomDice(int count, const Cells& among, Ref<GameAction> parent) {
  // Drawn without repeats, so no die is sealed twice.
  const List<Ref<Die>> drawn = GameUtils::PickDistinct(OrdinaryDiceOn(among), count);
  for (Ref<Die> die : drawn) die->QueueDieCommand(parent);
  return drawn;
}

// Includes the special dice, which `CommandRandomDice` leaves out.
void Board::CommandAllDice(const Cells& among) {
  for (Ref<Die> die : DiceOn(among)) die->QueueDieCommand(nullptr);
}

void Board::RollSpecialDice(const std::string& name) {
  for (Ref<Die> die : SpecialDice()) {
    if (name.empty() || die->Key() == name) die->QueueRoll(nullptr);
  }
}

void Board::NotifySpecialDiceOfTurn(int turn) {
  for (Ref<Die> die : SpecialDice()) die->OnNextTurn(turn);
}

void Board::RemoveDiceNamed(const std::string& name) {
  // Looks at every die on the board, special or not. The queue is started even when no name
  // matches.
  for (Ref<Die> die : DiceOn(cells)) {
    if (die->Key() == name) die->actor->QueueCallback(nullptr);
  }
  ActionQueue::Instance()->RunNext();
}

// Does not start the queue, unlike `RemoveDiceNamed`.
void Board::RemoveSpecialDice() {
  for (Ref<Die> die : SpecialDice()) die->actor->QueueCallback(nullptr);
}

}  // namespace pebblor
