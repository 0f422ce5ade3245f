#include "runlogic/actions/handler_actions.h"
#include "runlogic/actions/item_actions.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/abilities/ability_families.h"
#include "runlogic/content/abilities/ability_tools.h"
#include "runlogic/content/abilities/throw_list.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/items/storing_dice.h"
#include "runlogic/content/dice/stunnable_die.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/rules/standard_ability.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"

namespace pebblor {
namespace {

using enum StatusKind;

/// Eats the items of its cell, and then throws these.
template <bool kAlwaysReport, Toss... kTosses>
class CollectThenThrow final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    owner->QueueMultiTarget(here, {}, step, {.alwaysReport = kAlwaysReport});
    ThrowAll(owner, {kTosses...}, step);
  }
};

using CollectOwnThenKind2Ability = CollectThenThrow<true, Here(Dew)>;
using CollectOwnThenKind4Ability = CollectThenThrow<true, Here(Spark)>;
using CollectOwnThenThrowKinds123OwnFacingAbility =
    CollectThenThrow<false, Here(Ember), Here(Dew), Here(Moss), Across(Ember), Across(Dew), Across(Moss)>;

/// Eats the items of its cell; a `DieKind023` makes a show of it.
class CollectOwnCellAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    if (const auto glutton = owner.As<DieKind023>()) glutton->QueueGestureSignal(step);
    owner->QueueMultiTarget(here, {}, step, {.alwaysReport = true});
  }
};

/// Eats the items of its cell, and for each drops a random item on every neighbour.
class CollectOwnRethrowAdjacentAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    owner->QueueMultiTarget(here, {this, &CollectOwnRethrowAdjacentAbility::Rethrow}, step);
  }

  void Rethrow(Ref<MultiTargetAction> collect, ItemKinds taken) {
    if (!OwnCell()) return;
    for (int i = 0; i < taken.Count(); ++i) {
      for (Ref<Cell> cell : OwnCell()->groupCells) ThrowItems(cell, kRandomKind, 1, collect);
    }
  }
};

/// Eats the items of its area and scatters a Dew for each; then drops one more.
class CollectAreaScatterKind2Ability final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    owner->QueueMultiTarget(nullptr, {this, &CollectAreaScatterKind2Ability::Scatter}, step,
                            {.alwaysReport = true, .targets = here->linkedCells});
    ThrowItems(here, Dew, 1, step);
  }

  void Scatter(Ref<MultiTargetAction> collect, ItemKinds taken) {
    ThrowItems(nullptr, Dew, taken.Count(), collect, {.targets = context->board->cells});
  }
};

/// A face that eats items, which a `DieKind094` adds to its hoard.
class Hoarding : public CellAbility {
 protected:
  /// From the one cell, or else from the several.
  void QueueHoard(Ref<Cell> from, const Cells& several, Ref<GameAction> step) {
    owner->QueueMultiTarget(from, {this, &Hoarding::Store}, step, {.alwaysReport = true, .targets = several});
  }

 private:
  void Store(Ref<MultiTargetAction> collect, ItemKinds taken) {
    if (const auto hoarder = owner.As<DieKind094>()) hoarder->AddValues(taken);
  }
};

/// Hoards its cell's items and drops an Ember.
class CollectOwnForDieKind094Kind1Ability final : public Hoarding {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    QueueHoard(here, {}, step);
    ThrowItems(here, Ember, 1, step);
  }
};

/// Hoards its cell's items and drops a Dew; at level 2 an Ember too.
class CollectOwnForDieKind094Kind2Ability final : public Hoarding {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    QueueHoard(here, {}, step);
    ThrowItems(here, Dew, 1, step);
    if (owner->level == 2) ThrowItems(here, Ember, 1, step);
  }
};

/// Hoards the items of its area.
class CollectAreaForDieKind094Ability final : public Hoarding {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override { QueueHoard(nullptr, here->linkedCells, step); }
};

/// Eats a full cell's items; then, if a die faces it, goes back to the lineup.
class TakeFourItemsPokeSelfAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    owner->QueueMultiTargetKind3(here, Cell::kCapacity, {this, &TakeFourItemsPokeSelfAbility::GoBack}, step);
  }

  void GoBack(Ref<MultiTargetAction> collect, ItemKinds taken) {
    if (OwnCell() && !OwnCell()->facingCell->IsEmpty()) owner->QueueDieValue(collect);
  }
};

/// Eats the newest item of its cell.
class SpendLastItemAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override { owner->QueueMultiTargetKind3(here, 1, {}, step); }
};

/// Eats the newest item of its cell and drops that kind all around. The scene's count rises whether or not it ate.
class SpreadSpentItemAbility final : public StandardAbility {
  static constexpr int kPoints = 4;

  void Act(Ref<GameAction> step) override {
    if (OwnCell()) owner->QueueMultiTargetKind3(OwnCell(), 1, {this, &SpreadSpentItemAbility::Spread}, step);
    QueueStep({this, [](Ref<AbilityEffectAction>) { SceneControllerA::AddToTrackedVariable(kPoints); }}, step);
  }

  void Spread(Ref<MultiTargetAction> collect, ItemKinds taken) {
    if (!collect->Cancelled() && !taken.IsEmpty()) ThrowAll(owner, {Timed(Around(taken.First()))}, collect);
  }
};

void ChangeToSparks(Ref<Die> die, Ref<GameAction> parent) {
  if (!die->cell) return;
  for (Ref<CellItem> item : die->cell->items) die->QueueCellItemChange(item, {.kind = Spark, .kindOnly = true}, parent);
}

/// Turns the items of its cell into Sparks.
class TriggerOwnCellItemsAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override { ChangeToSparks(owner, step); }
};

/// Eats up to two items of its cell, and turns the rest into Sparks.
class SpendAndTriggerItemsAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    if (here->HasItems()) owner->QueueMultiTargetKind6(here, 2, {this, &SpendAndTriggerItemsAbility::GildRest}, step);
  }

  void GildRest(Ref<MultiTargetAction> collect, ItemKinds taken) { ChangeToSparks(owner, collect); }
};

/// Turns each Spark of its area into a random common item.
class ChangeAreaKind4ItemsAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    for (Ref<Cell> cell : here->linkedCells) {
      for (Ref<CellItem> spark : cell->GetItemsOfKind(Spark)) {
        owner->QueueCellItemChange(spark, {.kind = kRandomKind, .kindOnly = true}, step);
      }
    }
  }
};

}  // namespace

void AddCollectingAbilities(AbilityTable& table) {
  table.Add<CollectOwnThenKind2Ability>("CollectOwnThenKind2");
  table.Add<CollectOwnThenKind4Ability>("CollectOwnThenKind4");
  table.Add<CollectOwnThenThrowKinds123OwnFacingAbility>("CollectOwnThenThrowKinds123OwnFacing");
  table.Add<CollectOwnCellAbility>("CollectOwnCell");
  table.Add<CollectOwnRethrowAdjacentAbility>("CollectOwnRethrowAdjacent");
  table.Add<CollectAreaScatterKind2Ability>("CollectAreaScatterKind2");
  table.Add<CollectOwnForDieKind094Kind1Ability>("CollectOwnForDieKind094Kind1");
  AddVariants<CollectOwnForDieKind094Kind2Ability>(table, "CollectOwnForDieKind094Kind2", 2);
  table.Add<CollectAreaForDieKind094Ability>("CollectAreaForDieKind094");
  table.Add<TakeFourItemsPokeSelfAbility>("TakeFourItemsPokeSelf");
  table.Add<SpendLastItemAbility>("SpendLastItem");
  table.Add<SpreadSpentItemAbility>("SpreadSpentItem");
  table.Add<TriggerOwnCellItemsAbility>("TriggerOwnCellItems");
  table.Add<SpendAndTriggerItemsAbility>("SpendAndTriggerItems");
  table.Add<ChangeAreaKind4ItemsAbility>("ChangeAreaKind4Items");
}

}  // namespace pebblor
