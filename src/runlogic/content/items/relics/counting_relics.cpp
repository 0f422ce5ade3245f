#include "runlogic/actions/flow_actions.h"
#include "runlogic/content/items/relics/relic_families.h"
#include "runlogic/content/items/relics/standard_relic.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/item_keys.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_record.h"

namespace pebblor {
namespace {

constexpr std::string_view kCounterKey = "counter";

/// A relic that counts up to `kLimit`, over any number of fights and saves, and then starts again.
template <class Trigger, int kLimit>
class CountingRelic : public ReactingRelic<Trigger> {
 public:
  std::string StatusText() override { return CounterText(count, kLimit); }
  void OnInventoryChanged() override { this->ShowState(true, count == kLimit - 1); }

  Ref<SaveRecord> ToSaveRecord() override {
    const Ref<SaveRecord> record = Relic::ToSaveRecord();
    record->entries.Add(kCounterKey, count);
    return record;
  }
  void ReadSave(Ref<SaveRecord> record) override {
    if (const Json* saved = record->entries.Find(kCounterKey)) count = saved->AsInt();
  }

 protected:
  static constexpr int kCountLimit = kLimit;

  /// Counts one, and tells whether that reached the limit.
  bool Advance() {
    ++count;
    this->SetArmed(count == kLimit - 1);
    if (count < kLimit) return false;
    count = 0;
    return true;
  }
  void Answer(Ref<Trigger> trigger, Ref<GameAction> step) override {
    if (Advance()) {
      this->Fire();
      PayOut(trigger, step);
    }
    this->RaiseTriggered();
  }
  virtual void PayOut(Ref<Trigger> trigger, Ref<GameAction> step) {}

  int count = 0;
};

template <int kLimit>
class ThrowCountingRelic : public CountingRelic<RollAction, kLimit> {
  bool Wants(Ref<RollAction> roll) override { return StandardRelic::IsLiveThrow(roll); }
};

/// Every third throw drops a common item.
class ThirdThrowEffectRelic final : public ThrowCountingRelic<3> {
  void PayOut(Ref<RollAction> roll, Ref<GameAction> step) override {
    roll->sourceDie->QueueEffects(roll->targetCell, None, 1, step);
  }
};

/// Every fourth throw rolls once more.
class FourthThrowRerollRelic final : public ThrowCountingRelic<4> {
  void PayOut(Ref<RollAction> roll, Ref<GameAction>) override { roll->sourceDie->QueueRoll(roll->parent); }
};

/// Every tenth throw drops one of each common kind.
class TenthThrowTripleEffectRelic final : public ThrowCountingRelic<10> {
  void PayOut(Ref<RollAction> roll, Ref<GameAction> step) override {
    for (StatusKind kind : kCommonKinds) roll->sourceDie->QueueEffects(roll->targetCell, kind, 1, step);
  }
};

/// Every eighth throw that lands on a sealed face unseals the party.
class SealedThrowUnsealRelic final : public ThrowCountingRelic<8> {
  void Answer(Ref<RollAction> roll, Ref<GameAction> step) override {
    if (roll->sourceDie->IsCurrentFaceSealed()) CountingRelic::Answer(roll, step);
  }
  void PayOut(Ref<RollAction>, Ref<GameAction>) override { DiceInventory::Instance()->UnsealAllFaces(); }
};

/// Every tenth throw of an Amber die pays coins.
class ClassFourCoinRelic final : public CountingRelic<RollGroupAction, 10> {
  static constexpr int kCoins = 8;

  bool Wants(Ref<RollGroupAction> group) override { return IsLiveThrow(group) && group->die->kind == DieClass::Amber; }
  void Notice(Ref<RollGroupAction> group) override { QueueAnswer(group, nullptr); }
  void PayOut(Ref<RollGroupAction>, Ref<GameAction>) override { RunManager::Instance()->AddCoins(kCoins); }
};

/// Every tenth Spark gives a consumable.
class TenthKindFourEffectRelic final : public CountingRelic<EffectAction, 10> {
  bool Wants(Ref<EffectAction> effect) override {
    return !effect->Cancelled() && effect->HasPlacedItem() && effect->kind == Spark;
  }
  void PayOut(Ref<EffectAction>, Ref<GameAction>) override { ConsumableInventory::Instance()->AddRandom(); }
};

/// Every fiftieth item that is thrown, whether it lands or not, gives meta points.
class FiftyEffectsMetaRelic final : public CountingRelic<EffectAction, 50> {
  static constexpr int kMetaPoints = 50;

  bool Wants(Ref<EffectAction>) override { return true; }
  void Notice(Ref<EffectAction> effect) override {
    if (Advance()) QueueEffect({this, &FiftyEffectsMetaRelic::Reward}, effect);
    RaiseTriggered();
  }
  void Reward(Ref<RelicEffectAction>) {
    Fire();
    GiveMetaPoints(kMetaPoints);
  }
};

/// Scatters one of each common kind in the second turn, but crumbles at the sixth roll of any die but the companion.
class FragileTurnTwoBoardRelic final : public CountingRelic<GameAction, 6> {
  static constexpr int kTurn = 2;

  void OnInventoryChanged() override {}
  void OnDefinitionEffectsApplied(Ref<EncounterRecord>) override {
    if (CurrentTurn() == kTurn) QueueAct();
  }
  bool Wants(Ref<GameAction> action) override {
    if (action.Is<TurnAction>()) return CurrentTurn() == kTurn;
    const Ref<RollAction> roll = action.As<RollAction>();
    return roll && !roll->Cancelled() && roll->sourceDie->Key() != die_names::kCompanion;
  }
  void Notice(Ref<GameAction> action) override {
    if (action.Is<TurnAction>()) return QueueAct();
    QueueEffect({this, &FragileTurnTwoBoardRelic::Wear}, nullptr);
  }
  void Act(Ref<GameAction> step) override {
    Fire();
    for (StatusKind kind : kCommonKinds) Scatter(kind, 1, step);
  }
  void Wear(Ref<RelicEffectAction>) {
    ++count;
    Fire();
    if (count >= kCountLimit) RelicInventory::Instance()->RemoveById(definition->key);
    RaiseTriggered();
  }
};

}  // namespace

void AddCountingRelics(RelicKindTable& table) {
  table.Add<ThirdThrowEffectRelic>("ThirdThrowEffect");
  table.Add<FourthThrowRerollRelic>("FourthThrowReroll");
  table.Add<TenthThrowTripleEffectRelic>("TenthThrowTripleEffect");
  table.Add<SealedThrowUnsealRelic>("SealedThrowUnseal");
  table.Add<ClassFourCoinRelic>("ClassFourCoin");
  table.Add<TenthKindFourEffectRelic>("TenthKindFourEffect");
  table.Add<FiftyEffectsMetaRelic>("FiftyEffectsMeta");
  table.Add<FragileTurnTwoBoardRelic>("FragileTurnTwoBoard");
}

}  // namespace pebblor
