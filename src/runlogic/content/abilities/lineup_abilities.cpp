#include "engine/core/random.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/abilities/ability_families.h"
#include "runlogic/content/abilities/ability_tools.h"
#include "runlogic/content/abilities/throw_list.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/party/showy_dice.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/rules/standard_ability.h"
#include "runlogic/run/inventories/dice_inventory.h"

namespace pebblor {
namespace {

using enum StatusKind;

/// Goes back to the lineup.
class PokeSelfAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override { owner->QueueDieValue(step); }
};

/// Thrown last, sends the facing die back to the lineup.
class LastThrowPokeFacingAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const Ref<Die> facing = here->facingCell->OccupantDie();
    if (facing && ClosesTurn(*this)) facing->QueueDieValue(step);
  }
};

/// Sends one of the player's dice outside its area back to the lineup.
class PokeDistantDieAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const auto isDistant = [&](Ref<Cell> cell) { return !here->linkedCells.Contains(cell); };
    const List<Ref<Die>> dice = Board::OrdinaryDiceOn(here->board->cells.Where(isDistant));
    if (!dice.IsEmpty()) PickOne(dice)->QueueDieValue(step);
  }
};

/// Sends a die of its area, perhaps itself, back to the lineup, and moves to that die's cell.
class PokeAreaDieAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const Cells occupied = OccupiedOf(here->linkedCells);
    if (occupied.IsEmpty()) return;
    const Ref<Cell> target = PickOne(occupied);
    target->OccupantDie()->QueueDieValue(step);
    // A die that has sent itself back must not fly onto the board again.
    if (target != here) owner->actor->QueueProjectile(target, kHopSeconds, step);
  }
};

/// Unseals itself, and trades places with a waiting die: that one is thrown at its cell once this roll is over.
class CallReadyDieAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    owner->UnsealAllFaces();
    if (context->ReadyDice().IsEmpty()) return;
    const Ref<DieActor> called = PickOne(context->ReadyDice());
    const Ref<Cell> here = OwnCell();
    if (!here) return;
    owner->QueueDieValue(step);
    context->lineup->QueueRollGroup(called, called->die, {.target = here});
  }
};

/// On the first roll of the turn, throws waiting dice once this roll is over. Until it is upgraded they then go back.
template <int kDice>
class ThrowWaitingDice final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    if (!context->isFirstRoll) return;
    auto waiting = context->ReadyDice().Where([](Ref<DieActor> actor) { return actor->stateFlags.IsInteractive(); });
    List<Ref<DieActor>> drawn;
    while (drawn.Count() < kDice && !waiting.IsEmpty()) {
      const Ref<DieActor> actor = waiting.RemoveAt(Random::Range(0, waiting.Count()));
      context->lineup->QueueRollGroup(actor, actor->die, {.candidates = context->board->cells});
      drawn.Add(actor);
    }
    if (const auto conductor = owner.As<DieKind061>()) conductor->QueueHopEffect(step, drawn);
    if (owner->level != 0) return;
    for (Ref<DieActor> actor : drawn) actor->die->QueueDieValue(nullptr);
  }
};

using RollTwoReadyDiceAbility = ThrowWaitingDice<2>;
using RollThreeReadyDiceAbility = ThrowWaitingDice<3>;

/// Has a waiting die thrown next to it: one that was in the party when the third place scene was last won.
class RollPartyDieAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const Ref<DiceLineup> lineup = context->board->lineup;
    const List<Ref<Die>> veterans =
        DiceInventory::Instance()->DiceOfLastWinAtPlaceKind(AssetKind::SceneA).Where([&](Ref<Die> die) {
          return die->actor && lineup->readyDice.Contains(die->actor);
        });
    if (veterans.IsEmpty()) return;
    const Ref<Die> die = PickOne(veterans);
    lineup->QueueRollGroup(die->actor, die, {.candidates = here->groupCells, .parent = step});
  }
};

/// Drops an Ember, then calls the thrown dice back to be thrown again.
class ThrowKind1ThenFloatSignalAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    ThrowAll(owner, {Here(Ember)}, step);
    owner->QueueLineupReset(step);
  }
};

/// Drops an Ember; the next throw counts as the first of the turn.
class ThrowKind1FirstLineupStatusAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    ThrowAll(owner, {Here(Ember)}, step);
    context->lineup->AddFirstRollStatus();
  }
};

/// Drops a Dew; the next throw counts as the last of the turn.
class ThrowKind2SecondLineupStatusAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    ThrowAll(owner, {Here(Dew)}, step);
    context->lineup->AddLastRollStatus();
  }
};

}  // namespace

void AddLineupAbilities(AbilityTable& table) {
  table.Add<PokeSelfAbility>("PokeSelf");
  table.Add<LastThrowPokeFacingAbility>("LastThrowPokeFacing");
  table.Add<PokeDistantDieAbility>("PokeDistantDie");
  table.Add<PokeAreaDieAbility>("PokeAreaDie");
  table.Add<CallReadyDieAbility>("CallReadyDie");
  AddVariants<RollTwoReadyDiceAbility>(table, "RollTwoReadyDice", 2);
  AddVariants<RollThreeReadyDiceAbility>(table, "RollThreeReadyDice", 2);
  table.Add<RollPartyDieAbility>("RollPartyDie");
  table.Add<ThrowKind1ThenFloatSignalAbility>("ThrowKind1ThenFloatSignal");
  table.Add<ThrowKind1FirstLineupStatusAbility>("ThrowKind1FirstLineupStatus");
  table.Add<ThrowKind2SecondLineupStatusAbility>("ThrowKind2SecondLineupStatus");
}

}  // namespace pebblor
