#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/abilities/ability_families.h"
#include "runlogic/content/abilities/ability_keys.h"
#include "runlogic/content/abilities/ability_tools.h"
#include "runlogic/content/abilities/throw_list.h"
#include "runlogic/content/dice/party/showy_dice.h"
#include "runlogic/rules/standard_ability.h"
#include "runlogic/rules/status_kind.h"
#include "runlogic/rules/statuses/status_effect.h"
#include "runlogic/rules/statuses/status_effect_factory.h"
#include "runlogic/rules/statuses/status_keys.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_status_list.h"

namespace pebblor {
namespace {

using enum StatusKind;

/// Has so many items of each of these kinds fall on the board when the next turn starts.
template <int kCount, StatusKind... kKinds>
class Forecast final : public CellAbility {
  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    for (StatusKind kind : {kKinds...}) {
      const Ref<StatusEffect> status = StatusEffectFactory::CreateForKind(StatusKey::kNextTurnBoard, kind);
      // A kind whose next-turn row is missing forecasts nothing, and the other kinds still fall.
      if (!status || !status->definition) continue;
      for (int i = 0; i < kCount; ++i) RunStatusList::Instance()->Add(status);
    }
  }
};

using NextTurnKinds12StatusAbility = Forecast<2, Ember, Dew>;
using NextTurnKind2DoubleStatusAbility = Forecast<2, Dew>;
using NextTurnKind2QuadStatusAbility = Forecast<4, Dew>;

/// Has the next die that is thrown drop an item of the kind.
template <StatusKind kKind>
class PassOn final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    RunStatusList::Instance()->AddWithSource(StatusEffectFactory::CreateForKind(StatusKey::kNextRoll, kKind), owner);
  }
};

using NextRollKind1StatusAbility = PassOn<Ember>;
using NextRollKind2StatusAbility = PassOn<Dew>;
using NextRollKind3StatusAbility = PassOn<Moss>;

/// Has the next die that is thrown roll once more.
class GrantFixedRunStatusAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    RunStatusList::Instance()->Add(StatusEffectFactory::CreateWithRow(StatusKey::kExtraRoll));
  }
};

/// Drops a Moss, and pays when it is thrown last.
class LastThrowCoinsAbility final : public StandardAbility {
  static constexpr int kCoins = 2;

  void Act(Ref<GameAction> step) override {
    ThrowAll(owner, {Here(Moss)}, step);
    if (ClosesTurn(*this)) RunManager::Instance()->AddCoins(kCoins);
  }
};

void Brew(int recipe) { ConsumableInventory::Instance()->AddById(ability_keys::kRecipes[recipe - 1]); }

/// Gives the consumable of one recipe, if there is room for it.
template <int kRecipe>
class Recipe final : public StandardAbility {
  void Act(Ref<GameAction> step) override { Brew(kRecipe); }
};

using GainFixedConsumable1Ability = Recipe<1>;
using GainFixedConsumable2Ability = Recipe<2>;
using GainFixedConsumable3Ability = Recipe<3>;
using GainFixedConsumable4Ability = Recipe<4>;
using GainFixedConsumable5Ability = Recipe<5>;
using GainFixedConsumable6Ability = Recipe<6>;

/// Gives a random consumable; at level 1 only to a player who has none.
class GainConsumableAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override {
    if (owner->level == 1 && ConsumableInventory::Instance()->Count() > 0) return;
    ConsumableInventory::Instance()->AddRandom();
    if (const auto brewer = owner.As<DieKind063>()) brewer->QueueFlashSignal(step);
  }
};

/// Gives one consumable for each common kind on its cell, in the order in which they lie.
class ItemKindsToConsumablesAbility final : public CellAbility {
  static constexpr int kEmberRecipe = 6;
  static constexpr int kDewRecipe = 5;
  static constexpr int kMossRecipe = 2;

  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    ItemKinds unused = CommonKinds();
    bool brewed = false;
    for (StatusKind kind : here->GetItemKinds(false)) {
      if (!unused.Remove(kind)) continue;
      Brew(kind == Ember ? kEmberRecipe : kind == Dew ? kDewRecipe : kMossRecipe);
      brewed = true;
    }
    if (const auto brewer = owner.As<DieKind063>(); brewer && brewed) brewer->QueueFlashSignal(step);
  }
};

}  // namespace

void AddGrantingAbilities(AbilityTable& table) {
  table.Add<NextTurnKinds12StatusAbility>("NextTurnKinds12Status");
  table.Add<NextTurnKind2DoubleStatusAbility>("NextTurnKind2DoubleStatus");
  table.Add<NextTurnKind2QuadStatusAbility>("NextTurnKind2QuadStatus");
  table.Add<NextRollKind1StatusAbility>("NextRollKind1Status");
  table.Add<NextRollKind2StatusAbility>("NextRollKind2Status");
  table.Add<NextRollKind3StatusAbility>("NextRollKind3Status");
  table.Add<GrantFixedRunStatusAbility>("GrantFixedRunStatus");
  table.Add<LastThrowCoinsAbility>("LastThrowCoins");
  table.Add<GainFixedConsumable1Ability>("GainFixedConsumable1");
  table.Add<GainFixedConsumable2Ability>("GainFixedConsumable2");
  table.Add<GainFixedConsumable3Ability>("GainFixedConsumable3");
  table.Add<GainFixedConsumable4Ability>("GainFixedConsumable4");
  table.Add<GainFixedConsumable5Ability>("GainFixedConsumable5");
  table.Add<GainFixedConsumable6Ability>("GainFixedConsumable6");
  AddVariants<GainConsumableAbility>(table, "GainConsumable", 2);
  table.Add<ItemKindsToConsumablesAbility>("ItemKindsToConsumables");
}

}  // namespace pebblor
