#include "runlogic/board/board.h"
#include "runlogic/content/items/relics/relic_families.h"
#include "runlogic/content/items/relics/standard_relic.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"

namespace pebblor {
namespace {

/// The second throw of a turn also counts as the first.
class FirstTwoThrowsRelic final : public Relic {
  bool TreatAsFirstRoll(int rolledCount) override { return rolledCount <= 2; }
  bool ExtendsRolledTest(int rolledCount) override { return rolledCount < 2; }
};

/// The throw before the last also counts as the last.
class LastTwoThrowsRelic final : public Relic {
  bool TreatAsLastRoll(int readyCount) override { return readyCount < 2; }
  bool ExtendsReadyTest(int readyCount) override { return readyCount <= 2; }
};

/// Every throw counts as both the first and the last.
class AllThrowsFirstAndLastRelic final : public Relic {
  bool TreatAsFirstRoll(int) override { return true; }
  bool TreatAsLastRoll(int) override { return true; }
  bool ExtendsRolledTest(int) override { return true; }
  bool ExtendsReadyTest(int) override { return true; }
};

/// The last throw of a turn drops a common item.
class LastThrowEffectRelic final : public ThrownRollRelic {
  bool Wants(Ref<RollAction> roll) override { return IsLiveThrow(roll) && roll->isLastThrow; }
  void Answer(Ref<RollAction> roll, Ref<GameAction> step) override {
    Fire();
    roll->sourceDie->QueueEffects(roll->targetCell, None, 1, step);
  }
};

/// A thrown die without gear throws a common item at a random cell.
class GearlessThrowBoardEffectRelic final : public ThrownRollRelic {
  bool Wants(Ref<RollAction> roll) override { return IsLiveThrow(roll) && !roll->sourceDie->gear; }
  void Answer(Ref<RollAction> roll, Ref<GameAction> step) override {
    Fire();
    roll->sourceDie->QueueEffects(nullptr, None, 1, step, {.targets = EncounterBoard()->cells});
  }
};

/// A die that is thrown with a blocked or a forced face rolls once more.
class MarkedRowRerollRelic final : public ThrownRollRelic {
  bool Wants(Ref<RollAction> roll) override {
    return !roll->Cancelled() && roll->isThrow && (roll->hadBlockedFace || roll->hadForcedFace);
  }
  void Answer(Ref<RollAction> roll, Ref<GameAction>) override {
    Fire();
    roll->sourceDie->QueueRoll(roll->parent);
  }
};

/// Once a turn, when one die is left in the lineup, throws it for the player and brings it back.
class LastDieAutoThrowRelic final : public ReactingRelic<RollGroupAction> {
  bool Wants(Ref<RollGroupAction> group) override { return !used && IsLiveThrow(group); }
  void Answer(Ref<RollGroupAction>, Ref<GameAction>) override {
    if (used) return;
    if (IsOneThrowAway()) SetArmed(true);
    if (EncounterLineup()->readyDice.Count() == 1) ThrowLastDie();
    RaiseTriggered();
  }
  void ThrowLastDie() {
    const Ref<Die> die = EncounterLineup()->readyDice.First()->die;
    used = true;
    SetEnabled(false);
    Fire();
    ThrowAnywhere(die);
    die->QueueDieValue(nullptr);
  }

  void ResetEncounterState() override { Recharge(); }
  void BeforeTurnStart() override { Recharge(); }
  void OnInventoryChanged() override { ShowState(!used, IsOneThrowAway()); }
  void Recharge() {
    used = false;
    OnInventoryChanged();
  }
  static bool IsOneThrowAway() { return EncounterBoard() && EncounterLineup()->readyDice.Count() == 2; }

  bool used = false;
};

/// The first Quartz die that is thrown in a turn comes back.
class ClassThreeThrowSignalRelic final : public ReactingRelic<RollGroupAction> {
  bool Wants(Ref<RollGroupAction> group) override {
    return !used && IsLiveThrow(group) && group->die->kind == DieClass::Quartz;
  }
  void Notice(Ref<RollGroupAction> group) override { QueueAnswer(group, nullptr); }
  void Answer(Ref<RollGroupAction> group, Ref<GameAction> step) override {
    group->die->QueueDieValue(step);
    used = true;
    Fire();
    SetEnabled(false);
  }

  void ResetEncounterState() override { Recharge(); }
  void BeforeTurnStart() override { Recharge(); }
  void OnInventoryChanged() override { ShowState(!used, false); }
  void Recharge() {
    used = false;
    SetEnabled(true);
  }

  bool used = false;
};

/// The player picks the face of a fight's first throw.
class EncounterFirstThrowFlagRelic final : public InterceptingRelic<RollGroupAction> {
  bool Wants(Ref<RollGroupAction> group) override { return !used && IsLiveThrow(group); }
  void Intercept(Ref<RollGroupAction> group) override {
    Fire();
    SetEnabled(false);
    group->chooseFace = true;
    used = true;
  }
  void ResetEncounterState() override {
    used = false;
    ShowState(true, true);
  }
  void OnInventoryChanged() override { ShowState(!used, !used); }

  bool used = false;
};

/// Every throw rolls once more, but only the first turn of a fight is free.
class ShortGraceExtraThrowRelic final : public InterceptingRelic<RollGroupAction> {
  static constexpr int kShortLimit = 1;
  static constexpr int kUsualLimit = 3;

  bool Wants(Ref<RollGroupAction> group) override { return IsLiveThrow(group); }
  void Intercept(Ref<RollGroupAction> group) override {
    Fire();
    ++group->extraRolls;
  }
  void Activate() override {
    Relic::Activate();
    EncounterController::Instance()->turnLimit = kShortLimit;
  }
  void Deactivate() override {
    Relic::Deactivate();
    EncounterController::Instance()->turnLimit = kUsualLimit;
  }
};

/// Every die comes back after its first throw of a turn, and from the ninth round on all thrown dice come back each
/// round.
class RoundNineRefillRelic final : public ReactingRelic<RollGroupAction> {
  static constexpr int kRefillRound = 9;

  bool Wants(Ref<RollGroupAction> group) override { return IsLiveThrow(group) && !thrownDice.Contains(group->die); }
  void Notice(Ref<RollGroupAction> group) override { QueueAnswer(group, nullptr); }
  void Answer(Ref<RollGroupAction> group, Ref<GameAction> step) override {
    Fire();
    if (!group->die || !group->die->cell) return;
    Fire();
    thrownDice.Add(group->die);
    group->die->QueueDieValue(step);
  }
  void ResetEncounterState() override { thrownDice.Clear(); }
  void BeforeTurnStart() override { thrownDice.Clear(); }

  void OnRoundChanged(int newRound) override {
    round = newRound;
    OnInventoryChanged();
    if (round >= kRefillRound) {
      Fire();
      QueueAct();
    }
    RaiseTriggered();
  }
  /// Through the queue, so that nothing is thrown while the dice fly back.
  void Act(Ref<GameAction> step) override {
    const Ref<DieActor> thrown = EncounterLineup()->usedDice.Find(
        [](Ref<DieActor> actor) { return actor && actor->die && !actor->die->flags.knockedOut; });
    if (thrown) thrown->die->QueueLineupReset(step);
  }
  void OnInventoryChanged() override { ShowState(round < kRefillRound, round == kRefillRound - 1); }
  std::string StatusText() override { return CounterText(round, kRefillRound); }

  int round = 0;
  List<Ref<Die>> thrownDice;
};

}  // namespace

void AddThrowRelics(RelicKindTable& table) {
  table.Add<FirstTwoThrowsRelic>("FirstTwoThrows");
  table.Add<LastTwoThrowsRelic>("LastTwoThrows");
  table.Add<AllThrowsFirstAndLastRelic>("AllThrowsFirstAndLast");
  table.Add<LastThrowEffectRelic>("LastThrowEffect");
  table.Add<GearlessThrowBoardEffectRelic>("GearlessThrowBoardEffect");
  table.Add<MarkedRowRerollRelic>("MarkedRowReroll");
  table.Add<LastDieAutoThrowRelic>("LastDieAutoThrow");
  table.Add<ClassThreeThrowSignalRelic>("ClassThreeThrowSignal");
  table.Add<EncounterFirstThrowFlagRelic>("EncounterFirstThrowFlag");
  table.Add<ShortGraceExtraThrowRelic>("ShortGraceExtraThrow");
  table.Add<RoundNineRefillRelic>("RoundNineRefill");
}

}  // namespace pebblor
