#include "runlogic/actions/flow_actions.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/reacting_die.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/roll_record.h"

namespace pebblor {
namespace {

constexpr float kUsualSpeed = 1;
constexpr float kBriskSpeed = 1.5f;

/// A die that speeds its rolls up for a boosted throw, until the turn is over.
template <class Base>
class HurriedDie : public ReactingDie<Base> {
 public:
  void OnTurnStarted() override { SetRollSpeed(this, kUsualSpeed); }

  void ClearFaceOverrides() override {
    Die::ClearFaceOverrides();
    SetRollSpeed(this, kUsualSpeed);
  }
};

/// The same, but only until the round is over.
template <class Base>
class BrieflyHurriedDie : public HurriedDie<Base> {
 public:
  void OnRoundChanged(int round) override {
    Die::OnRoundChanged(round);
    SetRollSpeed(this, kUsualSpeed);
  }
};

/// At level 1, rolls once more for being thrown first and once more for being thrown last. At level 2, every throw
/// rolls once more as soon as it has rolled a plain Ember, Dew and Moss in this fight.
class DieKind107 final : public ReactingDie<DieCategory5> {
  static constexpr int kBonusRolls = 1;

  void AfterRolledFace(Ref<RollRecord> record) override {
    if (level != 2) return;
    for (StatusKind common : kCommonKinds) {
      if (record->faceRow == PlainFaceOf(common)) facesSeen.AddUnique(common);
    }
  }

  bool IsCollectionComplete() const { return facesSeen.Count() == std::ssize(kCommonKinds); }

  bool CanPreReactToRollGroup(Ref<RollGroupAction> group) override {
    if (!IsOwnGroup(group)) return false;
    return level == 1 ? group->isFirstThrow || group->isLastThrow : level == 2 && IsCollectionComplete();
  }

  void BeforeThrow(Ref<RollGroupAction> group) override {
    if (level == 1 && group->isFirstThrow) group->extraRolls += kBonusRolls;
    if (level == 1 && group->isLastThrow) group->extraRolls += kBonusRolls;
    if (level == 2) group->extraRolls += kBonusRolls;
  }

  void ClearFaceOverrides() override {
    Die::ClearFaceOverrides();
    facesSeen.Clear();
  }

  List<StatusKind> facesSeen;
};

/// Thrown last, rolls twice more; at level 2 three times.
class DieKind109 final : public BrieflyHurriedDie<DieCategory5> {
  static constexpr int kBonusRolls = 2;

  bool CanPreReactToRollGroup(Ref<RollGroupAction> group) override { return IsOwnGroup(group) && group->isLastThrow; }

  void BeforeThrow(Ref<RollGroupAction> group) override {
    group->extraRolls += kBonusRolls + (level == 2 ? 1 : 0);
    SetRollSpeed(this, kBriskSpeed);
  }
};

/// Every throw rolls once more. At level 2 only a last throw does, but three times, and the die also rolls when
/// another is thrown next to it.
class DieKind113 final : public HurriedDie<Die> {
  static constexpr int kBoostNormal = 1;
  static constexpr int kBoostLastThrow = 3;

  bool CanPreReactToRollGroup(Ref<RollGroupAction> group) override {
    return IsOwnGroup(group) && (level != 2 || group->isLastThrow);
  }

  void BeforeThrow(Ref<RollGroupAction> group) override {
    group->extraRolls += level == 2 ? kBoostLastThrow : kBoostNormal;
    SetRollSpeed(this, kBriskSpeed);
  }

  bool CanPostReactToRoll(Ref<RollAction> roll) override {
    return level == 2 && IsOthersThrow(roll) && roll->sourceDie->IsActiveKind() && IsBeside(roll->targetCell);
  }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    Say();
    QueueRoll(step);
  }
};

/// A throw rolls as many times as the number of the turn; at level 2 twice as many. At level 1, an item that its cell
/// holds already goes to a neighbour instead.
class DieKind120 final : public BrieflyHurriedDie<DieCategory4> {
  static constexpr int kFirstRushedTurn = 4;
  static constexpr float kRushedSpeed = 2;

  bool CanPreReactToRollGroup(Ref<RollGroupAction> group) override { return IsOwnGroup(group); }

  void BeforeThrow(Ref<RollGroupAction> group) override {
    SetRollSpeed(this, group->turn < kFirstRushedTurn ? kUsualSpeed : kRushedSpeed);
    group->extraRolls += (level == 2 ? 2 * group->turn : group->turn) - 1;
  }

  bool CanPreReactToEffect(Ref<EffectAction> effect) override {
    return level == 1 && effect->sourceDie == this && cell && effect->targetCell == cell && cell->HasItem(effect->kind);
  }

  void BeforeEffect(Ref<EffectAction> effect) override {
    effect->targetCell = nullptr;
    effect->targets = cell->groupCells;
    Say();
    effect->Begin();
  }
};

/// Cheers when an item that it promised to the next throw arrives. At level 1 every throw rolls once more, and at
/// level 2 a first throw twice more.
class DieKind121 final : public ReactingDie<DieCategory4> {
  static constexpr int kFirstThrowBoost = 2;
  static constexpr float kPauseBeforeCheer = 0.35f;
  static constexpr float kPauseAfterCheer = 0.1f;

  bool CanPreReactToRollGroup(Ref<RollGroupAction> group) override {
    return IsOwnGroup(group) && level != 0 && (level != 2 || group->isFirstThrow);
  }

  void BeforeThrow(Ref<RollGroupAction> group) override {
    group->extraRolls += level == 2 ? kFirstThrowBoost : 1;
    if (level == 2) SetRollSpeed(this, kBriskSpeed);
  }

  static ActorMotion CheerFor(StatusKind promised) {
    switch (promised) {
      case StatusKind::Ember: return ActorMotion::SpinHop;
      case StatusKind::Moss: return ActorMotion::Hop;
      case StatusKind::Dew: return ActorMotion::Shake;
      default: return ActorMotion::None;
    }
  }

  void StatusTriggered(Ref<GameAction> action, const std::string& kindName) override {
    const ActorMotion cheer = CheerFor(ParseStatusKind(kindName));
    if (cheer == ActorMotion::None) return;
    QueueStep(action, [this, cheer, kindName](Ref<GameAction> step) {
      const Ref<DieSignalAction> signal = QueueMotionThenSay(this, cheer, step, kindName);
      signal->delayBefore = kPauseBeforeCheer;
      signal->delayAfter = kPauseAfterCheer;
    });
  }
};

/// At level 2, a first throw rolls once more.
class DieKind122 final : public ReactingDie<> {
  bool CanPreReactToRollGroup(Ref<RollGroupAction> group) override {
    return IsOwnGroup(group) && level == 2 && group->isFirstThrow;
  }

  void BeforeThrow(Ref<RollGroupAction> group) override { ++group->extraRolls; }

  void CopyEffectAcrossBoard(Ref<Object>, Ref<GameAction> action) override {
    const auto effect = action.As<EffectAction>();
    if (!effect || !effect->HasPlacedItem()) return;
    EffectOptions options = LastingLike(effect);
    options.targets = CellsExcept(ownerExtra->cells, cell);
    QueueEffects(nullptr, effect->kind, 1, effect, options);
  }
};

/// At level 2, a last throw rolls once more.
class DieKind127 final : public ReactingDie<> {
  bool CanPreReactToRollGroup(Ref<RollGroupAction> group) override {
    return IsOwnGroup(group) && level == 2 && group->isLastThrow;
  }

  void BeforeThrow(Ref<RollGroupAction> group) override { ++group->extraRolls; }
};

/// A die that is thrown onto the cell facing it rolls once more.
class DieKind128 final : public ReactingDie<DieCategory4> {
  bool CanPreReactToRoll(Ref<RollAction> roll) override {
    return IsOthersThrow(roll) && cell && roll->targetCell == cell->facingCell;
  }

  void BeforeRoll(Ref<RollAction> roll) override {
    ++roll->extraRolls;
    QueueStep(roll, [this](Ref<GameAction> step) { QueueMotionThenSay(this, ActorMotion::SpinHop, step); });
  }
};

/// Takes root where it lands, and rolls three times at every new turn; at level 1 four times. At level 2 a first throw
/// rolls twice more.
class DieKind130 final : public ReactingDie<DieCategory5> {
  static constexpr int kRollsEachTurn = 3;
  static constexpr int kFirstThrowBoost = 2;

  bool AcceptsPost(Ref<GameAction> action) override { return actor && cell && action.Is<TurnAction>(); }

  void AfterOther(Ref<GameAction>) override {
    QueueStep(nullptr, [this](Ref<GameAction> step) {
      const int rolls = kRollsEachTurn + (level == 1 ? 1 : 0);
      for (int i = 0; i < rolls; ++i) QueueRoll(step);
    });
  }

  bool CanPreReactToRollGroup(Ref<RollGroupAction> group) override {
    return IsOwnGroup(group) && level == 2 && group->isFirstThrow;
  }

  void BeforeThrow(Ref<RollGroupAction> group) override {
    group->extraRolls += kFirstThrowBoost;
    SetRollSpeed(this, kBriskSpeed);
  }

  bool LeavesCellOnReturn() override {
    if (!flags.knockedOut && (actor->stateFlags.IsHidden() || !cell)) return true;
    Say();
    return false;
  }

  bool OccupantQuery() override { return cell.Exists(); }
};

/// Every throw rolls twice more. The first time that it is thrown to the right end of a row, it lands on 4, 5 and 6; a
/// re-roll where it stands does not count.
class DieKind146 final : public ReactingDie<> {
  static constexpr int kExtraRolls = 2;

  bool CanPreReactToRollGroup(Ref<RollGroupAction> group) override { return IsOwnGroup(group); }
  void BeforeThrow(Ref<RollGroupAction> group) override { group->extraRolls += kExtraRolls; }

  bool CanPreReactToRoll(Ref<RollAction> roll) override {
    return !used && roll->sourceDie == this && roll->targetCell && !roll->targetCell->rightCell;
  }

  void BeforeRoll(Ref<RollAction>) override {
    used = true;
    forcedRun = {4, 5, 6};
  }

  List<int> GetAllowedFaces(Ref<RollRecord>) override {
    return forcedRun.IsEmpty() ? AllFaceNumbers() : OnlyFace(forcedRun.RemoveAt(0));
  }

  bool used = false;
  List<int> forcedRun;
};

/// Every throw rolls once more.
class DieKind151 final : public ReactingDie<> {
  bool CanPreReactToRollGroup(Ref<RollGroupAction> group) override { return IsOwnGroup(group); }
  void BeforeThrow(Ref<RollGroupAction> group) override { ++group->extraRolls; }
};

/// Rolls once more for each other die that was thrown in this turn.
class DieKind159 final : public ReactingDie<> {
  bool CanPreReactToRollGroup(Ref<RollGroupAction> group) override { return IsOwnGroup(group); }

  void BeforeThrow(Ref<RollGroupAction> group) override {
    group->extraRolls += group->board->lineup->usedDice.Count() - 1;
  }
};

}  // namespace

void AddBoostedDice(DieTable& table) {
  table.Add<DieKind107>("DieKind107");
  table.Add<DieKind109>("DieKind109");
  table.Add<DieKind113>("DieKind113");
  table.Add<DieKind120>("DieKind120");
  table.Add<DieKind121>("DieKind121");
  table.Add<DieKind122>("DieKind122");
  table.Add<DieKind127>("DieKind127");
  table.Add<DieKind128>("DieKind128");
  table.Add<DieKind130>("DieKind130");
  table.Add<DieKind146>("DieKind146");
  table.Add<DieKind151>("DieKind151");
  table.Add<DieKind159>("DieKind159");
}

}  // namespace pebblor
