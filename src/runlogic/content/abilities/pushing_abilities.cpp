#include "runlogic/actions/projectile_actions.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/board/release_mode.h"
#include "runlogic/content/abilities/ability_families.h"
#include "runlogic/content/abilities/ability_tools.h"
#include "runlogic/content/abilities/throw_list.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/foes/partner_die.h"
#include "runlogic/content/dice/moves/knocking_dice.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/rules/standard_ability.h"

namespace pebblor {
namespace {

using enum StatusKind;

/// The cell behind the die that stands on that side of `cell`; none without such a die, or at the end of the row.
Ref<Cell> CellBehindNeighbour(Ref<Cell> cell, Side side) {
  const Ref<Cell> neighbour = cell->GetNeighbour(side);
  return neighbour && !neighbour->IsEmpty() ? neighbour->GetNeighbour(side) : nullptr;
}

/// Drops a Spark on each cell of its area, and then pushes the dice on its left and right one cell away.
class Kind4AreaPushSidesAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    ThrowAll(owner, {Around(Spark)}, step);
    owner->QueueKindEffect({this, &Kind4AreaPushSidesAbility::Push}, step);
  }

  void Push(Ref<GameAction> step, Ref<Object> payload) {
    const Ref<Cell> here = OwnCell();
    if (!here) return;
    for (Side side : {Side::Left, Side::Right}) {
      const Ref<Cell> behind = CellBehindNeighbour(here, side);
      if (behind && behind->IsEmpty()) here->GetNeighbour(side)->occupant->QueueProjectile(behind, kDashSeconds, step);
    }
  }
};

/// A face with which a `DieKind050` kicks one of the dice beside it a cell further along the row.
class Kicking : public CellAbility {
 protected:
  void Kick(Ref<Cell> here, ProjectileCallback onLanded, Ref<GameAction> step) {
    const auto hasRoom = [&](Side side) { return static_cast<bool>(CellBehindNeighbour(here, side)); };
    const List<Side> sides = List<Side>{Side::Right, Side::Left}.Where(hasRoom);
    if (sides.IsEmpty()) return;
    const Side side = PickOne(sides);
    const Ref<Cell> from = here->GetNeighbour(side);
    const Ref<Cell> to = from->GetNeighbour(side);
    if (const auto kicker = owner.As<DieKind050>()) {
      kicker->QueuePush(PathBetween(ProjectilePathType::Dash, from, to), from, to, step, onLanded);
    }
  }
};

/// Drops an Ember and kicks; the kicked die rolls again.
class PushNeighbourAbility final : public Kicking {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, Ember, 1, step);
    Kick(here, RollOnArrival, step);
  }
};

/// Drops a Dew, kicks, follows into the freed cell and rolls again. At level 2 a kicked Slate die rolls too.
class PushNeighbourRecoilAbility final : public Kicking {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, Dew, 1, step);
    Kick(here, {this, &PushNeighbourRecoilAbility::Follow}, step);
  }

  void Follow(Ref<GameAction> parent, Ref<Cell> freed, Ref<Cell> reached, Ref<DieActor> kicked, Ref<GameAction> move) {
    owner->actor->QueueProjectile(freed, kDashSeconds, parent, {.onArrived = RollOnArrival});
    if (owner->level == 2 && kicked->die->kind == DieClass::Slate) kicked->die->QueueRoll(parent);
  }
};

/// Moves along the row. A `DieKind025` throws its linked die in behind itself, if that is off the board.
class Towing : public CellAbility {
 protected:
  explicit Towing(Side heading) : heading(heading) {}

  /// Called only where there is a cell ahead.
  virtual void SetOff(Ref<Cell> ahead, Ref<GameAction> step) = 0;

  void ThrowLinkedDie(Ref<Cell> target, Ref<GameAction> parent) {
    const auto tower = owner.As<DieKind025>();
    const Ref<Die> linked = tower ? tower->partner : nullptr;
    if (!linked || !linked->actor || linked->cell) return;
    EncounterBoard()->lineup->QueueRollGroup(linked->actor, linked, {.target = target, .parent = parent});
    linked->QueueDieValue(parent);
  }

  void ThrowLinkedDieBehind(Ref<Cell> cell, Ref<GameAction> parent) {
    const Ref<Cell> behind = cell ? cell->GetNeighbour(Opposite(heading)) : nullptr;
    if (behind && behind->IsEmpty()) ThrowLinkedDie(behind, parent);
  }

  Side heading;

 private:
  void ActOn(Ref<Cell> here, Ref<GameAction> step) final {
    if (const Ref<Cell> ahead = here->GetNeighbour(heading)) {
      SetOff(ahead, step);
    } else {
      ThrowLinkedDieBehind(here, step);
    }
  }
};

/// Takes one slow step. A `DieKind025` sends a die in its way back to the lineup instead.
template <Side kHeading>
class TowOneStep final : public Towing {
 public:
  TowOneStep() : Towing(kHeading) {}

 private:
  static constexpr float kStepSeconds = 1;

  void SetOff(Ref<Cell> ahead, Ref<GameAction> step) override {
    const auto onArrived = [this](Ref<GameAction> move, Ref<Cell> freed, auto...) { ThrowLinkedDie(freed, move); };
    owner->actor->QueueProjectile(ahead, kStepSeconds, step,
                                  {.onArrived = {this, onArrived}, .onBlocked = {this, &TowOneStep::Shove}});
  }

  void Shove(Ref<GameAction> move, Ref<Cell> here, Ref<Cell> target, Ref<DieActor> body) {
    if (!target || target->IsEmpty() || !owner.Is<DieKind025>()) return;
    target->OccupantDie()->QueueDieValue(move);
    ThrowLinkedDieBehind(here, move);
  }
};

/// Slides until it is stopped. A `DieKind025` seals the die that stops it, and sends that back to the lineup.
template <Side kHeading>
class TowToEnd final : public Towing {
 public:
  TowToEnd() : Towing(kHeading) {}

 private:
  void SetOff(Ref<Cell> ahead, Ref<GameAction> step) override {
    const auto slideOn = [this](Ref<GameAction> move, Ref<Cell>, Ref<Cell> reached, auto...) {
      SetOff(reached->GetNeighbour(heading), move);
    };
    owner->actor->QueueProjectile(ahead, kHopSeconds, step,
                                  {.onArrived = {this, slideOn}, .onBlocked = {this, &TowToEnd::Crash}});
  }

  void Crash(Ref<GameAction> move, Ref<Cell> here, Ref<Cell> target, Ref<DieActor> body) {
    if (!owner.Is<DieKind025>()) return;
    if (const Ref<Die> blocker = target ? target->OccupantDie() : nullptr) {
      blocker->QueueDieCommand(move);
      blocker->QueueDieValue(move);
    }
    ThrowLinkedDieBehind(here, move);
  }
};

using LinkedDiePushLeftAbility = TowOneStep<Side::Left>;
using LinkedDiePushRightAbility = TowOneStep<Side::Right>;
using LinkedDieSlideLeftAbility = TowToEnd<Side::Left>;
using LinkedDieSlideRightAbility = TowToEnd<Side::Right>;

/// Has a `DieKind041` blow the die on that cell off the board.
void Detonate(Ref<Die> die, Ref<Cell> target, Ref<GameAction> parent) {
  const auto bomb = die.As<DieKind041>();
  if (!bomb) return;
  bomb->QueueDieToDieAction(target, parent,
                            {.releaseMode = ReleaseMode::UntilNextTurn, .callback = {bomb, &DieKind041::PlayAt}});
}

/// Drops a Moss; a `DieKind041` then blows the facing die off the board.
class ThrowKind3FacingImpactAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, Moss, 1, step);
    if (!here->facingCell->IsEmpty()) Detonate(owner, here->facingCell, step);
  }
};

/// Drops an Ember and knocks itself off the board; a `DieKind041` with a blast.
class ThrowKind1SelfImpactAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, Ember, 1, step);
    Detonate(owner, here, step);
    owner->QueueDieToDieAction(here, step, {.releaseMode = ReleaseMode::UntilNextTurn});
  }
};

}  // namespace

void AddPushingAbilities(AbilityTable& table) {
  table.Add<Kind4AreaPushSidesAbility>("Kind4AreaPushSides");
  table.Add<PushNeighbourAbility>("PushNeighbour");
  AddVariants<PushNeighbourRecoilAbility>(table, "PushNeighbourRecoil", 2);
  table.Add<LinkedDiePushLeftAbility>("LinkedDiePushLeft");
  table.Add<LinkedDiePushRightAbility>("LinkedDiePushRight");
  table.Add<LinkedDieSlideLeftAbility>("LinkedDieSlideLeft");
  table.Add<LinkedDieSlideRightAbility>("LinkedDieSlideRight");
  table.Add<ThrowKind3FacingImpactAbility>("ThrowKind3FacingImpact");
  table.Add<ThrowKind1SelfImpactAbility>("ThrowKind1SelfImpact");
}

}  // namespace pebblor
