#include "runlogic/content/dice/foes/cornered_dice.h"

#include "runlogic/actions/flow_actions.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"

namespace pebblor {
namespace {

/// Rolls whenever a die of the party is thrown next to it.
class DieKind011 final : public FoeDie<DieCategory5> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return SeesThrow(roll) && IsBeside(roll->targetCell); }
  void AfterRoll(Ref<RollAction> roll) override { QueueRoll(roll); }
};

/// Strikes the dice that roll next to it, and turns the items that arrive around it into Sparks; a face can silence
/// either habit, and a seal both. It rolls every turn, and leaves when it is surrounded.
class DieKind013 final : public CorneredDie<DieCategory5> {
  static constexpr std::string_view kStrikeLine = "Strike";
  static constexpr std::string_view kTurnLine = "Turn";
  static constexpr std::string_view kRecolourLine = "Recolour";

  bool AcceptsPost(Ref<GameAction> action) override {
    if (!actor) return false;
    if (const auto roll = action.As<RollAction>()) {
      groupRollSeen = CanPostReactToRoll(roll);
      neighbourRolled = NeighbourTest(roll);
      return groupRollSeen || neighbourRolled;
    }
    return action.Is<TurnAction>() || ItemToRecolour(action) || CorneredDie::AcceptsPost(action);
  }

  bool IsSilencedBy(std::string_view faceKey) const {
    return IsFace(GetCurrentFace(), faceKey) || IsCurrentFaceSealed();
  }

  bool NeighbourTest(Ref<RollAction> roll) const {
    return !IsSilencedBy(die_faces::kIdle) && !roll->Cancelled() && IsPartyRollBeside(roll);
  }

  /// The item that the action has brought to its area, if it is in the mood for it.
  Ref<CellItem> ItemToRecolour(Ref<GameAction> action) const {
    if (!cell || IsSilencedBy(die_faces::kNibble)) return nullptr;
    if (const auto effect = action.As<EffectAction>(); effect && effect->HasPlacedItem()) {
      return cell->linkedCells.Contains(effect->targetCell) ? effect->placedItem : nullptr;
    }
    const auto transfer = action.As<ItemTransferAction>();
    return transfer && cell->linkedCells.Contains(transfer->targetCell) ? transfer->item : nullptr;
  }

  void AfterRoll(Ref<RollAction> roll) override {
    if (neighbourRolled) QueueStep(roll, [this, roll](Ref<GameAction> step) { StrikeBack(step, roll); });
    if (groupRollSeen) LookRound(roll);
  }

  void AfterEffect(Ref<EffectAction> effect) override { QueueRecolour(effect); }

  void AfterOther(Ref<GameAction> action) override {
    if (action.Is<TurnAction>()) {
      QueueStep(action, [this, action](Ref<GameAction>) { TurnReroll(action); });
    } else if (action.Is<ItemTransferAction>()) {
      QueueRecolour(action);
    } else if (groupRollSeen) {
      LookRound(action);
    }
  }

  void AnswerSurrounded(Ref<GameAction> action) override { QueueLeave(action); }

  void StrikeBack(Ref<GameAction> step, Ref<RollAction> roll) {
    if (!NeighbourTest(roll)) return;
    Say(kStrikeLine);
    QueueBumpToward(step, roll->targetCell);
    roll->sourceDie->QueueDieCommand(step);
  }

  void TurnReroll(Ref<GameAction> step) {
    Say(kTurnLine);
    QueueRoll(step);
  }

  void QueueRecolour(Ref<GameAction> arrival) {
    QueueStep(arrival, [this, arrival](Ref<GameAction> step) {
      const Ref<CellItem> item = ItemToRecolour(arrival);
      if (!item) return;
      Say(kRecolourLine);
      QueueCellItemChange(item, {.kind = StatusKind::Spark, .kindOnly = true}, step);
    });
  }

  // Both tell of the last roll, also while a move is being answered.
  bool neighbourRolled = false;
  bool groupRollSeen = false;
};

}  // namespace

void DieKind012::AnswerSurrounded(Ref<GameAction> action) {
  QueueRoll(action);
  QueueLeave(action);
}

void DieKind026::QueueCheer(Ref<GameAction> parent) {
  QueueMotion(this, ActorMotion::Shake, parent, {.onStart = Saying(this)});
}

void DieKind026::AnswerSurrounded(Ref<GameAction> action) {
  QueueCheer(action);
  QueueRoll(action);
}

void AddCorneredDice(DieTable& table) {
  table.Add<DieKind011>("DieKind011");
  table.Add<DieKind012>("DieKind012");
  table.Add<DieKind013>("DieKind013");
  table.Add<DieKind026>("DieKind026");
}

}  // namespace pebblor
