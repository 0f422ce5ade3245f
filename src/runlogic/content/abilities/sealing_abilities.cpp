#include "runlogic/actions/die_actions.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/board/die/strike_die.h"
#include "runlogic/content/abilities/ability_families.h"
#include "runlogic/content/abilities/ability_tools.h"
#include "runlogic/content/abilities/throw_list.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/foes/charging_die.h"
#include "runlogic/content/dice/foes/cornered_dice.h"
#include "runlogic/content/dice/foes/strike_dice.h"
#include "runlogic/content/dice/party/linked_dice.h"
#include "runlogic/content/dice/party/sealing_dice.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/rules/standard_ability.h"

namespace pebblor {
namespace {

using enum StatusKind;

/// Strikes the player's dice on these cells.
void SealDiceOn(const Cells& cells, Ref<GameAction> parent) {
  for (Ref<Die> die : Board::OrdinaryDiceOn(cells)) die->QueueDieCommand(parent);
}

/// The same, each after the attacker's lunge if it is a `StrikeDie`.
void LungeAndSeal(Ref<Die> attacker, const Cells& cells, Ref<GameAction> parent) {
  for (Ref<Cell> cell : cells.Where(HoldsOrdinaryDie)) {
    if (const auto striker = attacker.As<StrikeDie>()) striker->Strike(parent, cell);
    cell->OccupantDie()->QueueDieCommand(parent);
  }
}

/// Drops one of each common kind, and seals its own face.
class ThrowKinds123CommandSelfAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowKinds(here, CommonKinds(), step);
    owner->QueueDieCommand(step);
  }
};

/// Refuses to be sealed, and says so. At level 1 it seals its neighbours, and at level 2 it drops a Moss.
class LevelledCommandAdjacentAbility final : public CellAbility {
  bool CanBeSealed() override {
    owner->Say();
    return false;
  }

  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    if (owner->level == 1) SealDiceOn(here->groupCells, step);
    if (owner->level == 2) ThrowItems(here, Moss, 1, step);
  }
};

/// Drops a Moss, and seals the player's other dice in its row.
class CommandRowDiceAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, Moss, 1, step);
    const Cells row = here->previousRowCell ? here->board->GetSecondRowCells() : here->board->GetFirstRowCells();
    SealDiceOn(CellsExcept(row, here), step);
  }
};

/// Drops a Dew, and seals the player's neighbouring dice.
class CommandAdjacentDiceAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, Dew, 1, step);
    SealDiceOn(here->groupCells, step);
  }
};

/// Strikes whatever die stands in the far corner.
class CommandFarCornerAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    if (const Ref<Die> die = here->board->GetFarCornerCell(here)->OccupantDie()) die->QueueDieCommand(step);
  }
};

/// Drops a Dew; a `DieKind114` then seals its friends on the board.
class CommandDieKind114CellsAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    ThrowAll(owner, {Here(Dew)}, step);
    const auto befriender = owner.As<DieKind114>();
    if (!befriender) return;
    for (Ref<Die> die : Board::DiceOn(befriender->GetLinkedCells())) die->QueueDieCommand(step);
  }
};

/// Seals one of the player's neighbouring dice.
class CommandRandomNeighbourAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const Cells targets = here->groupCells.Where(HoldsOrdinaryDie);
    if (targets.IsEmpty()) return;
    const Ref<Cell> target = PickOne(targets);
    if (const auto striker = owner.As<DieKind012>()) striker->QueueBumpToward(step, target);
    target->OccupantDie()->QueueDieCommand(step);
  }
};

/// Seals one of the player's neighbouring dice, and having done so leaves the board.
class CommandRandomAdjacentAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const Cells targets = here->groupCells.Where(HoldsOrdinaryDie);
    if (targets.IsEmpty()) return;
    const Ref<Cell> target = PickOne(targets);
    const auto heckler = owner.As<DieKind026>();
    if (heckler) heckler->QueueBumpToward(step, target);
    target->OccupantDie()->QueueDieCommand(step);
    // The heckler says why it goes; without its line it would vanish from the board unexplained.
    if (heckler) return heckler->SayAndCallBack(step);
    owner->actor->QueueCallback(step);
  }
};

/// Strikes one neighbouring die, whoever's it is.
class CommandRandomOccupiedNeighbourAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const List<Ref<Die>> dice = Board::DiceOn(here->groupCells);
    if (!dice.IsEmpty()) PickOne(dice)->QueueDieCommand(step);
  }
};

/// Seals the player's neighbouring dice, and then itself.
class CommandAllAdjacentAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    for (Ref<Cell> cell : here->groupCells.Where(HoldsOrdinaryDie)) {
      if (const auto striker = owner.As<DieKind022>()) striker->QueueBumpToward(step, cell);
      cell->OccupantDie()->QueueDieCommand(step);
    }
    owner->QueueDieCommand(step);
  }
};

/// Seals the player's dice in its area, which includes itself if it is one.
class CommandGroupDiceAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override { LungeAndSeal(owner, here->linkedCells, step); }
};

/// Seals the player's neighbouring dice.
class CommandNeighbourDiceAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override { LungeAndSeal(owner, here->groupCells, step); }
};

/// Seals the player's die on the facing cell. The body turns about in the upper row.
class CommandFacingDieAbility final : public PointingAbility {
  Side ChooseSide(Ref<Cell> landing) override { return landing->previousRowCell ? Side::Right : Side::Left; }
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override { LungeAndSeal(owner, {here->facingCell}, step); }
};

/// Seals the player's die on the neighbour that it points at.
class CommandDieInRandomDirectionAbility final : public PointingAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const Ref<Cell> target = GetFacingCell();
    if (const auto striker = owner.As<DieKind024>()) striker->QueueSideStrike(step, target, side);
    if (target && HoldsOrdinaryDie(target)) target->OccupantDie()->QueueDieCommand(step);
  }
};

/// Seals every face of the first of the player's dice in the way that it points.
class CommandFirstDieInDirectionAbility final : public PointingAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    Ref<Cell> target = GetFacingCell();
    while (target && !HoldsOrdinaryDie(target)) target = target->GetNeighbour(side);
    if (const auto striker = owner.As<DieKind021>()) striker->QueueSideStrike(step, target, side);
    if (target) target->OccupantDie()->QueueDieCommand(step, {.allFaces = true});
  }
};

/// Steps onto the neighbour that it points at, or seals the player's die that stands there.
class FacingStrikeAbility final : public PointingAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const Ref<Cell> target = GetFacingCell();
    if (!target) return;
    if (target->IsEmpty()) {
      owner->actor->QueueProjectile(target, kHopSeconds, step);
    } else {
      LungeAndSeal(owner, {target}, step);
    }
  }
};

/// Seals every face of the die that was thrown before it, and scatters a random item for each.
class SealResultEffectsAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    if (const auto sealer = owner.As<DieKind139>()) sealer->SetAura(false);
    const List<Ref<DieActor>> thrown = context->UsedDice().Where([this](Ref<DieActor> actor) {
      return actor && actor != owner->actor && actor->cell && actor->stateFlags.selectable;
    });
    if (thrown.IsEmpty()) return;
    thrown.Last()->die->QueueDieCommand(step,
                                        {.allFaces = true, .completion = {this, &SealResultEffectsAbility::Scatter}});
  }

  void Scatter(Ref<DieRowAction> seal) {
    if (seal->somethingSealed) ThrowItems(nullptr, kRandomKind, seal->sealedCount, seal);
  }
};

bool HoldsSealedDie(Ref<Cell> cell) { return HoldsOrdinaryDie(cell) && cell->OccupantDie()->HasSealedFaces(); }

/// Drops an Ember, and unseals the player's dice in its area.
class UnsealNeighboursAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, Ember, 1, step);
    for (Ref<Cell> cell : here->linkedCells.Where(HoldsSealedDie)) cell->OccupantDie()->UnsealAllFaces();
  }
};

/// The same, with a further Ember under each die that had a seal.
class UnsealAreaAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, Ember, 1, step);
    for (Ref<Cell> cell : AreaThenCell(here)) {
      if (!HoldsSealedDie(cell)) continue;
      cell->OccupantDie()->UnsealAllFaces();
      ThrowItems(cell, Ember, 1, step);
    }
  }
};

/// Drops a Spark; a `DieKind086` of level 2 also unseals the dice that it follows.
class ThrowKind4UnsealLinkedDiceAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    ThrowAll(owner, {Here(Spark)}, step);
    const auto follower = owner.As<DieKind086>();
    if (!follower || owner->level != 2) return;
    for (Ref<Die> leader : {follower->previousDie, follower->nextDie}) {
      if (leader) leader->UnsealAllFaces();
    }
  }
};

}  // namespace

void AddSealingAbilities(AbilityTable& table) {
  table.Add<ThrowKinds123CommandSelfAbility>("ThrowKinds123CommandSelf");
  AddVariants<LevelledCommandAdjacentAbility>(table, "LevelledCommandAdjacent", 3);
  table.Add<CommandRowDiceAbility>("CommandRowDice");
  table.Add<CommandAdjacentDiceAbility>("CommandAdjacentDice");
  table.Add<CommandFarCornerAbility>("CommandFarCorner");
  table.Add<CommandDieKind114CellsAbility>("CommandDieKind114Cells");
  table.Add<CommandRandomNeighbourAbility>("CommandRandomNeighbour");
  table.Add<CommandRandomAdjacentAbility>("CommandRandomAdjacent");
  table.Add<CommandRandomOccupiedNeighbourAbility>("CommandRandomOccupiedNeighbour");
  table.Add<CommandAllAdjacentAbility>("CommandAllAdjacent");
  table.Add<CommandGroupDiceAbility>("CommandGroupDice");
  table.Add<CommandNeighbourDiceAbility>("CommandNeighbourDice");
  table.Add<CommandFacingDieAbility>("CommandFacingDie");
  table.Add<CommandDieInRandomDirectionAbility>("CommandDieInRandomDirection");
  table.Add<CommandFirstDieInDirectionAbility>("CommandFirstDieInDirection");
  table.Add<FacingStrikeAbility>("FacingStrike");
  table.Add<SealResultEffectsAbility>("SealResultEffects");
  table.Add<UnsealNeighboursAbility>("UnsealNeighbours");
  table.Add<UnsealAreaAbility>("UnsealArea");
  AddVariants<ThrowKind4UnsealLinkedDiceAbility>(table, "ThrowKind4UnsealLinkedDice", 2);
}

}  // namespace pebblor
