#include "engine/animation/tweens.h"
#include "runlogic/actions/die_actions.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/board/die/strike_die.h"
#include "runlogic/content/abilities/ability_families.h"
#include "runlogic/content/abilities/ability_tools.h"
#include "runlogic/content/abilities/throw_list.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/lessons/scripted_dice.h"
#include "runlogic/content/dice/moves/following_dice.h"
#include "runlogic/content/dice/party/flourishing_dice.h"
#include "runlogic/content/dice/party/showy_dice.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/json_lookup_table.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/rules/standard_ability.h"

namespace pebblor {
namespace {

using enum StatusKind;

/// Drops a random item and rolls again; at level 2 it also scatters one.
class RandomKindRollAgainAbility final : public StandardAbility {
  void OnRolled(Ref<RollRecord> record) override {
    if (const auto roller = owner.As<DieKind056>()) roller->direction.reset();
    StandardAbility::OnRolled(record);
  }

  void Act(Ref<GameAction> step) override {
    ThrowAll(owner, {Here(kRandomKind)}, step);
    if (owner->level == 2) ThrowAll(owner, {Anywhere(kRandomKind)}, step);
    owner->QueueRoll(step);
  }
};

/// Hops to an empty neighbour and rolls again there.
class FlashLaunchToEmptyAdjacentAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    if (const auto flasher = owner.As<DieKind029>()) flasher->QueueFlash(step);
    HopToEmptyNeighbour(owner, kHopSeconds, step, {.onArrived = RollOnArrival});
  }
};

/// The same after dropping a Spark.
class LaunchToEmptyAdjacentAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, Spark, 1, step);
    if (const auto shiverer = owner.As<DieKind070>()) shiverer->QueueTween8Signal(step);
    HopToEmptyNeighbour(owner, kHopSeconds, step, {.onArrived = RollOnArrival});
  }
};

/// Hops to an empty neighbour. A `StrikeDie` that cannot leaves the board.
class HopToEmptyNeighbourAbility final : public PointingAbility {
  Side ChooseSide(Ref<Cell> landing) override { return Side::Right; }

  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const Cells vacant = EmptyOf(here->groupCells);
    owner->actor->QueueProjectile(vacant.IsEmpty() ? nullptr : PickOne(vacant), kHopSeconds, step,
                                  {.onBlocked = {this, &HopToEmptyNeighbourAbility::Flee}});
  }

  void Flee(Ref<GameAction> move, Ref<Cell> from, Ref<Cell> target, Ref<DieActor> body) {
    if (const auto striker = owner.As<StrikeDie>()) striker->LeaveSaying(move, Die::kNoRoomSpeech);
  }
};

/// Runs the way that it points until the row ends or a die stops it; that die goes back to the lineup. At level 1 it
/// turns to one of the player's neighbouring dice, and at level 2 it keeps to its row.
class FacingChargeAbility final : public PointingAbility {
  Side ChooseSide(Ref<Cell> landing) override {
    if (owner->level == 2) return PickOne(List<Side>{Side::Right, Side::Left});
    const Cells targets = owner->level == 1 ? landing->groupCells.Where(HoldsOrdinaryDie) : Cells();
    return targets.IsEmpty() ? AnySide() : landing->GetSideOf(PickOne(targets));
  }

  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const Ref<Cell> target = GetFacingCell();
    if (target && (target->IsEmpty() || HoldsOrdinaryDie(target))) Charge(step);
  }

  void Charge(Ref<GameAction> parent) {
    const Ref<Cell> target = GetFacingCell();
    if (!target) return;
    if (const Ref<Die> blocker = target->OccupantDie()) blocker->QueueDieValue(parent);
    const auto chargeOn = [this](Ref<GameAction> move, auto...) { Charge(move); };
    owner->actor->QueueProjectile(target, kDashSeconds, parent, {.onArrived = {this, chargeOn}, .side = side});
  }
};

/// Moves to the neighbour that it points at and rolls again there. When that is missing or taken it only bumps.
class Launching : public PointingAbility {
 protected:
  void Launch(Ref<Cell> target, float seconds, Side bumpSide, Ref<GameAction> step) {
    const auto onArrived = [this](Ref<GameAction> move, auto...) { QueueStep({this, &Launching::RollAgain}, move); };
    owner->actor->QueueProjectile(target && target->IsEmpty() ? target : nullptr, seconds, step,
                                  {.onArrived = {this, onArrived}, .side = bumpSide});
  }

 private:
  void RollAgain(Ref<GameAction> step) { owner->QueueRoll(step); }
};

/// Drops a Dew and launches, in a new direction every time.
class RandomFacingLaunchKind2Ability final : public Launching {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, Dew, 1, step);
    Launch(GetFacingCell(), kDashSeconds, Side::None, step);
  }
};

/// Keeps the direction of its first landing, except on a `DieKind072`, which takes a scripted or a new one each time.
class SteadyLaunching : public Launching {
 protected:
  /// As `GetFacingCell`, but a `DieKind072` of level 1 never leaves its row.
  Ref<Cell> CellWithinReach() const {
    const bool keepsToRow = owner.Is<DieKind072>() && owner->level == 1;
    return keepsToRow && (side == Side::Down || side == Side::Up) ? nullptr : GetFacingCell();
  }

 private:
  Side ChooseSide(Ref<Cell> landing) override {
    const Side drawn = AnySide();
    const auto dasher = owner.As<DieKind072>();
    const Side given = dasher ? dasher->TakeQueuedValue() : side;
    return given == Side::None ? drawn : given;
  }
};

/// Only launches.
class FacingLaunchAbility final : public SteadyLaunching {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override { Launch(GetFacingCell(), 0, side, step); }
};

/// Drops a Moss and launches.
class FacingLaunchKind3Ability final : public SteadyLaunching {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, Moss, 1, step);
    Launch(CellWithinReach(), kDashSeconds, side, step);
  }
};

/// Drops an Ember and launches.
class FacingLaunchNudgeAbility final : public SteadyLaunching {
 public:
  /// Leans a body toward a side; the signal lasts as long as that takes. No rule asks for it yet.
  void BuildNudgeTween(Ref<Transform> body, Vec3 position, Side toward, Ref<DieSignalAction> signal) {
    struct Nudge {
      Vec3 direction;
      Vec3 tilt;
      float tiltSeconds;
    };
    // By side, from Right to Up.
    static constexpr Nudge kNudges[] = {{{1, 0, 0}, {0, 0, -30}, 0.5f},
                                        {{0, 0, -1}, {-30, 0, 0}, 0.4f},
                                        {{-1, 0, 0}, {0, 0, 30}, 0.4f},
                                        {{0, 0, 1}, {30, 0, 0}, 0.4f}};
    if (toward < Side::Right || toward > Side::Up) return;
    const Nudge& nudge = kNudges[static_cast<int>(toward) - static_cast<int>(Side::Right)];
    const std::optional<Curve> ease = JsonLookupTable::Instance()->Get(kNudgeCurve);
    for (Ref<Tween> tween : {Tweens::Move(body, position + nudge.direction * kNudgeDistance, kNudgeSeconds),
                             Tweens::Rotate(body, nudge.tilt, nudge.tiltSeconds)}) {
      if (ease) tween->SetEase(*ease);
      signal->TrackTweenDuration(tween);
    }
  }

 private:
  static constexpr std::string_view kNudgeCurve = "Overshoot";
  static constexpr float kNudgeDistance = 0.04f;
  static constexpr float kNudgeSeconds = 0.3f;

  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, Ember, 1, step);
    Launch(CellWithinReach(), 0, side, step);
  }
};

}  // namespace

void AddMovingAbilities(AbilityTable& table) {
  AddVariants<RandomKindRollAgainAbility>(table, "RandomKindRollAgain", 2);
  table.Add<FlashLaunchToEmptyAdjacentAbility>("FlashLaunchToEmptyAdjacent");
  table.Add<LaunchToEmptyAdjacentAbility>("LaunchToEmptyAdjacent");
  table.Add<HopToEmptyNeighbourAbility>("HopToEmptyNeighbour");
  AddVariants<FacingChargeAbility>(table, "FacingCharge", 3);
  table.Add<RandomFacingLaunchKind2Ability>("RandomFacingLaunchKind2");
  table.Add<FacingLaunchAbility>("FacingLaunch");
  table.Add<FacingLaunchKind3Ability>("FacingLaunchKind3");
  table.Add<FacingLaunchNudgeAbility>("FacingLaunchNudge");
}

}  // namespace pebblor
