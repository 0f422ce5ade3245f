#include "engine/graphics/particle_system.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "runlogic/actions/flow_actions.h"
#include "runlogic/content/items/gear/gear_families.h"
#include "runlogic/content/items/gear/standard_gear.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/statuses/status_effect_factory.h"
#include "runlogic/rules/statuses/status_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_status_list.h"
#include "runlogic/save/save_record.h"

namespace pebblor {
namespace {

/// Its die rolls once more at every throw, but three of its faces are sealed when it is put on.
class ExtraThrowGear final : public StandardGear {
  static constexpr int kSealedFaces = 3;

  void OnAttached(bool silent) override {
    if (!silent) owner->QueueDieCommand(nullptr, {.count = kSealedFaces});
  }
  bool AcceptsPreRollGroup(Ref<RollGroupAction> group) override { return IsOwn(group); }
  void BeforeRollGroup(Ref<RollGroupAction> group) override {
    Say();
    ++group->extraRolls;
  }
};

/// Its die rolls three more times at a throw, and is then out for the rest of the fight.
class TripleThrowGear final : public RollGroupGear {
  static constexpr int kBonus = 3;

  bool AcceptsRollGroup(Ref<RollGroupAction> group) override { return IsOwn(group); }
  void Defer(Ref<GameAction> cause) override {
    if (!Accepts(cause)) return;
    Say();
    cause.As<RollGroupAction>()->extraRolls += kBonus;
    RollGroupGear::Defer(cause);
  }
  void OnRollGroup(Ref<RollGroupAction> group, Ref<GameAction>) override {
    owner->QueueDieToDieAction(owner->cell, group, {.releaseMode = ReleaseMode::UntilCleared});
  }
};

/// Buys one more roll at every throw, while the coins last.
class PaidRerollGear final : public RollGroupGear {
  static constexpr int kPrice = 2;

  bool AcceptsRollGroup(Ref<RollGroupAction> group) override {
    return IsOwn(group) && RunManager::Instance()->coins >= kPrice;
  }
  void OnRollGroup(Ref<RollGroupAction> group, Ref<GameAction>) override {
    if (!IsPlaced()) return;
    Say();
    RunManager::Instance()->SpendCoins(kPrice);
    owner->QueueRoll(group);
  }
};

/// One more roll at every throw while the run is short of coins.
class LowFundsRerollGear final : public RollGroupGear {
  static constexpr int kMostCoins = 16;

  bool AcceptsRollGroup(Ref<RollGroupAction> group) override {
    return IsOwn(group) && RunManager::Instance()->coins <= kMostCoins;
  }
  void OnRollGroup(Ref<RollGroupAction> group, Ref<GameAction>) override {
    if (!IsPlaced()) return;
    owner->QueueRoll(group);
    AnnounceWard();
  }
};

/// One more roll at every throw from the fourth turn on.
class LateRerollGear final : public RollGroupGear {
  static constexpr int kFirstTurn = 4;

  bool AcceptsRollGroup(Ref<RollGroupAction> group) override { return IsOwn(group) && group->turn >= kFirstTurn; }
  void OnRollGroup(Ref<RollGroupAction> group, Ref<GameAction>) override {
    if (!IsPlaced()) return;
    owner->QueueRoll(group);
    AnnounceWard();
  }
};

/// One more roll at every throw, until its die has to pay for a turn over the limit.
class FragileRerollGear final : public RollGroupGear {
  bool AcceptsRollGroup(Ref<RollGroupAction> group) override { return IsOwn(group); }
  void OnRollGroup(Ref<RollGroupAction> group, Ref<GameAction>) override {
    if (!IsPlaced()) return;
    Say();
    owner->QueueRoll(group);
  }
  void OnTurnLimitCharged(int share) override {
    if (share <= 0) return;
    Break();
    PlayReleaseSound();
  }
};

/// One more roll at the throw after a turn that its die sat out.
class IdleChargeGear final : public RollGroupGear {
  bool AcceptsRollGroup(Ref<RollGroupAction> group) override { return IsOwn(group); }
  void OnRollGroup(Ref<RollGroupAction> group, Ref<GameAction>) override {
    if (!IsPlaced()) return;
    thrown = true;
    if (!armed) return;
    Say();
    owner->QueueRoll(group);
    armed = false;
  }
  void OnTurnClosing() override {
    armed = !thrown;
    thrown = false;
  }
  void OnFaceOverridesCleared() override { armed = false; }
  bool HasOwnTrait() override { return armed; }

  bool armed = false;
  bool thrown = false;
};

/// Banks a roll for every won fight in which it gave none. Every throw gets all the banked rolls, and uses none up.
class BankedRollsGear final : public RollGroupGear {
  bool AcceptsRollGroup(Ref<RollGroupAction> group) override { return IsOwn(group) && IsPlaced(); }
  void OnRollGroup(Ref<RollGroupAction> group, Ref<GameAction>) override {
    if (bank == 0) return;
    SayWithValue(bank, gear_line::kPayout);
    for (int i = 0; i < bank; ++i) owner->QueueRoll(group);
    fired = true;
    PlayWardSound();
  }
  void OnEncounterFinished(Ref<EncounterDefinition>, Ref<Object> result, int) override {
    if (!result) return;
    if (!fired) SayWithValue(++bank, gear_line::kProgress);
    fired = false;
  }
  void OnFaceOverridesCleared() override { fired = false; }

  std::string StatusText() override { return Status(std::to_string(bank)); }
  void WriteSave(Ref<SaveRecord> record) override { WriteCount(record, bank); }
  void ReadSave(Ref<SaveRecord> record) override { ReadCount(record, bank); }

  int bank = 0;
  bool fired = false;
};

/// Its die rolls again when it is thrown onto a bare cell, and is sealed when the cell has items.
class ItemOrRerollGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll); }
  void Defer(Ref<GameAction> cause) override {
    landedOnItems = owner->cell->CountItems(true) > 0;
    StandardGear::Defer(cause);
  }
  void OnRoll(Ref<RollAction> roll, Ref<GameAction> step) override {
    Say(landedOnItems ? gear_line::kSetback : gear_line::kPayout);
    if (landedOnItems) {
      owner->QueueDieCommand(step);
    } else {
      owner->QueueRoll(roll->parent);
    }
  }

  bool landedOnItems = false;
};

/// Collects the Sparks that its die is thrown onto, for one more roll each.
class ItemRerollGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll); }
  void OnRoll(Ref<RollAction> roll, Ref<GameAction> step) override {
    Say();
    owner->QueueMultiTargetKind5(owner->cell, Spark, {this, &ItemRerollGear::RollForEach}, step, {.payload = roll});
  }
  void RollForEach(Ref<MultiTargetAction> collect, List<StatusKind> sparks) {
    for (int i = 0; i < sparks.Count(); ++i) owner->QueueRoll(collect->payload.As<RollAction>()->parent);
  }
};

/// As the first or the last of the turn, its die seals the face that it lands on and rolls again.
class FlaggedRerollGear final : public StandardGear {
  bool MatchesRoll(Ref<RollAction> roll) override {
    return IsPlacedThrow(roll) && (roll->isFirstThrow || roll->isLastThrow);
  }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    Say();
    owner->QueueDieCommand(step);
    owner->QueueRoll(step);
  }
};

/// A die that is thrown next to its own rolls once more.
class NeighbourBoostGear final : public StandardGear {
  bool AcceptsPreRoll(Ref<RollAction> roll) override { return roll->isThrow && IsNeighbour(roll->targetCell); }
  void BeforeRoll(Ref<RollAction> roll) override {
    Say();
    ++roll->extraRolls;
  }
};

/// When its die is thrown, the twin rolls too.
class TwinRollGear final : public TwinGear {
 public:
  TwinRollGear() : TwinGear(gear_key::kTwinPartnerKeyA, gear_key::kTwinPartnerKeyB) {}

 private:
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll) && FindPlacedTwin(); }
  void OnRoll(Ref<RollAction> roll, Ref<GameAction>) override {
    const Ref<Die> twin = FindPlacedTwin();
    twin->gear->Say();
    twin->QueueRoll(roll->parent);
  }
};

/// Its die rolls again whenever a challenge is completed.
class SelfRerollGear final : public Gear {
  void OnChallengePlayed(Ref<ChallengeDefinition>) override {
    Say();
    owner->QueueRoll(nullptr);
    RunQueue();
  }
};

/// Its die never leaves its cell, and rolls twice there at every new turn.
class RestlessGear final : public StandardGear {
  static constexpr int kRolls = 2;
  static constexpr float kPause = 1.0f;

  bool MatchesOther(Ref<GameAction> action) override { return action.Is<TurnAction>() && IsPlaced(); }
  void OnOther(Ref<GameAction>, Ref<GameAction> step) override {
    const Ref<DieSignalAction> spin = owner->actor->QueueAnimatedSignal(ActorMotion::SpinHop, step);
    spin->onFinish = {this, [this] { Say(gear_line::kPayout); }};
    spin->delayAfter = kPause;
    spin->finishesAfterPause = true;
    for (int i = 0; i < kRolls; ++i) owner->QueueRoll(step);
  }

  bool LeavesCellOnReturn() override { return owner->actor->stateFlags.IsHidden() || !IsPlaced() || Refuse(); }
  bool PermitsAction(Ref<GameAction>) override { return Refuse(); }
  bool HasOwnTrait() override { return IsPlaced(); }
  bool Refuse() {
    Say();
    return false;
  }
};

/// At a throw its die hops and cheers, and the next die to be thrown rolls once more.
class ThrowStatusGear final : public StandardGear {
  static constexpr float kHopDelay = 1.0f;
  static constexpr float kLowestPitch = 0.9f;

  void OnAttached(bool) override {
    const Ref<Prefab> prefab = AssetLibrary::Instance()->GetEffectPrefab(gear_prefab::kCheerBurst);
    burst = Instantiate<ParticleSystem>(prefab, GetTransform());
    burst->Stop();
  }
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    const auto hop = New<DieSignalAction>();
    hop->die = owner;
    hop->sequence = owner->actor->BuildActionTween(ActorMotion::Hop);
    hop->delayBefore = kHopDelay;
    hop->onStart = {this, &ThrowStatusGear::Cheer};
    hop->onFinish = {this, [this] { Say(); }};
    owner->QueueSignal(hop, step);
  }
  void Cheer() {
    if (owner) {
      burst->GetTransform()->SetPosition(owner->actor->effectPointA->Position());
      burst->Play();
      const Ref<AudioClip> clip = AssetLibrary::Instance()->GetRandomSound(sounds::kBurst);
      const float pitch = Random::Range(kLowestPitch, 1.0f);
      AudioManager::Instance()->PlaySound(AudioChannel::Effects, clip, 1.0f, pitch, SoundPriority::High);
    }
    RunStatusList::Instance()->Add(StatusEffectFactory::CreateWithRow(StatusKey::kExtraRoll));
  }

  Ref<ParticleSystem> burst;
};

}  // namespace

void AddRerollingGear(GearKindTable& table) {
  table.Add<ExtraThrowGear>("ExtraThrow");
  table.Add<TripleThrowGear>("TripleThrow");
  table.Add<PaidRerollGear>("PaidReroll");
  table.Add<LowFundsRerollGear>("LowFundsReroll");
  table.Add<LateRerollGear>("LateReroll");
  table.Add<FragileRerollGear>("FragileReroll");
  table.Add<IdleChargeGear>("IdleCharge");
  table.Add<BankedRollsGear>("BankedRolls");
  table.Add<ItemOrRerollGear>("ItemOrReroll");
  table.Add<ItemRerollGear>("ItemReroll");
  table.Add<FlaggedRerollGear>("FlaggedReroll");
  table.Add<NeighbourBoostGear>("NeighbourBoost");
  table.Add<SelfRerollGear>("SelfReroll");
  table.Add<RestlessGear>("Restless");
  table.Add<ThrowStatusGear>("ThrowStatus");
  table.Add<TwinRollGear>(gear_key::kTwinPartnerKeyA);
  table.Add<TwinRollGear>(gear_key::kTwinPartnerKeyB);
}

}  // namespace pebblor
