#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/board/die/strike_die.h"
#include "runlogic/content/abilities/ability_families.h"
#include "runlogic/content/abilities/ability_tools.h"
#include "runlogic/content/abilities/throw_list.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/foes/charging_die.h"
#include "runlogic/content/dice/foes/staking_die.h"
#include "runlogic/content/dice/items/marking_dice.h"
#include "runlogic/content/dice/items/storing_dice.h"
#include "runlogic/content/dice/items/tending_dice.h"
#include "runlogic/content/dice/items/watching_dice.h"
#include "runlogic/content/dice/moves/hopping_dice.h"
#include "runlogic/content/dice/party/flourishing_dice.h"
#include "runlogic/content/dice/party/sealing_dice.h"
#include "runlogic/content/dice/party/summoning_die.h"
#include "runlogic/content/dice/rolls/recalling_dice.h"
#include "runlogic/content/dice/stage_dice.h"
#include "runlogic/content/dice/stunnable_die.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/rules/standard_ability.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {
namespace {

using enum StatusKind;

/// A face that works the power of one kind of die, and does nothing on any other.
template <class Kind>
class Driving : public StandardAbility {
 public:
  using StandardAbility::StandardAbility;

 protected:
  virtual void Drive(Ref<Kind> die, Ref<GameAction> step) = 0;

 private:
  void Act(Ref<GameAction> step) final {
    if (const auto die = owner.As<Kind>()) Drive(die, step);
  }
};

/// Has a `DieKind001` watch a random side.
class RandomFacingDieKind001Ability final : public Driving<DieKind001> {
  void OnRolled(Ref<RollRecord> record) override {
    facing = AnySide();
    owner->actor->TurnToSide(facing);
    StandardAbility::OnRolled(record);
  }

  // The tumble undoes the turn that was made when the face fired.
  void PreviewRoll(Ref<RollRecord> record) override { owner->actor->TurnToSide(facing); }
  void Drive(Ref<DieKind001> die, Ref<GameAction> step) override { die->SetFacing(facing); }

  Side facing = Side::None;
};

/// Aims a `DieKind058` at a random side, without a step.
class Kind058RandomFacingAbility final : public Ability {
  void OnRolled(Ref<RollRecord> record) override {
    Ability::OnRolled(record);
    Aim();
  }

  // The side is drawn only after the face has fired, so the turret must be told again.
  void PreviewRoll(Ref<RollRecord> record) override {
    side = AnySide();
    owner->actor->TurnToSide(side);
    Aim();
  }

  void Aim() {
    if (const auto turret = owner.As<DieKind058>()) turret->direction = side;
  }

  Side side = Side::None;
};

/// Sets the way in which a `DieKind083` charges.
class Kind083RandomFacingAbility final : public PointingAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    if (const auto charger = owner.As<DieKind083>()) charger->direction = side;
  }
};

/// Takes a `DieKind058` off the board.
class ResetKind058Ability final : public Driving<DieKind058> {
  void Drive(Ref<DieKind058> die, Ref<GameAction> step) override { die->LeaveSaying(nullptr, Die::kRetreatSpeech); }
};

/// Takes a `StrikeDie` off the board.
class StrikeDieActAbility final : public Driving<StrikeDie> {
  void Drive(Ref<StrikeDie> die, Ref<GameAction> step) override { die->LeaveSaying(step, Die::kRetreatSpeech); }
};

/// Has a `DieKind003` stake coins.
template <int kCoins>
class Staking final : public Driving<DieKind003> {
  void Drive(Ref<DieKind003> die, Ref<GameAction> step) override { die->Stake(kCoins); }
};

using StakeFourAbility = Staking<4>;
using StakeEightAbility = Staking<8>;

/// Has it pay out.
class CashOutAbility final : public Driving<DieKind003> {
  void Drive(Ref<DieKind003> die, Ref<GameAction> step) override { die->QueueCashOut(step); }
};

/// Charges a `DieKind022`, and cannot be sealed.
class UnsealableKind022Ability final : public Driving<DieKind022> {
  bool CanBeSealed() override { return false; }
  void Drive(Ref<DieKind022> die, Ref<GameAction> step) override { die->AddCharges(1, step); }
};

/// Has a `DieKind023` spend two of its stock on two Tars.
class ChargeKind023Ability final : public Driving<DieKind023> {
  static constexpr int kTars = 2;

  void Drive(Ref<DieKind023> die, Ref<GameAction> step) override {
    die->QueueReleaseSignal(step);
    die->QueueMarkSignal(step);
    if (!die->HasStock()) return;
    die->TakeStock(kTars);
    ThrowItems(nullptr, Tar, kTars, step);
  }
};

/// Drops two items, and two on the cell of each minion of a `DieKind027`: an Ember after the given kind.
template <StatusKind kOwnKind, StatusKind kMinionKind>
class Rally : public StandardAbility {
 public:
  using StandardAbility::StandardAbility;

 private:
  void Act(Ref<GameAction> step) override {
    ThrowAll(owner, {Here(kOwnKind), Here(Ember)}, step);
    const auto master = owner.As<DieKind027>();
    if (!master) return;
    for (Ref<Cell> cell : master->GetMinionCells()) ThrowKinds(cell, {kMinionKind, Ember}, step);
  }
};

using ThrowKinds21AndMinionCellsAbility = Rally<Dew, Moss>;
using ThrowKinds31AndMinionCellsAbility = Paused<Rally<Moss, Dew>>;

/// Has a `DieKind045` grow in these ways, after a pause.
template <void (DieKind045::*... kSteps)()>
class Growth final : public Driving<DieKind045> {
 public:
  Growth() : Driving(kAfterPause) {}

 private:
  void Drive(Ref<DieKind045> die, Ref<GameAction> step) override { (((*die).*kSteps)(), ...); }
};

using PromoteFirstRowAbility = Growth<&DieKind045::PromoteFirstRow>;
using PromoteSecondRowAbility = Growth<&DieKind045::PromoteSecondRow>;
using PromoteRowsAbility = Growth<&DieKind045::PromoteFirstRow, &DieKind045::PromoteSideRow>;
using ResetToSecondRowAbility = Growth<&DieKind045::ResetToSecondRow>;

/// Drops three Sparks and a column of Dew; a `DieKind052` with a flourish.
class DieKind052FlourishAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    if (const auto showman = owner.As<DieKind052>()) showman->QueueFlourish(step);
    ThrowAll(owner, {Here(Spark, 3), Here(Dew), Across(Dew)}, step);
  }
};

/// Drops all that a `DieKind081` has on offer for its cell.
class Kind081ItemListAbility final : public Driving<DieKind081> {
  void Drive(Ref<DieKind081> die, Ref<GameAction> step) override {
    if (die->cell) ThrowKinds(die->cell, die->TakeAllKinds(die->cell), step);
  }
};

/// Drops one item of that offer.
class Kind081ChosenItemAbility final : public Driving<DieKind081> {
  void Drive(Ref<DieKind081> die, Ref<GameAction> step) override {
    const StatusKind kind = die->cell ? die->TakeOneKind(die->cell) : None;
    if (kind != None) ThrowItems(die->cell, kind, 1, step);
  }
};

/// Drops an Ember, and lets a `DieKind095` land again where it has been.
class ThrowKind1ClearDieKind095MarksAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, Ember, 1, step);
    if (const auto wanderer = owner.As<DieKind095>()) wanderer->ClearMarks();
  }
};

/// Thrown last, has a `DieKind110` halve the cost of the turn.
class LastGroupThrowDieKind110Ability final : public Driving<DieKind110> {
  void Drive(Ref<DieKind110> die, Ref<GameAction> step) override {
    if (ClosesTurn(*this)) die->StartHalving();
  }
};

/// Has a `DieKind112` bring back the items that it remembers.
template <void (DieKind112::*kReapply)(bool, Ref<GameAction>), bool kPersistent>
class Replay final : public Driving<DieKind112> {
  void Drive(Ref<DieKind112> die, Ref<GameAction> step) override {
    if (die->cell) ((*die).*kReapply)(kPersistent, step);
  }
};

using ReplayCellKindsAbility = Replay<&DieKind112::ReapplyAround, false>;
using ReplayCellKindsLockedAbility = Replay<&DieKind112::ReapplyAround, true>;
using ReplayOwnCellKindsAbility = Replay<&DieKind112::ReapplyOnOwnCell, false>;
using ReplayOwnCellKindsLockedAbility = Replay<&DieKind112::ReapplyOnOwnCell, true>;

/// Drops the kinds that a `DieKind123` has snatched.
class ThrowDieKind123KindsAbility final : public Driving<DieKind123> {
  void Drive(Ref<DieKind123> die, Ref<GameAction> step) override { ThrowKinds(die->cell, die->faceKinds, step); }
};

/// Adds the kinds that it has cleared away, at once.
class AddDieKind123KindsAbility final : public InstantAbility {
  void Change(Ref<Cell> landing) override {
    if (const auto snatcher = owner.As<DieKind123>()) LayItems(landing, snatcher->pendingKinds);
  }
};

/// Throws these items, if any, and charges a `DieKind124`.
template <int kCharge, Toss... kTosses>
class Charging final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    ThrowAll(owner, {kTosses...}, step);
    if (const auto battery = owner.As<DieKind124>()) battery->AddCharge(kCharge, step);
  }
};

using ThrowKind3ChargeDieKind124Ability = Charging<1, Here(Moss)>;
using ChargeDieKind124By2Ability = Charging<2>;
using ChargeDieKind124By3Ability = Charging<3>;

/// Arms a `DieKind139`.
class DieKind139AuraAbility final : public Driving<DieKind139> {
  void Drive(Ref<DieKind139> die, Ref<GameAction> step) override { die->SetAura(true); }
};

}  // namespace

void AddDrivingAbilities(AbilityTable& table) {
  table.Add<RandomFacingDieKind001Ability>("RandomFacingDieKind001");
  table.Add<Kind058RandomFacingAbility>("Kind058RandomFacing");
  table.Add<Kind083RandomFacingAbility>("Kind083RandomFacing");
  table.Add<ResetKind058Ability>("ResetKind058");
  table.Add<StrikeDieActAbility>("StrikeDieAct");
  table.Add<StakeFourAbility>("StakeFour");
  table.Add<StakeEightAbility>("StakeEight");
  table.Add<CashOutAbility>("CashOut");
  table.Add<UnsealableKind022Ability>("UnsealableKind022");
  table.Add<ChargeKind023Ability>("ChargeKind023");
  table.Add<ThrowKinds21AndMinionCellsAbility>("ThrowKinds21AndMinionCells");
  table.Add<ThrowKinds31AndMinionCellsAbility>("ThrowKinds31AndMinionCells");
  table.Add<PromoteFirstRowAbility>("PromoteFirstRow");
  table.Add<PromoteSecondRowAbility>("PromoteSecondRow");
  table.Add<PromoteRowsAbility>("PromoteRows");
  table.Add<ResetToSecondRowAbility>("ResetToSecondRow");
  table.Add<DieKind052FlourishAbility>("DieKind052Flourish");
  table.Add<Kind081ItemListAbility>("Kind081ItemList");
  table.Add<Kind081ChosenItemAbility>("Kind081ChosenItem");
  table.Add<ThrowKind1ClearDieKind095MarksAbility>("ThrowKind1ClearDieKind095Marks");
  table.Add<LastGroupThrowDieKind110Ability>("LastGroupThrowDieKind110");
  table.Add<ReplayCellKindsAbility>("ReplayCellKinds");
  table.Add<ReplayCellKindsLockedAbility>("ReplayCellKindsLocked");
  table.Add<ReplayOwnCellKindsAbility>("ReplayOwnCellKinds");
  table.Add<ReplayOwnCellKindsLockedAbility>("ReplayOwnCellKindsLocked");
  table.Add<ThrowDieKind123KindsAbility>("ThrowDieKind123Kinds");
  table.Add<AddDieKind123KindsAbility>("AddDieKind123Kinds");
  table.Add<ThrowKind3ChargeDieKind124Ability>("ThrowKind3ChargeDieKind124");
  table.Add<ChargeDieKind124By2Ability>("ChargeDieKind124By2");
  table.Add<ChargeDieKind124By3Ability>("ChargeDieKind124By3");
  table.Add<DieKind139AuraAbility>("DieKind139Aura");
}

}  // namespace pebblor
