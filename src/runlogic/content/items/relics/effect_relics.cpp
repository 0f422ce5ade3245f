#include "runlogic/content/items/relics/relic_families.h"
#include "runlogic/content/items/relics/standard_relic.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/rules/ability.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {
namespace {

/// An item bounces off a cell that has one of its kind. Tar and Ash land all the same.
class ItemMatchMarkRelic final : public InterceptingRelic<EffectAction> {
  bool Wants(Ref<EffectAction> effect) override {
    return !effect->Cancelled() && effect->kind != Tar && effect->kind != Ash && effect->targetCell &&
           effect->targetCell->HasItem(effect->kind);
  }
  void Intercept(Ref<EffectAction> effect) override {
    effect->detached = true;
    Fire();
  }
};

/// Gives a meta point for every item that bounces off.
class MatchedEffectMetaRelic final : public ReactingRelic<EffectAction> {
  bool Wants(Ref<EffectAction> effect) override { return effect->detached; }
  void Notice(Ref<EffectAction>) override {
    Fire();
    GiveMetaPoints(1);
  }
};

/// The faces of one plain family drop one more item of their kind.
template <bool (DieFace::*kIsOfFamily)() const, StatusKind kKind>
class AbilityEchoRelic : public ReactingRelic<AbilityEffectAction> {
  bool Wants(Ref<AbilityEffectAction> fired) override {
    return !fired->Cancelled() && fired->ability && fired->ability->face && (*fired->ability->face.*kIsOfFamily)();
  }
  void Answer(Ref<AbilityEffectAction> fired, Ref<GameAction>) override {
    const Ref<Die> die = fired->ability->owner;
    Fire();
    die->QueueEffects(die->cell, kKind, 1, fired);
  }
};

/// One more Ember, Moss and Dew.
class SpecialAAbilityEchoRelic final : public AbilityEchoRelic<&DieFace::IsSpecialKindA, StatusKind::Ember> {};
class SpecialBAbilityEchoRelic final : public AbilityEchoRelic<&DieFace::IsSpecialKindB, StatusKind::Moss> {};
class SpecialCAbilityEchoRelic final : public AbilityEchoRelic<&DieFace::IsSpecialKindC, StatusKind::Dew> {};

/// Pays when a die with the category flag leaves the board for good, or knocks another off it.
class CategoryDieCoinsRelic final : public ReactingRelic<GameAction> {
  static constexpr int kCoins = 4;

  bool Wants(Ref<GameAction> action) override {
    Ref<Die> die;
    if (const auto exit = action.As<CallbackAction>()) die = exit->die;
    if (const auto hit = action.As<DieToDieAction>()) die = hit->otherDie;
    return die && !action->Cancelled() && die->HasCategoryFlag();
  }
  void Notice(Ref<GameAction>) override { QueueAct(); }
  void Act(Ref<GameAction>) override {
    RunManager::Instance()->AddCoins(kCoins);
    Fire();
  }
};

/// When a challenge completes that needs no claiming, a random die on the board comes back.
class FlaggedNoticeDieValueRelic final : public StandardRelic {
  void OnChallengeResolved(Ref<ChallengeDefinition> challenge, bool) override {
    if (challenge->extraFlag || challenge->altLayout) QueueAct();
  }
  void Act(Ref<GameAction> step) override {
    Fire();
    if (const Ref<Die> die = DiceInventory::Instance()->PickRandomDieFiltered()) die->QueueDieValue(step);
  }
};

/// When an ordinary side challenge is claimed, two random dice on the board come back.
class FlaggedNoticeDiceRelic final : public StandardRelic {
  static constexpr int kDice = 2;

  void OnChallengeResolved(Ref<ChallengeDefinition> challenge, bool) override {
    const bool special = challenge->closesOthers || challenge->keepsPanels || challenge->givesUpgradePoint ||
                         challenge->altLayout || challenge->extraFlag;
    if (!special) QueueAct();
  }
  void Act(Ref<GameAction> step) override {
    Fire();
    for (Ref<Die> die : DiceInventory::Instance()->PickRandomPlacedDice(kDice)) die->QueueDieValue(step);
  }
};

}  // namespace

void AddEffectRelics(RelicKindTable& table) {
  table.Add<ItemMatchMarkRelic>("ItemMatchMark");
  table.Add<MatchedEffectMetaRelic>("MatchedEffectMeta");
  table.Add<SpecialAAbilityEchoRelic>("SpecialAAbilityEcho");
  table.Add<SpecialBAbilityEchoRelic>("SpecialBAbilityEcho");
  table.Add<SpecialCAbilityEchoRelic>("SpecialCAbilityEcho");
  table.Add<CategoryDieCoinsRelic>("CategoryDieCoins");
  table.Add<FlaggedNoticeDieValueRelic>("FlaggedNoticeDieValue");
  table.Add<FlaggedNoticeDiceRelic>("FlaggedNoticeDice");
}

}  // namespace pebblor
