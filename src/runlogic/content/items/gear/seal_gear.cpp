#include "runlogic/actions/flow_actions.h"
#include "runlogic/board/board.h"
#include "runlogic/content/items/gear/gear_families.h"
#include "runlogic/content/items/gear/standard_gear.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/progress/unlock_keys.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {
namespace {

/// Stops one seal, and breaks.
class SingleRowShieldGear final : public StandardGear {
  bool AcceptsDieRow(Ref<DieRowAction> seal) override { return seal->targetDie == owner; }
  void BeforeSeal(Ref<DieRowAction> seal) override {
    seal->SetCancelled(true);
    Say();
    Break();
  }
};

/// Stops three seals. A knock-out of its die counts as one.
class TripleRowShieldGear final : public CountingGear {
 public:
  TripleRowShieldGear() : CountingGear(3) {}

 private:
  bool AcceptsDieRow(Ref<DieRowAction> seal) override { return seal->targetDie == owner; }
  void BeforeSeal(Ref<DieRowAction> seal) override {
    seal->SetCancelled(true);
    TakeHit();
  }
  void OnKnockedOut() override { TakeHit(); }
  void TakeHit() {
    CountAloud();
    BreakIfWornOut();
  }
};

/// Pays off every seal, even with coins that the run does not have.
class RowGuardGear final : public StandardGear {
  static constexpr int kCost = 1;

  bool AcceptsDieRow(Ref<DieRowAction> seal) override { return seal->targetDie == owner; }
  void BeforeSeal(Ref<DieRowAction> seal) override {
    seal->SetCancelled(true);
    AnnounceWard();
    RunManager::Instance()->SpendCoins(kCost);
  }
  void OnAsked(Ref<GameAction> action) override { Intercept(action); }
};

/// Stops every seal on a planet in blossom.
class RowCancelGear final : public StandardGear {
  bool AcceptsDieRow(Ref<DieRowAction> seal) override {
    return seal->targetDie == owner && RunManager::Instance()->HasPlaceProgress(UnlockTable::Get(unlock_key::kBlossom));
  }
  void BeforeSeal(Ref<DieRowAction> seal) override {
    seal->SetCancelled(true);
    AnnounceWard();
  }
};

/// Seals one face of its die when it is put on, and from then on stops every seal on every die.
class RowBlockGear final : public StandardGear {
  void OnAttached(bool silent) override {
    if (!silent) owner->QueueDieCommand(nullptr, {.count = 1, .tag = definition->key});
  }
  bool AcceptsDieRow(Ref<DieRowAction> seal) override { return !seal->HasTag(definition->key); }
  void BeforeSeal(Ref<DieRowAction> seal) override { seal->SetCancelled(true); }
};

/// A sealed face fires all the same when its die is the first or the last of the turn.
class SealPierceGear final : public StandardGear {
  bool AcceptsPreRoll(Ref<RollAction> roll) override {
    return IsPlacedThrow(roll) && (roll->isFirstThrow || roll->isLastThrow);
  }
  void BeforeRoll(Ref<RollAction> roll) override {
    if (owner->HasSealedFaces()) Say();
    roll->ignoreSeal = true;
  }
};

/// Drops a common item when its die rolls a sealed face.
class SealedFaceEffectGear final : public StandardGear {
  bool MatchesRoll(Ref<RollAction> roll) override { return IsOwn(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    if (owner->IsCurrentFaceSealed()) Deliver(owner->cell, {None}, step);
  }
};

/// Answers a sealed face with one of each common kind, and unseals its die.
class SealedRollBurstGear final : public StandardGear {
  static constexpr float kPause = 1.0f;

  bool AcceptsRoll(Ref<RollAction> roll) override { return IsOwn(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    if (!owner->IsCurrentFaceSealed()) return;
    const Ref<DieSignalAction> hop = owner->actor->QueueAnimatedSignal(ActorMotion::Hop, step);
    hop->onFinish = {this, [this] { Say(gear_line::kPayout); }};
    hop->delayAfter = kPause;
    hop->finishesAfterPause = true;
    Deliver(owner->cell, {Ember, Dew, Moss}, step);
    owner->UnsealAllFaces();
  }
};

/// At a throw, scatters a common item for each of the run's dice that has a seal.
class SealCountEffectGear final : public StandardGear {
  static int SealedDice() { return DiceInventory::Instance()->CountRosterWithSealedFaces(); }

  bool AcceptsRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll) && SealedDice() > 0; }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    Deliver(nullptr, List<StatusKind>::Filled(SealedDice(), None), step);
  }
};

/// When its die is sealed, throws a Moss at every cell and breaks.
class BoardBurstGear final : public StandardGear {
  bool MatchesOther(Ref<GameAction> action) override { return SealedOwner(action); }
  void Defer(Ref<GameAction> cause) override {
    StandardGear::Defer(cause);
    owner->QueueGearEffect(this, {this, &BoardBurstGear::Wither}, cause, {.payload = cause});
  }
  void OnOther(Ref<GameAction>, Ref<GameAction> step) override {
    Say();
    for (Ref<Cell> cell : EncounterBoard()->cells) Drop(cell, Moss, step);
    PlayEffectSound();
  }
  void Wither(Ref<GearEffectAction>) {
    Break();
    PlayReleaseSound();
  }
};

/// Unseals the whole party, and breaks, when a seal leaves five of its dice with sealed faces.
class SealBreakerGear final : public StandardGear {
  static constexpr int kThreshold = 5;

  bool MatchesOther(Ref<GameAction> action) override { return IsCompletedSeal(action); }
  void OnOther(Ref<GameAction>, Ref<GameAction>) override {
    const Ref<DiceInventory> dice = DiceInventory::Instance();
    if (dice->party.CountIf([](Ref<Die> die) { return die->HasSealedFaces(); }) < kThreshold) return;
    Say();
    dice->UnsealAllFaces();
    PlayReleaseSound();
    Break();
  }
  void OnAsked(Ref<GameAction> action) override {
    if (IsCompletedSeal(action)) Defer(action);
  }
};

/// Seals the face of every throw, and breaks after three turns.
class TurnLimitedCommandGear final : public CountingGear {
 public:
  TurnLimitedCommandGear() : CountingGear(3) {}

 private:
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll); }
  void OnRoll(Ref<RollAction> roll, Ref<GameAction>) override {
    Say();
    owner->QueueDieCommand(roll);
  }

  bool MatchesOther(Ref<GameAction> action) override { return action.Is<TurnAction>(); }
  void OnOther(Ref<GameAction>, Ref<GameAction>) override { Wear(); }
};

/// Talks its die out of ever being unsealed.
class TalkativeGear final : public Gear {
  bool PermitsUnseal() override {
    Say();
    return false;
  }
};

}  // namespace

void AddSealGear(GearKindTable& table) {
  table.Add<SingleRowShieldGear>("SingleRowShield");
  table.Add<TripleRowShieldGear>("TripleRowShield");
  table.Add<RowGuardGear>("RowGuard");
  table.Add<RowCancelGear>("RowCancel");
  table.Add<RowBlockGear>("RowBlock");
  table.Add<SealPierceGear>("SealPierce");
  table.Add<SealedFaceEffectGear>("SealedFaceEffect");
  table.Add<SealedRollBurstGear>("SealedRollBurst");
  table.Add<SealCountEffectGear>("SealCountEffect");
  table.Add<BoardBurstGear>("BoardBurst");
  table.Add<SealBreakerGear>("SealBreaker");
  table.Add<TurnLimitedCommandGear>("TurnLimitedCommand");
  table.Add<TalkativeGear>("Talkative");
}

}  // namespace pebblor
