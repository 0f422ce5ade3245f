#include "runlogic/board/board.h"
#include "runlogic/content/items/gear/gear_families.h"
#include "runlogic/content/items/gear/standard_gear.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_record.h"

namespace pebblor {
namespace {

/// Gear that sends its die back to the lineup after its first throw of each turn.
class OncePerTurnRecallGear : public StandardGear {
  bool MatchesRollGroup(Ref<RollGroupAction> group) override { return IsOwn(group) && IsPlaced() && !used; }
  void OnRollGroup(Ref<RollGroupAction> group, Ref<GameAction>) override {
    used = true;
    Say();
    owner->QueueDieValue(group);
    PlayActionSound();
  }
  void OnTurnClosing() override { used = false; }
  void OnFaceOverridesCleared() override { used = false; }

  bool used = false;
};

/// A second throw every turn, for nothing.
class OnceValueGear final : public OncePerTurnRecallGear {};

/// A second throw every turn; but its die is sealed if it ends the turn on the board, or the coins run out.
class OnceValueCommandGear final : public OncePerTurnRecallGear {
  void OnNextTurn(int) override {
    if (IsPlaced()) QueueSeal();
  }
  void OnOutOfCoins() override { QueueSeal(); }
  void OnAsked(Ref<GameAction> action) override { Defer(action); }

  void QueueSeal() { owner->QueueGearEffect(this, {this, &OnceValueCommandGear::Seal}, nullptr); }
  void Seal(Ref<GearEffectAction> step) {
    Say(gear_line::kSetback);
    owner->QueueDieCommand(step);
  }
};

/// Buys its die back after it was thrown first, for a price that rises during the fight.
class PaidValueGear final : public StandardGear {
  static constexpr int kBasePrice = 2;
  static constexpr int kPriceStep = 2;

  bool MatchesRollGroup(Ref<RollGroupAction> group) override {
    return IsOwn(group) && group->isFirstThrow && RunManager::Instance()->coins >= price;
  }
  void OnRollGroup(Ref<RollGroupAction> group, Ref<GameAction>) override {
    if (!IsPlaced()) return;
    Say();
    RunManager::Instance()->SpendCoins(price);
    owner->QueueDieValue(group);
    PlayActionSound();
    price += kPriceStep;
  }
  void OnAsked(Ref<GameAction> action) override { Defer(action); }
  void OnFaceOverridesCleared() override { price = kBasePrice; }
  std::string StatusText() override { return Status(GameUtils::ReplaceTextTokens(fmt::format("{} [coin]", price))); }

  int price = kBasePrice;
};

/// Its die comes back after every throw, but visits each cell only once in a fight, and rests after the last.
class CellTourGear final : public StandardGear {
  bool MatchesRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll) && !roll->Cancelled(); }
  void Defer(Ref<GameAction> cause) override { QueueStep(cause->parent, {.payload = cause}); }
  void OnRoll(Ref<RollAction> roll, Ref<GameAction>) override {
    owner->QueueDieValue(nullptr);
    const bool isNew = visited.AddUnique(roll->targetCell);
    if (isNew && visited.Count() == Board::kCellCount) owner->actor->stateFlags.SetUnblocked(false);
  }
  bool AllowsTarget(Ref<Cell> cell) override { return !visited.Contains(cell); }
  void OnFaceOverridesCleared() override { visited.Clear(); }

  List<Ref<Cell>> visited;
};

/// Its die follows the die across from it back to the lineup.
class FacingValueGear final : public StandardGear {
  bool MatchesOther(Ref<GameAction> action) override {
    const Ref<DieValueAction> recall = action.As<DieValueAction>();
    return recall && recall->targetDie != owner && !recall->Cancelled() && IsFacing(recall->source);
  }
  void OnOther(Ref<GameAction>, Ref<GameAction> step) override {
    Say();
    owner->QueueDieValue(step);
  }
};

/// Its die comes back when it is sealed.
class RowValueGear final : public StandardGear {
  bool MatchesOther(Ref<GameAction> action) override { return SealedOwner(action); }
  void OnOther(Ref<GameAction>, Ref<GameAction> step) override {
    Say();
    owner->QueueDieValue(step);
  }
};

/// Its die comes back when a challenge completes that needs no claiming.
class ChallengeValueGear final : public StandardGear {
  void OnChallengePlayed(Ref<ChallengeDefinition> challenge) override {
    if (!IsPlaced() || !(challenge->altLayout || challenge->extraFlag)) return;
    Say();
    owner->QueueDieValue(nullptr);
  }
};

/// Its die comes back when the party changes.
class SelfValueGear final : public StandardGear {
  void OnPartyChanged() override {
    if (!IsPlaced()) return;
    Say();
    owner->QueueDieValue(nullptr);
  }
};

/// Picks two other dice of the party, which come back whenever its own is thrown.
class LinkedDiceGear final : public StandardGear {
  static constexpr int kLinks = 2;
  static constexpr std::string_view kLinkKeys[kLinks] = {"gearFirstLink", "gearSecondLink"};

  void OnAttached(bool silent) override {
    if (silent || filled) return;
    filled = true;
    linked.AddRange(DiceInventory::Instance()->DrawRandomDice(kLinks, {owner->Key()}));
  }
  void OnPartyChanged() override { Prune(); }
  void Prune() {
    linked.RemoveIf([](Ref<Die> die) { return !die; });
  }

  bool MatchesRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    Say();
    Prune();
    for (Ref<Die> die : linked) die->QueueDieValue(step);
  }
  List<Ref<Cell>> GetHoverCells(Ref<Cell>) override {
    return linked.Where([](Ref<Die> die) { return die && die->cell; }).Map([](Ref<Die> die) { return die->cell; });
  }

  std::string StatusText() override { return Status(NameDice(linked)); }
  void WriteSave(Ref<SaveRecord> record) override {
    Prune();
    for (int i = 0; i < linked.Count(); ++i) record->entries.Add(kLinkKeys[i], linked[i]->Key());
  }
  void ReadSave(Ref<SaveRecord> record) override {
    for (std::string_view key : kLinkKeys) {
      const Json* name = record->entries.Find(key);
      const Ref<Die> die = name ? DiceInventory::Instance()->FindByDefinitionName(name->AsText()) : nullptr;
      if (die) linked.Add(die);
    }
  }

  bool filled = false;
  List<Ref<Die>> linked;
};

}  // namespace

void AddRecallingGear(GearKindTable& table) {
  table.Add<OnceValueGear>("OnceValue");
  table.Add<OnceValueCommandGear>("OnceValueCommand");
  table.Add<PaidValueGear>("PaidValue");
  table.Add<CellTourGear>("CellTour");
  table.Add<FacingValueGear>("FacingValue");
  table.Add<RowValueGear>("RowValue");
  table.Add<ChallengeValueGear>("ChallengeValue");
  table.Add<SelfValueGear>("SelfValue");
  table.Add<LinkedDiceGear>("LinkedDice");
}

}  // namespace pebblor
