#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/content/abilities/ability_families.h"
#include "runlogic/content/abilities/ability_tools.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {
namespace {

using enum StatusKind;

ItemKinds MissingKinds(Ref<Cell> cell) {
  return CommonKinds().Where([&](StatusKind kind) { return !cell->HasItem(kind); });
}

void ResetToOneOfEach(Ref<Cell> cell) {
  cell->DestroyItemViews();
  LayItems(cell, CommonKinds());
}

/// Turns the cell's newest item into these.
template <StatusKind... kKinds>
class ConvertNewest final : public InstantAbility {
  void Change(Ref<Cell> landing) override {
    if (!landing->HasItems()) return;
    landing->RemoveLastItems(1);
    LayItems(landing, {kKinds...});
  }
};

using ConvertLastItemToKind1Ability = ConvertNewest<Ember>;
using ConvertLastItemToKind2Ability = ConvertNewest<Dew>;
using ConvertLastItemToKinds13Ability = ConvertNewest<Ember, Moss>;
using ConvertLastItemToKinds23Ability = ConvertNewest<Dew, Moss>;
using ConvertLastItemToKinds123Ability = ConvertNewest<Ember, Dew, Moss>;

/// If the cell holds all of these kinds, adds them to it and to its neighbours.
template <StatusKind... kKinds>
class CopyToArea final : public InstantAbility {
  void Change(Ref<Cell> landing) override {
    if (!(landing->HasItem(kKinds) && ...)) return;
    for (Ref<Cell> cell : landing->linkedCells) LayItems(cell, {kKinds...});
  }
};

using CopyKind3ToAreaAbility = CopyToArea<Moss>;
using CopyKinds31ToAreaAbility = CopyToArea<Moss, Ember>;

/// The same, but the cell first gives up one of each, so only the neighbours gain.
template <StatusKind... kKinds>
class SpreadToArea final : public InstantAbility {
  void Change(Ref<Cell> landing) override {
    if (!(landing->HasItem(kKinds) && ...)) return;
    (landing->RemoveItem(kKinds), ...);
    for (Ref<Cell> cell : landing->linkedCells) LayItems(cell, {kKinds...});
  }
};

using SpreadItemKind1Ability = SpreadToArea<Ember>;
using SpreadItemKind2Ability = SpreadToArea<Dew>;
using SpreadItemKinds12Ability = SpreadToArea<Ember, Dew>;
using SpreadItemKinds23Ability = SpreadToArea<Dew, Moss>;

/// Adds a Spark.
class PlaceKind4ItemAbility final : public InstantAbility {
  void Change(Ref<Cell> landing) override { LayItems(landing, {Spark}); }
};

/// Adds every common kind that the cell lacks.
class CompleteBasicKindsAbility final : public InstantAbility {
  void Change(Ref<Cell> landing) override { LayItems(landing, MissingKinds(landing)); }
};

/// The same for the neighbours too.
class FillKinds123AreaAbility final : public InstantAbility {
  void Change(Ref<Cell> landing) override {
    for (Ref<Cell> cell : AreaThenCell(landing)) LayItems(cell, MissingKinds(cell));
  }
};

/// Adds one of the common kinds that the cell lacks.
class AddRandomMissingBasicKindAbility final : public InstantAbility {
  void Change(Ref<Cell> landing) override {
    const ItemKinds missing = MissingKinds(landing);
    if (!missing.IsEmpty()) LayItems(landing, {PickOne(missing)});
  }
};

/// Adds the third common kind to a cell that has the other two.
class AddOnlyMissingBasicKindAbility final : public InstantAbility {
  void Change(Ref<Cell> landing) override {
    const ItemKinds missing = MissingKinds(landing);
    if (missing.Count() == 1) LayItems(landing, missing);
  }
};

/// Adds the common kinds that a neighbour holds.
class AddKindsPresentInGroupAbility final : public InstantAbility {
  void Change(Ref<Cell> landing) override {
    LayItems(landing, CommonKinds().Where([&](StatusKind kind) { return landing->AnyGroupCellHasItem(kind); }));
  }
};

/// If the facing die has no items, gives both cells an Ember and a Moss.
class SeedEmptyFacingAbility final : public InstantAbility {
  void Change(Ref<Cell> landing) override {
    const Ref<Cell> facing = landing->facingCell;
    if (facing->IsEmpty() || facing->HasItems()) return;
    for (Ref<Cell> cell : {landing, facing}) LayItems(cell, {Ember, Moss});
  }
};

/// On three Sparks or more, puts out all but one of them, and all of the neighbours'.
class ConsumeKind4Ability final : public InstantAbility {
  static constexpr int kSparks = 3;

  void Change(Ref<Cell> landing) override {
    if (!landing->HasAtLeastItems(Spark, kSparks)) return;
    landing->RemoveItemsOfKind(Spark, kSparks);
    for (Ref<Cell> cell : landing->groupCells) cell->RemoveAllItemsOfKind(Spark);
  }
};

/// When every neighbour is full, leaves them and its own cell with one of each common kind.
class ResetAreaWhenSurroundedFullAbility final : public InstantAbility {
  void Change(Ref<Cell> landing) override {
    if (!landing->AllGroupCellsFull()) return;
    for (Ref<Cell> cell : AreaThenCell(landing)) ResetToOneOfEach(cell);
  }
};

/// On the last roll of the turn, lets a full cell keep its items for the next.
class LastThrowKeepFullCellAbility final : public InstantAbility {
  void Change(Ref<Cell> landing) override {
    if (context->isLastRoll && landing->IsFull()) landing->SkipNextItemExpiry();
  }
};

/// Adds a Dew to every cell, spreading from its own. A cell that is then full is left with one of each common kind.
class FloodKind2Ability final : public InstantAbility {
  void Change(Ref<Cell> landing) override {
    Cells dry = context->board->cells;
    Flood(landing, dry);
  }

  static void Flood(Ref<Cell> cell, Cells& dry) {
    if (!dry.Remove(cell)) return;
    LayItems(cell, {Dew});
    if (cell->IsFull()) ResetToOneOfEach(cell);
    for (Ref<Cell> next : cell->linkedCells) Flood(next, dry);
  }
};

/// Adds a Dew. A cell that is then full bursts: it is left with two Dews, and each neighbour gains one.
class Kind2OverflowBurstAbility final : public InstantAbility {
  void Change(Ref<Cell> landing) override {
    LayItems(landing, {Dew});
    if (!landing->IsFull()) return;
    landing->DestroyItemViews();
    for (Ref<Cell> cell : AreaThenCell(landing)) LayItems(cell, {Dew});
  }
};

/// Trades the newest item that is no Spark for the common kinds other than its own.
class SplitLastItemAbility final : public InstantAbility {
  void Change(Ref<Cell> landing) override {
    const StatusKind taken = landing->RemoveLastNonKind4Item();
    if (taken == None) return;
    LayItems(landing, CommonKinds().Where([&](StatusKind kind) { return kind != taken; }));
  }
};

/// On one of each common kind, adds them again, and an Ember and a Moss to either side.
class DoubleKinds123SpreadSidesAbility final : public InstantAbility {
  void Change(Ref<Cell> landing) override {
    if (!landing->HasItemsOfKinds123()) return;
    LayItems(landing, CommonKinds());
    for (Ref<Cell> cell : {landing->leftCell, landing->rightCell}) {
      if (cell) LayItems(cell, {Ember, Moss});
    }
  }
};

}  // namespace

void AddInstantAbilities(AbilityTable& table) {
  table.Add<ConvertLastItemToKind1Ability>("ConvertLastItemToKind1");
  table.Add<ConvertLastItemToKind2Ability>("ConvertLastItemToKind2");
  table.Add<ConvertLastItemToKinds13Ability>("ConvertLastItemToKinds13");
  table.Add<ConvertLastItemToKinds23Ability>("ConvertLastItemToKinds23");
  table.Add<ConvertLastItemToKinds123Ability>("ConvertLastItemToKinds123");
  table.Add<CopyKind3ToAreaAbility>("CopyKind3ToArea");
  table.Add<CopyKinds31ToAreaAbility>("CopyKinds31ToArea");
  table.Add<SpreadItemKind1Ability>("SpreadItemKind1");
  table.Add<SpreadItemKind2Ability>("SpreadItemKind2");
  table.Add<SpreadItemKinds12Ability>("SpreadItemKinds12");
  table.Add<SpreadItemKinds23Ability>("SpreadItemKinds23");
  table.Add<PlaceKind4ItemAbility>("PlaceKind4Item");
  table.Add<CompleteBasicKindsAbility>("CompleteBasicKinds");
  table.Add<FillKinds123AreaAbility>("FillKinds123Area");
  table.Add<AddRandomMissingBasicKindAbility>("AddRandomMissingBasicKind");
  table.Add<AddOnlyMissingBasicKindAbility>("AddOnlyMissingBasicKind");
  table.Add<AddKindsPresentInGroupAbility>("AddKindsPresentInGroup");
  table.Add<SeedEmptyFacingAbility>("SeedEmptyFacing");
  table.Add<ConsumeKind4Ability>("ConsumeKind4");
  table.Add<ResetAreaWhenSurroundedFullAbility>("ResetAreaWhenSurroundedFull");
  table.Add<LastThrowKeepFullCellAbility>("LastThrowKeepFullCell");
  table.Add<FloodKind2Ability>("FloodKind2");
  table.Add<Kind2OverflowBurstAbility>("Kind2OverflowBurst");
  AddVariants<SplitLastItemAbility>(table, "SplitLastItem", 2);
  table.Add<DoubleKinds123SpreadSidesAbility>("DoubleKinds123SpreadSides");
}

}  // namespace pebblor
