#include "runlogic/board/board.h"
#include "runlogic/content/items/gear/gear_families.h"
#include "runlogic/content/items/gear/standard_gear.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/rules/ability.h"

namespace pebblor {
namespace {

int CurrentRound() { return EncounterController::Instance()->round; }

bool IsOdd(int round) { return round % 2 != 0; }

/// Drops a Moss at every throw.
class ThrowKindThreeGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override { Deliver(owner->cell, {Moss}, step); }
};

/// Drops a Dew when its die is the first of the turn.
class OpeningThrowEffectGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll) && roll->isFirstThrow; }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    if (IsPlaced()) Deliver(owner->cell, {Dew}, step);
  }
};

/// Drops a Dew when its die is the last of the turn.
class LastThrowKindTwoGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll) && roll->isLastThrow; }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override { Deliver(owner->cell, {Dew}, step); }
};

/// Throws an Ember anywhere when its die is the first or the last of the turn.
class EdgeThrowGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override {
    return IsPlacedThrow(roll) && (roll->isFirstThrow || roll->isLastThrow);
  }
  bool StillHolds(Ref<GameAction>) override { return true; }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override { Deliver(nullptr, {Ember}, step); }
  void OnAsked(Ref<GameAction> action) override {
    if (Accepts(action)) Defer(action);
  }
};

/// Drops a Moss when its die is thrown in an odd round.
class OddRoundBurstGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll) && IsOdd(roll->round); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override { Deliver(owner->cell, {Moss}, step); }
  bool HasOwnTrait() override { return IsOdd(CurrentRound()); }
};

/// Throws an Ember at each neighbour when its die is thrown in an even round.
///
/// Here and below, a cell's group is the list that the all-occupied test walks: its neighbours, without the cell.
class EvenRoundGroupGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll) && !IsOdd(roll->round); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    Say();
    for (Ref<Cell> cell : owner->cell->groupCells) Drop(cell, Ember, step);
    PlayEffectSound();
  }
  bool HasOwnTrait() override { return !IsOdd(CurrentRound()); }
};

/// Drops one of each common kind when its die is thrown in the tenth round.
class RoundTenBurstGear final : public StandardGear {
  static constexpr int kRound = 10;

  bool AcceptsRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll) && roll->round == kRound; }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override { Deliver(owner->cell, {Ember, Dew, Moss}, step); }
  bool HasOwnTrait() override { return CurrentRound() == kRound; }
};

/// Drops a Moss at a throw, as long as the board has none.
class LoneKindThreeGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    if (EncounterBoard()->cells.Any([](Ref<Cell> cell) { return cell->HasItem(Moss); })) return;
    Deliver(owner->cell, {Moss}, step);
  }
};

/// When its die rolls with a die on every side, drops the common kinds that none of those cells has.
class GroupKindFillGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override {
    return IsOwn(roll) && !roll->Cancelled() && IsPlaced() && owner->cell->AllGroupCellsOccupied();
  }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    List<StatusKind> missing = {Ember, Dew, Moss};
    for (Ref<Cell> cell : owner->cell->groupCells) {
      for (StatusKind kind : cell->GetItemKinds(false)) missing.Remove(kind);
    }
    if (!missing.IsEmpty()) Deliver(owner->cell, missing, step);
  }
};

/// Drops a Dew at every roll that is not a throw.
class ExtraRollKindTwoGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override { return roll->isExtraRoll && IsOwn(roll) && IsPlaced(); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override { Deliver(owner->cell, {Dew}, step); }
};

/// Drops an Ember at every third roll of a fight.
class ThirdRollEffectGear final : public StandardGear {
  static constexpr int kRolls = 3;

  bool MatchesRoll(Ref<RollAction> roll) override { return IsOwn(roll) && IsPlaced(); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    if (++count < kRolls) return SayWithValues(count, kRolls, gear_line::kProgress);
    count = 0;
    Deliver(owner->cell, {Ember}, step, gear_line::kPayout);
  }
  void OnFaceOverridesCleared() override { count = 0; }

  int count = 0;
};

/// Drops a common item when its die rolls a plain Ember, Dew or Moss face.
class SpecialFaceGear final : public StandardGear {
  bool MatchesRoll(Ref<RollAction> roll) override { return IsOwn(roll); }
  void OnRoll(Ref<RollAction> roll, Ref<GameAction> step) override {
    const Ref<DieFace> face = roll->rolledAbility ? roll->rolledAbility->face : nullptr;
    if (!face) return;
    if (face->IsSpecialKindB() || face->IsSpecialKindA() || face->IsSpecialKindC()) Deliver(owner->cell, {None}, step);
  }
};

/// Breaks, for one of each common kind, when a die is thrown across from its own.
class FacingLandingBurstGear final : public StandardGear {
  bool MatchesRoll(Ref<RollAction> roll) override { return roll->isThrow && IsFacing(roll->targetCell); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    Deliver(owner->cell, {Ember, Dew, Moss}, step);
    Break();
  }
  void OnAsked(Ref<GameAction> action) override { Defer(action); }
};

/// Drops a common item at each of ten throws.
class LimitedEffectGear final : public CountingGear {
 public:
  LimitedEffectGear() : CountingGear(10) {}

 private:
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    CountAloud();
    Drop(owner->cell, None, step);
    PlayEffectSound();
    BreakIfWornOut();
  }
};

/// Drops the same common item on both cells of its die's column, at each of ten throws.
class FacingSplashGear final : public CountingGear {
 public:
  FacingSplashGear() : CountingGear(10) {}

 private:
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    CountAloud();
    const StatusKind kind = RandomCommonKind();
    Drop(owner->cell, kind, step);
    Drop(owner->cell->facingCell, kind, step);
    PlayEffectSound();
    BreakIfWornOut();
  }
};

}  // namespace

void AddDroppingGear(GearKindTable& table) {
  table.Add<ThrowKindThreeGear>("ThrowKindThree");
  table.Add<OpeningThrowEffectGear>("OpeningThrowEffect");
  table.Add<LastThrowKindTwoGear>("LastThrowKindTwo");
  table.Add<EdgeThrowGear>("EdgeThrow");
  table.Add<OddRoundBurstGear>("OddRoundBurst");
  table.Add<EvenRoundGroupGear>("EvenRoundGroup");
  table.Add<RoundTenBurstGear>("RoundTenBurst");
  table.Add<LoneKindThreeGear>("LoneKindThree");
  table.Add<GroupKindFillGear>("GroupKindFill");
  table.Add<ExtraRollKindTwoGear>("ExtraRollKindTwo");
  table.Add<ThirdRollEffectGear>("ThirdRollEffect");
  table.Add<SpecialFaceGear>("SpecialFace");
  table.Add<FacingLandingBurstGear>("FacingLandingBurst");
  table.Add<LimitedEffectGear>("LimitedEffect");
  table.Add<FacingSplashGear>("FacingSplash");
}

}  // namespace pebblor
