#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/reacting_die.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/rules/statuses/status_effect_factory.h"
#include "runlogic/rules/statuses/status_keys.h"
#include "runlogic/run/run_status_list.h"

namespace pebblor {
namespace {

/// The throw after its own counts as the last of the turn; at level 2 also as the first.
class DieKind096 final : public ReactingDie<DieCategory5> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }

  void AnswerRoll(Ref<GameAction>, Ref<RollAction>) override {
    if (!lastRoll) return;
    lastRoll->lineup->AddLastRollStatus();
    if (level == 2) lastRoll->lineup->AddFirstRollStatus();
  }
};

/// Thrown first (at level 2, also last), has the next die that is thrown roll once more.
class DieKind115 final : public ReactingDie<DieCategory4> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override {
    return IsOwnThrow(roll) && (roll->isFirstThrow || (level == 2 && roll->isLastThrow));
  }

  void AnswerRoll(Ref<GameAction>, Ref<RollAction>) override {
    RunStatusList::Instance()->Add(StatusEffectFactory::CreateWithRow(StatusKey::kExtraRoll));
  }
};

/// Thrown first, drops three Dew on its cell. Thrown last, drops an Ember there and on the facing cell.
class DieKind131 final : public ReactingDie<DieCategory5> {
  static constexpr int kMorningDew = 3;

  bool CanPostReactToRoll(Ref<RollAction> roll) override {
    return IsOwnThrow(roll) && (roll->isFirstThrow || roll->isLastThrow);
  }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override {
    if (!cell) return;
    if (roll->isFirstThrow) QueueEffects(cell, StatusKind::Dew, kMorningDew, step);
    if (roll->isLastThrow) {
      QueueEffects(cell, StatusKind::Ember, 1, step);
      QueueEffects(cell->facingCell, StatusKind::Ember, 1, step);
    }
  }
};

}  // namespace

void AddTimingDice(DieTable& table) {
  table.Add<DieKind096>("DieKind096");
  table.Add<DieKind115>("DieKind115");
  table.Add<DieKind131>("DieKind131");
}

}  // namespace pebblor
