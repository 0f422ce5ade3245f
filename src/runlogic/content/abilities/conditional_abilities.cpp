#include "runlogic/actions/item_actions.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/abilities/ability_families.h"
#include "runlogic/content/abilities/ability_tools.h"
#include "runlogic/content/abilities/throw_list.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/rules/standard_ability.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {
namespace {

using enum StatusKind;

bool IsLastRoll(const Ability& ability) { return ability.context->isLastRoll; }

bool IsAtLevelOne(const Ability& ability) { return ability.owner->level == 1; }

bool FacesADie(const Ability& ability) { return ability.owner->cell && !ability.owner->cell->facingCell->IsEmpty(); }

bool IsSurrounded(const Ability& ability) {
  return ability.owner->cell && ability.owner->cell->AllGroupCellsOccupied();
}

using OneOfEach = Throws<Here(Ember), Here(Dew), Here(Moss)>;
using EmberColumn = Throws<Here(Ember), Across(Ember)>;

using FirstThrowTripleKind2Ability = When<OpensTurn, Throws<Here(Dew, 3)>>;
using FirstThrowOwnAndFacingAbility = When<IsFirstRoll, EmberColumn>;
using LastThrowTripleKind2Ability = When<IsLastRoll, Throws<Here(Dew, 3)>>;
using LastThrowOwnAndFacingAbility = When<ClosesTurn, EmberColumn>;
using LastGroupThrowKinds123Ability = When<ClosesTurn, OneOfEach>;
using ThrowKind3OwnWhenUpgradedAbility = When<IsAtLevelOne, Throws<Here(Moss)>>;
using FacingOccupiedKinds13Ability = When<FacesADie, Throws<Here(Ember), Here(Moss)>>;
using SurroundedKinds123Ability = When<IsSurrounded, OneOfEach>;

/// Three Dews when thrown first, and a column of Embers when thrown last; a lone die gets both.
class FirstOrLastThrowAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    if (OpensTurn(*this)) ThrowAll(owner, {Here(Dew, 3)}, step);
    if (ClosesTurn(*this)) ThrowAll(owner, {Here(Ember), Across(Ember)}, step);
  }
};

/// A face that acts only if its cell holds an item of a kind when the queue gets to the test.
template <StatusKind kKind, class Base>
class IfCellHolds final : public Base {
  void Act(Ref<GameAction> step) override {
    if (!this->OwnCell()) return;
    this->owner->QueuePairEffect(this->OwnCell(), kKind, 1, {this, &IfCellHolds::OnFound}, {}, step, this);
  }

  void OnFound(Ref<PairEffectAction> test) { Base::Act(test); }
};

/// Drops a Dew and a Moss on each cell of its area in turn.
class MarshAround : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    for (Ref<Cell> cell : here->linkedCells) ThrowKinds(cell, {Dew, Moss}, step);
  }
};

using Kind1PresentSpreadAreaAbility = IfCellHolds<Ember, Throws<Around(Ember)>>;
using Kind1PresentRandomKindsAreaAbility = IfCellHolds<Ember, Throws<Around(kRandomKind)>>;
using Kind1PresentKind4AreaAbility = IfCellHolds<Ember, Throws<Around(Spark)>>;
using Kind1PresentSpreadKinds23AreaAbility = IfCellHolds<Ember, MarshAround>;
using Kind4PresentTripleAbility = IfCellHolds<Spark, Throws<Here(Spark, 3)>>;

/// Drops a Moss in the upper row and an Ember in the lower.
class ThrowKindByRowAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowItems(here, here->previousRowCell ? Ember : Moss, 1, step);
  }
};

/// Drops one of each common kind if the die's counted faces are all alike, and else a Dew.
class UniformFacesBonusAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowKinds(here, owner->CountActiveFaceRows().Count() == 1 ? CommonKinds() : ItemKinds{Dew}, step);
  }
};

/// Throws one item at the far corner and drops another; the kinds depend on whether a die stands there.
class FarCornerThrowAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const Ref<Cell> corner = here->board->GetFarCornerCell(here);
    const bool vacant = corner->IsEmpty();
    ThrowItems(corner, vacant ? Moss : Ember, 1, step);
    ThrowItems(here, vacant ? Ember : Dew, 1, step);
  }
};

/// Drops the common kinds that some neighbour holds, or those that none does.
template <bool kHeld>
class KindsOfNeighbours final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const auto qualifies = [&](StatusKind kind) { return here->AnyGroupCellHasItem(kind) == kHeld; };
    ThrowKinds(here, CommonKinds().Where(qualifies), step);
  }
};

using ThrowKindsPresentAdjacentAbility = KindsOfNeighbours<true>;
using ThrowKindsMissingAdjacentAbility = KindsOfNeighbours<false>;

ItemKinds KindsOnEveryNeighbour(Ref<Cell> cell) {
  return ItemKinds{Ember, Dew, Moss, Spark}.Where([&](StatusKind kind) {
    return cell->groupCells.All([&](Ref<Cell> neighbour) { return neighbour->HasItem(kind); });
  });
}

/// Drops the kinds that all its neighbours hold.
class ThrowKindsSharedByAdjacentAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override { ThrowKinds(here, KindsOnEveryNeighbour(here), step); }
};

/// The same as persistent items. Once its die has thrown each common kind in a fight, it also scatters one of each
/// over the board, a single time until the next fight.
class LockedKindsSharedByAdjacentAbility final : public CellAbility {
 public:
  void ResetState() override {
    bonusGiven = false;
    pendingKinds = CommonKinds();
  }

  void NoteItem(Ref<EffectAction> effect) override {
    if (bonusGiven || !effect->HasPlacedItem()) return;
    pendingKinds.Remove(effect->placedItem->kind);
    if (!pendingKinds.IsEmpty()) return;
    bonusGiven = true;
    ThrowKinds(nullptr, CommonKinds(), effect);
  }

 private:
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ThrowKinds(here, KindsOnEveryNeighbour(here), step, {.persistent = true});
  }

  bool bonusGiven = false;
  ItemKinds pendingKinds;
};

/// Drops a Moss, and in a second step scatters a random item for each Moss of this turn.
class MossScatter : public Throws<Here(Moss)> {
 protected:
  MossScatter(float pause, bool lastThrowOnly) : pause(pause), lastThrowOnly(lastThrowOnly) {}

 private:
  void OnRolled(Ref<RollRecord> record) override {
    StandardAbility::OnRolled(record);
    QueueStep({this, &MossScatter::Scatter}, record->action, pause);
  }

  void Scatter(Ref<GameAction> step) {
    if (lastThrowOnly && !ClosesTurn(*this)) return;
    const int count = EncounterController::Instance()->statCounts.Get(Moss);
    ThrowItems(nullptr, kRandomKind, count, step, {.targets = context->board->cells});
  }

  float pause;
  bool lastThrowOnly;
};

/// Scatters at every roll.
class StatCountScatterAbility final : public MossScatter {
 public:
  static constexpr float kPause = 0.2f;

  StatCountScatterAbility() : MossScatter(kPause, false) {}
};

/// Scatters only when it is thrown last.
class LastThrowStatCountScatterAbility final : public MossScatter {
 public:
  LastThrowStatCountScatterAbility() : MossScatter(0, true) {}
};

/// Dims every item of the board on the first roll of the turn.
class FirstThrowItemLabelsAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    if (context->isFirstRoll) DimAllItems(true);
  }
};

/// Throws Tar at two different cells that hold no Moss.
class PlaceKind5OnTwoCellsAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    const Cells bare = EncounterBoard()->cells.Where([](Ref<Cell> cell) { return !cell->HasItem(Moss); });
    for (Ref<Cell> cell : GameUtils::PickDistinct(bare, 2)) ThrowItems(cell, Tar, 1, step);
  }
};

}  // namespace

void AddConditionalAbilities(AbilityTable& table) {
  table.Add<FirstThrowTripleKind2Ability>("FirstThrowTripleKind2");
  table.Add<FirstThrowOwnAndFacingAbility>("FirstThrowOwnAndFacing");
  table.Add<LastThrowTripleKind2Ability>("LastThrowTripleKind2");
  table.Add<LastThrowOwnAndFacingAbility>("LastThrowOwnAndFacing");
  table.Add<LastGroupThrowKinds123Ability>("LastGroupThrowKinds123");
  AddVariants<ThrowKind3OwnWhenUpgradedAbility>(table, "ThrowKind3OwnWhenUpgraded", 3);
  table.Add<FacingOccupiedKinds13Ability>("FacingOccupiedKinds13");
  table.Add<SurroundedKinds123Ability>("SurroundedKinds123");
  table.Add<FirstOrLastThrowAbility>("FirstOrLastThrow");
  table.Add<Kind1PresentSpreadAreaAbility>("Kind1PresentSpreadArea");
  table.Add<Kind1PresentRandomKindsAreaAbility>("Kind1PresentRandomKindsArea");
  table.Add<Kind1PresentKind4AreaAbility>("Kind1PresentKind4Area");
  table.Add<Kind1PresentSpreadKinds23AreaAbility>("Kind1PresentSpreadKinds23Area");
  table.Add<Kind4PresentTripleAbility>("Kind4PresentTriple");
  table.Add<ThrowKindByRowAbility>("ThrowKindByRow");
  table.Add<UniformFacesBonusAbility>("UniformFacesBonus");
  table.Add<FarCornerThrowAbility>("FarCornerThrow");
  table.Add<ThrowKindsPresentAdjacentAbility>("ThrowKindsPresentAdjacent");
  table.Add<ThrowKindsMissingAdjacentAbility>("ThrowKindsMissingAdjacent");
  table.Add<ThrowKindsSharedByAdjacentAbility>("ThrowKindsSharedByAdjacent");
  table.Add<LockedKindsSharedByAdjacentAbility>("LockedKindsSharedByAdjacent");
  table.Add<StatCountScatterAbility>("StatCountScatter");
  table.Add<LastThrowStatCountScatterAbility>("LastThrowStatCountScatter");
  table.Add<FirstThrowItemLabelsAbility>("FirstThrowItemLabels");
  table.Add<PlaceKind5OnTwoCellsAbility>("PlaceKind5OnTwoCells");
}

}  // namespace pebblor
