/*
 * Defines the faces that throw items and registers them in the ability table under their keys.
 * Most are plain Throws lists, whose Act hands the list to ThrowAll. The classes after them cover
 * what a fixed list can't say: a choice by die level or run variable, an effect group, an extra
 * step, or a reaction to a move. Items are queued in the order written, under the step or move
 * that the ability was given. The types live in an unnamed namespace, so other code gets them
 * through AddThrowingAbilities.
 */
#include "runlogic/actions/handler_actions.h"
#include "runlogic/actions/item_actions.h"
#include "runlogic/actions/projectile_actions.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/abilities/ability_families.h"
#include "runlogic/content/abilities/ability_tools.h"
#include "runlogic/content/abilities/throw_list.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/foes/partner_die.h"
#include "runlogic/content/dice/party/showy_dice.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/rules/standard_ability.h"
#include "runlogic/rules/status_kind.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {
namespace {

using enum StatusKind;

// The faces that always throw the same items.
using ThrowKind1OwnAbility = Throws<Here(Ember)>;
using ThrowKind2OwnAbility = Throws<Here(Dew)>;
using ThrowKind3OwnAbility = Throws<Here(Moss)>;
using ThrowKind4OwnAbility = Throws<Here(Spark)>;
using ThrowKinds12OwnAbility = Throws<Here(Ember), Here(Dew)>;
using ThrowKinds13OwnAbility = Throws<Here(Ember), Here(Moss)>;
using ThrowKinds14OwnAbility = Throws<Here(Ember), Here(Spark)>;
using ThrowKinds21OwnAbility = Throws<Here(Dew), Here(Ember)>;
using ThrowKinds23OwnAbility = Throws<Here(Dew), Here(Moss)>;
using ThrowKinds31OwnAbility = Throws<Here(Moss), Here(Ember)>;
using ThrowKinds32OwnAbility = Throws<Here(Moss), Here(Dew)>;
using ThrowKinds123OwnAbility = Throws<Here(Ember), Here(Dew), Here(Moss)>;
using ThrowKinds123OwnDelayedAbility = Paused<ThrowKinds123OwnAbility>;
using ThrowKinds132OwnAbility = Throws<Here(Ember), Here(Moss), Here(Dew)>;
using ThrowKinds314OwnAbility = Throws<Here(Moss), Here(Ember), Here(Spark)>;
using ThrowKind1TwoKind4OwnAbility = Throws<Here(Ember), Here(Spark, 2)>;
using ThrowKind3TwoKind4OwnAbility = Throws<Here(Moss), Here(Spark, 2)>;
using ThrowRandomKindOwnAbility = Throws<Here(kRandomKind)>;
using PlaceDefaultItemAbility = ThrowRandomKindOwnAbility;
using PlaceDefaultAndKind4Ability = Throws<Here(kRandomKind), Here(Spark)>;

using ThrowLockedKind2OwnAbility = Throws<Persistent(Here(Dew))>;
using ThrowLockedKind3OwnAbility = Throws<Persistent(Here(Moss))>;
using ThrowLockedKind4OwnAbility = Throws<Persistent(Here(Spark))>;
using ThrowLockedKind1OwnDelayedAbility = Paused<Throws<Persistent(Here(Ember))>>;
using ThrowLockedKind2OwnDelayedAbility = Paused<ThrowLockedKind2OwnAbility>;
using ThrowLockedKind3OwnDelayedAbility = Paused<ThrowLockedKind3OwnAbility>;
using ThrowLockedKinds12OwnAbility = Throws<Persistent(Here(Ember)), Persistent(Here(Dew))>;
using ThrowLockedKinds23OwnAbility = Throws<Persistent(Here(Dew)), Persistent(Here(Moss))>;
using ThrowLockedKinds31OwnAbility = Throws<Persistent(Here(Moss)), Persistent(Here(Ember))>;

using ThrowKind1AreaAbility = Throws<Around(Ember)>;
using ThrowKind4AreaAbility = Throws<Around(Spark)>;
using ThrowTimedRandomKindAreaAbility = Throws<Timed(Around(kRandomKind))>;
using ThrowKind2OwnTimedFacingAbility = Throws<Here(Dew), Timed(Across(Dew))>;
using ThrowKind2OwnFacingTripleKind4Ability = Throws<Here(Dew), Across(Dew), Here(Spark, 3)>;
using ThrowKinds123OwnAndAdjacentAbility =
    Throws<Here(Ember), Here(Dew), Here(Moss), Nearby(Ember), Nearby(Dew), Nearby(Moss)>;

using ThrowKind1OwnAndAnywhereAbility = Throws<Here(Ember), Anywhere(Ember)>;
using ThrowKind1OwnAndAnywhereOnCellAbility = ThrowKind1OwnAndAnywhereAbility;
using ThrowKind2OwnAndAnywhereAbility = Throws<Here(Dew), Anywhere(Dew)>;
using ThrowKind3OwnAndAnywhereAbility = Throws<Here(Moss), Anywhere(Moss)>;
using ThrowKind3OwnTwoTimedAnywhereAbility = Throws<Here(Moss), Timed(Anywhere(Moss, 2))>;
using ThrowKind3OwnLockedKind4AnywhereAbility = Throws<Here(Moss), Persistent(Anywhere(Spark))>;
using ThrowLockedKind4OwnAndAnywhereAbility = Throws<Persistent(Here(Spark)), Persistent(Anywhere(Spark))>;
using ThrowKinds123AnywhereAbility = Throws<Anywhere(Ember), Anywhere(Dew), Anywhere(Moss)>;
using ThrowTwoRandomKindsAnywhereAbility = Throws<Anywhere(kRandomKind, 2)>;
using ScatterEightAbility = Throws<Anywhere(kRandomKind, 8)>;
using QueueUntargetedKind5Ability = Throws<Anywhere(Tar)>;

/// Drops two random items, as one group of effects.
class ThrowTwoRandomKindsOwnAbility final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    // One call with a count of two lets both items share the new group. Two calls, each with its
    // own New, would put them in separate groups.
    ThrowItems(here, kRandomKind, 2, step, {.collector = New<EffectGroup>()});
  }
};

/// Drops a Dew, and then takes a second step that does nothing.
class ThrowKind2ThenIdleStepAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    // Queued before the idle step. For a die off the board this queues nothing, yet the idle step
    // below is still queued.
    ThrowAll(owner, {Here(Dew)}, step);
    QueueStep({this, [](Ref<AbilityEffectAction>) {}}, step);
  }
};

/// Drops a timed item on its cell and the neighbours; on a `DieKind073` of level 1, in its column only.
template <StatusKind kKind>
class TimedArea final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    // Both conditions must hold: other dice of level 1, and this die at other levels, get the
    // whole area.
    if (owner.Is<DieKind073>() && owner->level == 1) {
      // The timed flag belongs to a single Toss, so each of the two lines needs its own Timed.
      ThrowAll(owner, {Timed(Here(kKind)), Timed(Across(kKind))}, step);
    } else {
      // One line is enough here, as Around becomes a throw for each linked cell, and all of them
      // share the timed flag and its duration.
      ThrowAll(owner, {Timed(Around(kKind))}, step);
    }
  }
};

using ThrowTimedKind1AreaAbility = TimedArea<Ember>;
using ThrowTimedKind3AreaAbility = TimedArea<Moss>;

/// Scatters items; which ones depends on the die's level.
class LevelledRandomThrowsAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    // There is no default case, so a level outside 0 to 2 throws nothing.
    switch (owner->level) {
      case 0: return ThrowAll(owner, {Persistent(Anywhere(kRandomKind, 2))}, step);
      case 1:
        // One persistent item of each of three fixed kinds, so level 1 gives three items where
        // level 0 gives two.
        return ThrowAll(owner, {Persistent(Anywhere(Ember)), Persistent(Anywhere(Dew)), Persistent(Anywhere(Moss))},
                        step);
      // Also three items, but the Ember goes to the own cell and none of them is persistent.
      case 2: return ThrowAll(owner, {Here(Ember), Anywhere(kRandomKind, 2)}, step);
    }
  }
};

/// Drops one of each common kind; on a `DieKind070` of level 1, a Spark first.
class ThrowKinds123OwnWithKind4BonusAbility final : public ThrowKinds123OwnAbility {
  void Act(Ref<GameAction> step) override {
    // Queued ahead of the inherited list, so the order with the bonus is Spark, Ember, Dew, Moss.
    if (owner.Is<DieKind070>() && owner->level == 1) ThrowAll(owner, {Here(Spark)}, step);
    // The qualified name runs the inherited list. A plain Act(step) would call this override again
    // without end.
    ThrowKinds123OwnAbility::Act(step);
  }
};

/// Drops a random item and a Spark. Once the run has upgraded its foe, it also scatters such a pair.
class DoubleItemsOnRunFlagAbility final : public PlaceDefaultAndKind4Ability {
  void Act(Ref<GameAction> step) override {
    // This pair is thrown whatever the run variable says, so it has to come before the early
    // return.
    PlaceDefaultAndKind4Ability::Act(step);
    // Read each time the step runs, so a change of the variable during a run counts from the next
    // throw on.
    if (!RunManager::Instance()->IsVariableTrue(DieKind025::kUpgradeVariable)) return;
    // With the variable set, the face throws four items: two on the own cell, then two on drawn
    // cells.
    ThrowAll(owner, {Anywhere(kRandomKind), Anywhere(Spark)}, step);
  }
};

/// Does nothing when rolled. After a move it drops the common kinds that its new cell lacks.
class VolleyKinds123IfAbsentAbility final : public Ability {
  void OnProjectile(Ref<ProjectileAction> move) override {
    // One call for each kind, so that absence is tested kind by kind: a cell that holds just one
    // of the common kinds still gets the others. The move is the parent of these effects.
    for (StatusKind kind : kCommonKinds) owner->QueueEffects(owner->cell, kind, 1, move, {.onlyIfAbsent = true});
  }
};

}  // namespace

// Ties each key to an ability type. A type may stand under several keys. The string keys are
// spelled out here and not derived from the type names, so renaming a type leaves its key as it
// was.
void AddThrowingAbilities(AbilityTable& table) {
  table.Add<ThrowKind1OwnAbility>(DieFace::kSpecialKeyA);
  table.Add<ThrowKind1OwnAbility>(die_faces::kBud);
  table.Add<ThrowKind1OwnAbility>("ThrowKind1Own");
  // The key letters don't follow the kind numbers in the type names: A is Ember, B is Moss, C is
  // Dew and D is Spark.
  table.Add<ThrowKind2OwnAbility>(DieFace::kSpecialKeyC);
  AddVariants<ThrowKind2OwnAbility>(table, "ThrowKind2Own", 4);
  table.Add<ThrowKind3OwnAbility>(DieFace::kSpecialKeyB);
  AddVariants<ThrowKind3OwnAbility>(table, "ThrowKind3Own", 3);
  table.Add<ThrowKind4OwnAbility>(DieFace::kSpecialKeyD);
  AddVariants<ThrowKinds12OwnAbility>(table, "ThrowKinds12Own", 2);
  AddVariants<ThrowKinds13OwnAbility>(table, "ThrowKinds13Own", 3);
  table.Add<ThrowKinds14OwnAbility>("ThrowKinds14Own");
  // The order of the digits is the order of the throws: 21 throws Dew and then Ember, 12 the
  // reverse.
  table.Add<ThrowKinds21OwnAbility>("ThrowKinds21Own");
  AddVariants<ThrowKinds23OwnAbility>(table, "ThrowKinds23Own", 6);
  table.Add<ThrowKinds31OwnAbility>("ThrowKinds31Own");
  table.Add<ThrowKinds32OwnAbility>("ThrowKinds32Own");
  AddVariants<ThrowKinds123OwnAbility>(table, "ThrowKinds123Own", 5);
  // Wraps the same list as the entry above, so an edit to that list changes both.
  table.Add<ThrowKinds123OwnDelayedAbility>("ThrowKinds123OwnDelayed");
  table.Add<ThrowKinds132OwnAbility>("ThrowKinds132Own");
  table.Add<ThrowKinds314OwnAbility>("ThrowKinds314Own");
  table.Add<ThrowKind1TwoKind4OwnAbility>("ThrowKind1TwoKind4Own");
  table.Add<ThrowKind3TwoKind4OwnAbility>("ThrowKind3TwoKind4Own");
  table.Add<ThrowRandomKindOwnAbility>("ThrowRandomKindOwn");
  // An alias of ThrowRandomKindOwnAbility, so both keys lead to the same type and can't differ in
  // behaviour.
  table.Add<PlaceDefaultItemAbility>("PlaceDefaultItem");
  table.Add<PlaceDefaultAndKind4Ability>("PlaceDefaultAndKind4");
  table.Add<ThrowLockedKind2OwnAbility>("ThrowLockedKind2Own");
  table.Add<ThrowLockedKind3OwnAbility>("ThrowLockedKind3Own");
  table.Add<ThrowLockedKind4OwnAbility>("ThrowLockedKind4Own");
  // Wraps a list written in place, as there is no alias for the undelayed form with Ember.
  table.Add<ThrowLockedKind1OwnDelayedAbility>("ThrowLockedKind1OwnDelayed");
  table.Add<ThrowLockedKind2OwnDelayedAbility>("ThrowLockedKind2OwnDelayed");
  table.Add<ThrowLockedKind3OwnDelayedAbility>("ThrowLockedKind3OwnDelayed");
  table.Add<ThrowLockedKinds12OwnAbility>("ThrowLockedKinds12Own");
  table.Add<ThrowLockedKinds23OwnAbility>("ThrowLockedKinds23Own");
  table.Add<ThrowLockedKinds31OwnAbility>("ThrowLockedKinds31Own");
  // Around goes through the neighbours first and the own cell last.
  table.Add<ThrowKind1AreaAbility>("ThrowKind1Area");
  table.Add<ThrowKind4AreaAbility>("ThrowKind4Area");
  table.Add<ThrowTimedRandomKindAreaAbility>("ThrowTimedRandomKindArea");
  // Only the Across line is wrapped in Timed, so the Dew on the own cell is thrown without a
  // duration.
  table.Add<ThrowKind2OwnTimedFacingAbility>("ThrowKind2OwnTimedFacing");
  // Five items in all: a Dew here, a Dew on the facing cell, then three Sparks here.
  table.Add<ThrowKind2OwnFacingTripleKind4Ability>("ThrowKind2OwnFacingTripleKind4");
  // The three kinds go to the own cell first. Each is then thrown once more at a neighbour, drawn
  // separately for each item, so the three may end up on different cells.
  table.Add<ThrowKinds123OwnAndAdjacentAbility>("ThrowKinds123OwnAndAdjacent");
  table.Add<ThrowKind1OwnAndAnywhereAbility>("ThrowKind1OwnAndAnywhere");
  // Another alias: the same type as the entry above the last, under a second key.
  table.Add<ThrowKind1OwnAndAnywhereOnCellAbility>("ThrowKind1OwnAndAnywhereOnCell");
  table.Add<ThrowKind2OwnAndAnywhereAbility>("ThrowKind2OwnAndAnywhere");
  table.Add<ThrowKind3OwnAndAnywhereAbility>("ThrowKind3OwnAndAnywhere");
  // Timed covers the whole toss, so both scattered Moss are timed, while the one on the own cell
  // is not.
  table.Add<ThrowKind3OwnTwoTimedAnywhereAbility>("ThrowKind3OwnTwoTimedAnywhere");
  // Only the scattered Spark is persistent; the Moss on the own cell is a plain item.
  table.Add<ThrowKind3OwnLockedKind4AnywhereAbility>("ThrowKind3OwnLockedKind4Anywhere");
  table.Add<ThrowLockedKind4OwnAndAnywhereAbility>("ThrowLockedKind4OwnAndAnywhere");
  table.Add<ThrowKinds123AnywhereAbility>("ThrowKinds123Anywhere");
  table.Add<ThrowTwoRandomKindsAnywhereAbility>("ThrowTwoRandomKindsAnywhere");
  // A single toss with a count of eight, for which a cell is drawn item by item.
  table.Add<ScatterEightAbility>("ScatterEight");
  table.Add<QueueUntargetedKind5Ability>("QueueUntargetedKind5");
  table.Add<ThrowTwoRandomKindsOwnAbility>("ThrowTwoRandomKindsOwn");
  table.Add<ThrowKind2ThenIdleStepAbility>("ThrowKind2ThenIdleStep");
  // This key and the next share the TimedArea template, so the level rule for DieKind073 holds for
  // both kinds.
  AddVariants<ThrowTimedKind1AreaAbility>(table, "ThrowTimedKind1Area", 2);
  AddVariants<ThrowTimedKind3AreaAbility>(table, "ThrowTimedKind3Area", 2);
  // One type serves all the levels, as its Act reads the level when it runs.
  AddVariants<LevelledRandomThrowsAbility>(table, "LevelledRandomThrows", 3);
  AddVariants<ThrowKinds123OwnWithKind4BonusAbility>(table, "ThrowKinds123OwnWithKind4Bonus", 2);
  table.Add<DoubleItemsOnRunFlagAbility>("DoubleItemsOnRunFlag");
  table.Add<VolleyKinds123IfAbsentAbility>("VolleyKinds123IfAbsent");
}

}  // namespace pebblor
