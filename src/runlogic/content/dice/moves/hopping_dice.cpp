#include "runlogic/content/dice/moves/hopping_dice.h"

#include "engine/animation/tweens.h"
#include "engine/core/korean_particles.h"
#include "engine/core/text.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/run/inventories/dice_inventory.h"

namespace pebblor {
namespace {

constexpr std::string_view kPinLine = "Pin";

/// Speaks and rolls at every throw, and then hops to an empty neighbour.
template <class Base>
class WanderingDie : public RestlessDie<Base> {
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    this->Say();
    this->QueueRoll(step);
    this->QueueStep(step, [this](Ref<GameAction> hop) { HopToEmptyNeighbour(this, this->kHopSeconds, hop); });
  }
};

/// A wanderer that can neither be sealed nor sent off with the dice.
class DieKind079 final : public WanderingDie<DieCategory1> {
  bool LeavesCellOnReturn() override { return false; }
  bool IsAvailable() override { return false; }
};

/// A wanderer whose description names those of the party who have won at the quota's finale before.
class DieKind082 final : public WanderingDie<Die> {
  static constexpr std::string_view kNameToken = "{names}";
  static constexpr std::string_view kNobodyText = "DieNobody";

  std::string FormatDescription(const std::string& text) override {
    const List<Ref<Die>> veterans = DiceInventory::Instance()->DiceOfLastWinAtPlaceKind(AssetKind::SceneA);
    const std::string plain = Replace(Replace(text, "<i>", ""), "</i>", "");
    return FillToken(plain, kNameToken, veterans.IsEmpty() ? UiTextOf(kNobodyText) : JoinTitles(veterans));
  }
};

/// When a die is thrown to its left or right, it leaps away to the other side and rolls there; at level 2 twice.
class DieKind087 final : public ReactingDie<DieCategory1> {
  static constexpr float kDodgeSeconds = 0.2f;
  static constexpr std::string_view kDodgeLine = "Dodge";

  bool CanPostReactToRoll(Ref<RollAction> roll) override { return roll->isThrow && HoldsItsCell(); }

  void AfterRoll(Ref<RollAction> roll) override {
    const Side from = roll->targetCell ? cell->GetSideOf(roll->targetCell) : Side::None;
    if (from != Side::Left && from != Side::Right) return;
    const Ref<Cell> refuge = cell->GetNeighbour(Opposite(from));
    if (!refuge) return;
    Say(level == 2 ? kDodgeLine : std::string_view());
    actor->QueueProjectile(
        refuge, kDodgeSeconds, roll,
        {.onArrived = {this, &DieKind087::OnDodged}, .path = PathBetween(ProjectilePathType::Hop, cell, refuge)});
  }

  void OnDodged(Ref<GameAction> move, Ref<Cell>, Ref<Cell>, Ref<DieActor>, Ref<GameAction>) {
    QueueRoll(move);
    if (level == 2) QueueRoll(move);
  }
};

/// Rolls again when the leftmost die of the lineup is thrown, and hops to an empty neighbour when the rightmost is; at
/// level 1 it rolls there too.
class DieKind119 final : public ReactingDie<DieCategory4> {
  static constexpr float kHopSeconds = 0.3f;
  static constexpr float kPauseBeforeFlash = 1;

  void OnActorSpawned() override { jumpEffect = SpawnParticles(die_effects::kLeapFlash, CachedTransform()); }

  bool CanPostReactToRoll(Ref<RollAction> roll) override {
    return cell && IsOthersThrow(roll) && (roll->isLeftmost || roll->isRightmost);
  }

  void AfterRoll(Ref<RollAction> roll) override {
    if (roll->isLeftmost) QueueStep(roll, [this](Ref<GameAction> step) { QueueRoll(step); });
    if (roll->isRightmost) QueueStep(roll, [this](Ref<GameAction> step) { Hop(step); });
  }

  void Hop(Ref<GameAction> step) {
    HopToEmptyNeighbour(this, kHopSeconds, step, {.onArrived = level == 1 ? &RollOnArrival : ProjectileCallback()});
  }

  void OnTurnStarted() override {
    if (cell) QueueMotionThenSay(this, ActorMotion::Shake, nullptr);
  }

  void AfterAbilityEffect(Ref<AbilityEffectAction> action) override {
    if (!actor) return;
    const Ref<DieSignalAction> signal = actor->QueueAnimatedSignal(ActorMotion::Hop, action);
    signal->sequence->OnComplete({this, &DieKind119::Flash});
    signal->delayBefore = kPauseBeforeFlash;
  }

  void OnActionSignal(Ref<GameAction> action) override {
    if (actor) actor->QueueAnimatedSignal(ActorMotion::Shake, action);
  }

  void Flash() {
    if (!actor) return;
    ReplayUprightAt(jumpEffect, actor->effectPointA);
    const Ref<AudioClip> clip = AssetLibrary::Instance()->GetRandomSound(sounds::kSpark);
    AudioManager::Instance()->PlaySound(AudioChannel::Effects, clip, 1, 1, SoundPriority::Low);
  }

  Ref<ParticleSystem> jumpEffect;
};

/// Speaks and rolls at every throw, and hops to an empty neighbour once all else has happened.
class DieKind137 final : public RestlessDie<DieCategory1> {
  void AfterRoll(Ref<RollAction> roll) override {
    Say();
    QueueRoll(roll);
    HopToEmptyNeighbour(this, kHopSeconds, nullptr);
  }
};

}  // namespace

void DieKind083::AnswerRoll(Ref<GameAction> step, Ref<RollAction>) {
  Say();
  QueueStep(step, [this](Ref<GameAction> charge) { Charge(charge); });
}

void DieKind083::Charge(Ref<GameAction> step) {
  const auto rollAgain = [this](Ref<GameAction> move, Ref<Cell>, Ref<Cell>, Ref<DieActor>) { QueueRoll(move); };
  if (const Ref<Cell> target = FacedCell()) {
    actor->QueueProjectile(target, kHopSeconds, step, {.onBlocked = {this, rollAgain}, .side = direction});
  }
}

void DieKind083::OnNextTurn(int turn) {
  Die::OnNextTurn(turn);
  const Ref<Cell> faced = FacedCell();
  const Ref<Die> pinned = faced ? faced->OccupantDie() : nullptr;
  if (!pinned || !pinned->IsActiveKind()) return;
  Say(kPinLine);
  pinned->flags.removed = true;
}

void AddHoppingDice(DieTable& table) {
  table.Add<DieKind079>("DieKind079");
  table.Add<DieKind082>("DieKind082");
  table.Add<DieKind083>("DieKind083");
  table.Add<DieKind087>("DieKind087");
  table.Add<DieKind119>("DieKind119");
  table.Add<DieKind137>("DieKind137");
}

}  // namespace pebblor
