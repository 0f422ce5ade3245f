#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/reacting_die.h"
#include "runlogic/rules/statuses/status_effect.h"
#include "runlogic/rules/statuses/status_effect_factory.h"
#include "runlogic/rules/statuses/status_keys.h"
#include "runlogic/run/run_status_list.h"

namespace pebblor {
namespace {

/// When thrown, collects every Spark of the board. Each comes back as an Ember on a random cell in the next turn.
class DieKind043 final : public ReactingDie<DieCategory5> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    if (!cell) return;
    QueueMultiTargetKind5(nullptr, StatusKind::Spark, {this, &DieKind043::Bank}, step,
                          {.alwaysReport = true, .targets = EncounterBoard()->cells});
  }

  void Bank(Ref<MultiTargetAction>, List<StatusKind> taken) {
    if (taken.IsEmpty()) return;
    const Ref<StatusEffect> status = StatusEffectFactory::CreateForKind(StatusKey::kNextTurnBoard, StatusKind::Ember);
    for (int i = 0; status && i < taken.Count(); ++i) RunStatusList::Instance()->Add(status);
  }
};

/// When thrown, collects all but the Dew on its cell, at level 2 also around it, and scatters a random item for each.
class DieKind049 final : public ReactingDie<DieCategory1> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    if (!cell) return;
    const bool wide = level == 2;
    QueueMultiTargetKind7(wide ? nullptr : cell, StatusKind::Dew, {this, &DieKind049::Scatter}, step,
                          {.alwaysReport = true, .targets = wide ? cell->linkedCells : Cells()});
  }

  void Scatter(Ref<MultiTargetAction> collect, List<StatusKind> taken) {
    QueueEffects(nullptr, StatusKind::None, taken.Count(), collect);
  }
};

/// When thrown, copies the items of the cell that it faces onto its own. At level 2 the copies are persistent.
class DieKind053 final : public ReactingDie<DieCategory3> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    if (!cell) return;
    for (Ref<CellItem> original : cell->facingCell->GetAvailableItems(false)) {
      EffectOptions options = level == 2 ? EffectOptions{.persistent = true} : LastingLike(original);
      options.source = original->view;
      QueueEffects(cell, original->kind, 1, step, options);
    }
  }

  Cells GetAimCells(Ref<Cell> target) override {
    return target && !target->facingCell->HasItems() ? Cells{target->facingCell} : Cells();
  }

  Cells GetAimCellsAlt(Ref<Cell> target) override {
    return target && target->facingCell->HasItems() ? Cells{target->facingCell} : Cells();
  }
};

}  // namespace

void AddHarvestingDice(DieTable& table) {
  table.Add<DieKind043>("DieKind043");
  table.Add<DieKind049>("DieKind049");
  table.Add<DieKind053>("DieKind053");
}

}  // namespace pebblor
