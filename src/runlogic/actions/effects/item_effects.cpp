// The effects on the board's items, overlays and objects.

#include "engine/core/log.h"
#include "runlogic/actions/effects/effect_call.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/overlays/cell_overlay.h"
#include "runlogic/rules/rule_utils.h"

namespace pebblor {
namespace {

using Call = const EffectCall&;

// Only queues the effect, so each batch of throws ends with `RunQueue`. The source in `options` is
// always replaced by the call's own component; `target` is null where no single cell is named.
void Throw(Call call, Ref<Cell> target, StatusKind kind, int count, BoardEffectOptions options = {}) {
  options.source = call.context.source.As<Component>();
  EncounterBoard()->QueueEffects(target, kind, count, nullptr, options);
}

/// One kind for every item that the kind and count lists ask for.
List<StatusKind> ListedItems(Call call, const List<StatusKind>& kinds) {
  const List<int> counts = call.Counts();
  List<StatusKind> items;
  // Kinds and counts are paired by position, so every kind needs a count: Tar and Ash with counts
  // 2 and 1 give Tar, Tar, Ash.
  for (int i = 0; i < kinds.Count(); ++i) items.AddRange(List<StatusKind>::Filled(counts[i], kinds[i]));
  return items;
}

List<StatusKind> ListedItems(Call call) { return ListedItems(call, call.Kinds()); }

void ThrowItems(Call call, const List<StatusKind>& items, Ref<Cell> target, const BoardEffectOptions& options = {}) {
  // Each item goes out as an effect of its own with count 1; two of a kind make two calls, not one
  // with count 2.
  for (const StatusKind kind : items) Throw(call, target, kind, 1, options);
  RunQueue();
}

void ThrowListedItems(Call call, Ref<Cell> target, const BoardEffectOptions& options = {}) {
  ThrowItems(call, ListedItems(call), target, options);
}

void ThrowOverCells(Call call, const List<StatusKind>& kinds, BoardEffectOptions options = {}) {
  // The cells travel in `options.targets` and the target stays null, so no single cell is chosen
  // here. The counts still come from the call and must line up with the kinds that the caller
  // passed.
  options.targets = call.TargetCells();
  ThrowItems(call, ListedItems(call, kinds), nullptr, options);
}

void ThrowKindOverCells(Call call, StatusKind kind, BoardEffectOptions options) {
  options.targets = call.TargetCells();
  // Only the first count is used, and it goes out whole: a count of 3 is one call with 3, unlike
  // the single items of `ThrowItems`.
  Throw(call, nullptr, kind, call.Counts().First(), options);
  RunQueue();
}

void ThrowOnEveryCell(Call call) {
  const List<StatusKind> items = ListedItems(call);
  const BoardEffectOptions options{.persistent = call.Flag(EffectParam::kOption)};
  // Each cell gets the full list: 2 items over 9 cells make 18 effects, and `RunQueue` follows
  // once after them.
  for (const Ref<Cell> cell : EncounterBoard()->cells) {
    for (const StatusKind kind : items) Throw(call, cell, kind, 1, options);
  }
  RunQueue();
}

void FillEveryCell(Call call) {
  const StatusKind kind = call.Kinds().First();
  // The count is the capacity of a cell, whatever the cell already holds; the counts of the call
  // are not read.
  for (const Ref<Cell> cell : EncounterBoard()->cells) Throw(call, cell, kind, Cell::kCapacity);
  RunQueue();
}

void ThrowAtRandomDice(Call call) {
  // The candidates are collected once, before anything is queued. Each item then picks afresh from
  // this same list, so several items may go to one cell.
  const auto candidates =
      EncounterBoard()->cells.Where([](Ref<Cell> cell) { return !cell->IsEmpty() && !cell->IsFull(); });
  if (candidates.IsEmpty()) return;
  for (const StatusKind kind : ListedItems(call)) Throw(call, PickOne(candidates), kind, 1);
  RunQueue();
}

void ThrowWhereKind(Call call, StatusKind tested, bool isPresent) {
  // `isPresent` turns the test round: true keeps the cells that hold `tested`, false those that
  // lack it. Full cells drop out either way.
  List<Ref<Cell>> targets = EncounterBoard()->cells.Where(
      [&](Ref<Cell> cell) { return cell->HasItem(tested) == isPresent && !cell->IsFull(); });
  // Without the flag a single random match replaces the list: of 4 matching cells, 1 gets the item
  // instead of all 4.
  if (!call.Flag(EffectParam::kAll)) {
    if (targets.IsEmpty()) return;
    targets = {PickOne(targets)};
  }
  // The thrown kind has its own parameter and need not be the tested one.
  for (const Ref<Cell> cell : targets) Throw(call, cell, call.Kind(EffectParam::kApplyKind), 1);
  RunQueue();
}

void ThrowAtFirstRolledDie(Call call) {
  const List<Ref<DieActor>>& rolled = EncounterBoard()->lineup->usedDice;
  // Without a rolled die nothing is queued. The cell is read before the first throw, so later
  // changes to the lineup do not move the target.
  if (!rolled.IsEmpty()) ThrowListedItems(call, rolled.First()->cell);
}

// Builds a fresh list in cell order, so callers can queue item changes while they walk it.
List<Ref<CellItem>> AllItems() {
  List<Ref<CellItem>> items;
  for (const Ref<Cell> cell : EncounterBoard()->cells) items.AddRange(cell->items);
  return items;
}

void ThrowPerItems(Call call) {
  const int divisor = call.Int(EffectParam::kDivisor);
  if (divisor == 0) return Log::Error("The effect entry \"{}\" needs a divisor other than 0", call.parameters);
  // The division comes first and drops the remainder: 8 items with divisor 3 and multiplier 2 give
  // 2 * 2 = 4, not 16 / 3 = 5. With fewer items than a positive divisor the count is 0, and the
  // effect is still queued.
  Throw(call, nullptr, StatusKind::None, call.Int(EffectParam::kMultiplier) * (AllItems().Count() / divisor));
  RunQueue();
}

void ThrowSpentPerCell(Call call) {
  const List<Ref<Cell>> cells = call.TargetCells();
  const List<StatusKind> kinds = call.KindsWithoutFiller();
  const List<int> counts = call.Counts();
  // The cells set the length of the loop, so there must be at least as many kinds, counted after
  // the filler is left out, and as many counts. The third cell gets the third kind with the third
  // count.
  for (int i = 0; i < cells.Count(); ++i) Throw(call, cells[i], kinds[i], counts[i], {.spent = true});
  RunQueue();
}

void ConsumeEverywhere(StatusKind kind, bool includeReserved) {
  const Ref<Board> board = EncounterBoard();
  // One request covers the whole board: the cell is null and all cells are given as targets.
  board->QueueConsumeItemsOfKind(nullptr, kind, {}, nullptr,
                                 {.includeReserved = includeReserved, .targets = board->cells});
  RunQueue();
}

void ConvertKind(Call call) {
  const StatusKind unwanted = call.Kinds().First();
  List<StatusKind> replacements;
  // The unwanted kind is left out so that no item can be changed into what it already is.
  for (const StatusKind kind : kCommonKinds) {
    if (kind != unwanted) replacements.Add(kind);
  }
  for (const Ref<CellItem> item : AllItems()) {
    if (!item->IsKind(unwanted)) continue;
    // The pick is made per item, so two converted items may end up with different kinds.
    EncounterBoard()->QueueCellItemChange(item, {.kind = PickOne(replacements), .kindOnly = true}, nullptr);
  }
  RunQueue();
}

void KeepItemsNextTurn(Call) {
  // This acts on the cells directly and queues nothing, so no `RunQueue` follows.
  for (const Ref<Cell> cell : EncounterBoard()->cells) cell->SkipNextItemExpiry();
}

void RotateItems(Call call) {
  // One routine is queued per step: an amount of 3 queues three, and 0 or less queues none.
  for (int steps = call.Amount(); steps > 0; --steps) call.QueueRoutine(&Board::ShiftItemsAlongRing);
}

void MakeRandomItemsPersistent(Call call) {
  // Reserved and spent items are left out before the pick, so they do not use up any of the
  // amount.
  const auto eligible = AllItems().Where([](Ref<CellItem> item) { return !item->reserved && !item->spent; });
  for (const Ref<CellItem> item : GameUtils::PickDistinct(eligible, call.Amount())) {
    EncounterBoard()->QueueCellItemChange(item, {.trigger = true, .makePersistent = true}, nullptr);
  }
  RunQueue();
}

void PlaceOverlays(Call call) {
  List<Ref<Cell>> cells = call.TargetCells();
  EncounterBoard()->PlaceOverlays(CellEffectTable::Get(call.Text(EffectParam::kOverlayKey)), call.Amount(), cells);
}

List<Ref<Cell>> CellsWithOverlay(Call call) {
  const std::string key = call.Text(EffectParam::kOverlayKey);
  // A cell may have no overlay, and an overlay no definition; both are tested before the key is
  // read.
  return EncounterBoard()->cells.Where([&](Ref<Cell> cell) {
    return cell->overlay && cell->overlay->definition && cell->overlay->definition->key == key;
  });
}

// The cells were chosen before the first overlay goes, so clearing one cannot change which others
// are cleared.
void ClearOverlays(const List<Ref<Cell>>& cells) {
  for (const Ref<Cell> cell : cells) cell->ClearOverlay();
}

using enum EffectCode;

// Pairs each effect code with its handler. Handlers that take more than the call are wrapped in a
// lambda that fixes the extra arguments, which is how several codes share one function.
// `ZeroCountEffects` queues nothing itself and just runs the queue.
constexpr EffectRow kRows[] = {
    {EffectsOnEveryCell, ThrowOnEveryCell},
    {EffectsOverCells, [](Call call) { ThrowOverCells(call, call.KindsWithoutFiller()); }},
    {EffectsOverCellsPlain, [](Call call) { ThrowOverCells(call, call.Kinds()); }},
    {EffectsOverCellsFirstOption, [](Call call) { ThrowOverCells(call, call.Kinds(), {.persistent = true}); }},
    {EffectsOverCellsSecondOption, [](Call call) { ThrowOverCells(call, call.Kinds(), {.timed = true}); }},
    {Kind5EffectsOverCells, [](Call call) { ThrowKindOverCells(call, StatusKind::Tar, {.reserveForOccupant = true}); }},
    {Kind6EffectsOverCells, [](Call call) { ThrowKindOverCells(call, StatusKind::Ash, {.spent = true}); }},
    {FourEffectsOnEveryCell, FillEveryCell},
    {EffectsOnRandomOccupiedCells, ThrowAtRandomDice},
    {EffectsOnCellsWithoutItem, [](Call call) { ThrowWhereKind(call, call.Kind(EffectParam::kMissingKind), false); }},
    {EffectsOnCellsWithItem, [](Call call) { ThrowWhereKind(call, call.Kind(EffectParam::kPresentKind), true); }},
    {EffectsOnFirstRolledDie, ThrowAtFirstRolledDie},
    {EffectsPerItems, ThrowPerItems},
    {EffectsOnRandomCell, [](Call call) { ThrowListedItems(call, EncounterBoard()->GetRandomCell()); }},
    {EffectsPerCell, ThrowSpentPerCell},
    {ZeroCountEffects, [](Call) { RunQueue(); }},

    {MultiTargetOverCells, [](Call call) { call.QueueRoutine(&Board::ConsumeOnCellsRoutine); }},
    {MultiTargetKind5ByKind, [](Call call) { ConsumeEverywhere(call.Kinds().First(), false); }},
    {MultiTargetKind5Value5, [](Call) { ConsumeEverywhere(StatusKind::Tar, true); }},

    {ConvertItemKind, ConvertKind},
    {KeepCellItemsNextTurn, KeepItemsNextTurn},
    {ItemChangeOnCellsA, [](Call call) { call.QueueRoutine(&Board::TriggerItemsOnCells); }},
    {ItemChangeOnCellsB, [](Call call) { call.QueueRoutine(&Board::TriggerItemsOnCellsWithValue); }},
    {RotateCellItems, RotateItems},
    {SwapFacingCellItems, [](Call call) { call.QueueRoutine(&Board::SwapItemsWithFacing); }},
    {ResetRandomCellItems, MakeRandomItemsPersistent},

    {PlaceCellOverlays, PlaceOverlays},
    {RemoveRandomOverlays,
     [](Call call) { ClearOverlays(GameUtils::PickDistinct(CellsWithOverlay(call), call.Amount())); }},
    {RemoveOverlaysByKey, [](Call call) { ClearOverlays(CellsWithOverlay(call)); }},

    {ClearBoardObjects, [](Call) { EncounterBoard()->ClearObjects(); }},
    {SpawnCellPropsInDirection, [](Call call) { call.QueueRoutine(&Board::SendHazardsFromEdge); }},
    {SpawnCellPropsAlongDirection, [](Call call) { call.QueueRoutine(&Board::SendWaveFromEdge); }},
    {SpawnCellPropAtRandomEnd, [](Call call) { call.QueueRoutine(&Board::SendHazardFromRandomSide); }},
};

}  // namespace

// The span points into a constant array that lives as long as the program, so it may be kept.
std::span<const EffectRow> ItemEffects() { return kRows; }

}  // namespace pebblor
