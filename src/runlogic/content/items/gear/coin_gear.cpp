#include "engine/core/text.h"
#include "runlogic/actions/flow_actions.h"
#include "runlogic/board/board.h"
#include "runlogic/content/items/gear/gear_families.h"
#include "runlogic/content/items/gear/standard_gear.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/item_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_record.h"

namespace pebblor {
namespace {

/// A wager on the first throw: turns over the limit cost more, and a win in this very turn pays.
class OpeningThrowStatusGear final : public StandardGear {
  static constexpr int kStacks = 2;
  static constexpr int kPrize = 4;

  bool AcceptsRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll) && roll->isFirstThrow; }
  void OnRoll(Ref<RollAction>, Ref<GameAction>) override {
    Say();
    fired = true;
    EncounterController::Instance()->AddGlobalStatus(kStacks);
  }
  void OnEncounterFinished(Ref<EncounterDefinition>, Ref<Object> result, int) override {
    if (result && fired) {
      Say(gear_line::kPayout);
      RunManager::Instance()->AddCoins(kPrize);
    }
    fired = false;
  }
  void OnTurnClosing() override {
    if (fired) Say(gear_line::kSetback);
    fired = false;
  }
  void OnFaceOverridesCleared() override { fired = false; }

  bool fired = false;
};

/// Pays a little at each of a fight's first five changes of turn.
class IdleCoinGear final : public StandardGear {
  static constexpr int kCoinsPerTurn = 2;
  static constexpr int kLimit = 10;

  bool MatchesOther(Ref<GameAction> action) override { return action.Is<TurnAction>() && count < kLimit; }
  void OnOther(Ref<GameAction>, Ref<GameAction>) override {
    SayWithValues(count, kLimit);
    count += kCoinsPerTurn;
    RunManager::Instance()->AddCoins(kCoinsPerTurn);
  }
  void OnFaceOverridesCleared() override { count = 0; }
  bool HasOwnTrait() override { return count < kLimit; }

  int count = 0;
};

/// Pays whenever its die is struck, whether or not a face is sealed by it.
class CommandCoinGear final : public StandardGear {
  static constexpr int kReward = 2;

  bool MatchesOther(Ref<GameAction> action) override {
    const Ref<DieCommandAction> strike = action.As<DieCommandAction>();
    return strike && !strike->Cancelled() && strike->targetDie == owner;
  }
  void OnOther(Ref<GameAction>, Ref<GameAction>) override {
    Say();
    RunManager::Instance()->AddCoins(kReward);
    PlayEffect(sounds::kCoin);
  }
};

/// Pays handsomely for every seal on its die, but lasts only three throws.
class RowCoinGear final : public CountingGear {
 public:
  RowCoinGear() : CountingGear(3) {}

 private:
  static constexpr int kCoins = 24;

  bool MatchesOther(Ref<GameAction> action) override { return SealedOwner(action); }
  void OnOther(Ref<GameAction>, Ref<GameAction>) override {
    Say();
    RunManager::Instance()->AddCoins(kCoins);
  }

  bool MatchesRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction>) override { Wear(); }
};

/// Saves twice what its die pays for turns over the limit. When the coins run out it breaks open, and seals the die.
class CoinBankGear final : public StandardGear {
  static constexpr int kInterest = 2;

  void OnTurnLimitCharged(int share) override {
    count += kInterest * share;
    SayWithValue(count, gear_line::kProgress);
  }
  void OnOutOfCoins() override {
    owner->QueueDieCommand(nullptr, {.allFaces = true});
    Break();
    SayWithValue(count, gear_line::kPayout);
    PlayReleaseSound();
    RunManager::Instance()->AddCoins(count);
  }

  std::string StatusText() override { return Status(std::to_string(count)); }
  void WriteSave(Ref<SaveRecord> record) override { WriteCount(record, count); }
  void ReadSave(Ref<SaveRecord> record) override { ReadCount(record, count); }

  int count = 0;
};

/// Fills the purse whenever the coins run out.
class CoinGiftGear final : public Gear {
  static constexpr int kGift = 32;

  void OnOutOfCoins() override {
    Say();
    RunManager::Instance()->AddCoins(kGift);
  }
};

/// Its die pays nothing for turns over the limit.
class RefusingGear final : public Gear {
  bool SharesTurnLimitValue(bool charging) override {
    if (charging) Say();
    return false;
  }
};

/// Charges for each of five throws, even coins that the run does not have.
class CoinCostGear final : public CountingGear {
 public:
  CoinCostGear() : CountingGear(5) {}

 private:
  static constexpr int kToll = 2;

  bool AcceptsRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction>) override {
    Say();
    RunManager::Instance()->SpendCoins(kToll, true);
    Wear();
  }
};

/// When its die is the last of the turn, fills the board with common items at a coin each, while the coins last.
class CoinFuelGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll) && roll->isLastThrow; }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    Say();
    owner->QueueEffects(nullptr, None, EncounterBoard()->cells.Count() * Cell::kCapacity, step,
                        {.condition = [] { return RunManager::Instance()->coins > 0; },
                         .placed = [](Ref<EffectAction>) { RunManager::Instance()->SpendCoins(1); }});
    PlayEffectSound();
  }
};

/// Gives a consumable every few throws. The save remembers how many, and each new owner needs one fewer.
class ConsumableQuotaGear final : public CountingGear {
 public:
  ConsumableQuotaGear() : CountingGear(0) {}

 private:
  static constexpr int kTopQuota = 7;
  static constexpr int kFloorQuota = 3;

  void OnAttached(bool silent) override {
    const Ref<GearInventory> inventory = GearInventory::Instance();
    const int stored = TryParseInt(inventory->GetStoredValue(definition)).value_or(0);
    limit = stored == 0 ? kTopQuota : std::clamp(stored, kFloorQuota, kTopQuota);
    if (silent) return;
    limit = std::max(limit - 1, kFloorQuota);
    inventory->SetStoredValue(definition, std::to_string(limit));
  }
  bool MatchesRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction>) override {
    if (++count < limit) return SayWithValues(count, limit, gear_line::kProgress);
    count = 0;
    Say();
    ConsumableInventory::Instance()->AddRandom();
    PlayEffectSound();
  }
};

/// Brings a gift to every fight; its die sits out the first turn for it.
class ConsumableGiftGear final : public Gear {
  void OnEncounterEntered(Ref<EncounterRecord> record) override {
    if (!record) return;
    if (record->savedTurn == 1 && owner->actor) EncounterLineup()->ExhaustDie(owner->actor);
    Say();
    ConsumableInventory::Instance()->AddById(item_keys::kGiftConsumable);
  }
};

}  // namespace

void AddCoinGear(GearKindTable& table) {
  table.Add<OpeningThrowStatusGear>("OpeningThrowStatus");
  table.Add<IdleCoinGear>("IdleCoin");
  table.Add<CommandCoinGear>("CommandCoin");
  table.Add<RowCoinGear>("RowCoin");
  table.Add<CoinBankGear>("CoinBank");
  table.Add<CoinGiftGear>("CoinGift");
  table.Add<RefusingGear>("Refusing");
  table.Add<CoinCostGear>("CoinCost");
  table.Add<CoinFuelGear>("CoinFuel");
  table.Add<ConsumableGiftGear>("ConsumableGift");
  table.Add<ConsumableQuotaGear>(item_keys::kHeirloomGear);
}

}  // namespace pebblor
