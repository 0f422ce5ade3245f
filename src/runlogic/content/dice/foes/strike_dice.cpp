#include "runlogic/content/dice/foes/strike_dice.h"

#include "engine/animation/tweens.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/data/config/actor_animation_config.h"
#include "runlogic/presentation/audio/sound_names.h"

namespace pebblor {
namespace {

constexpr std::string_view kReactionLine = "React";
constexpr std::string_view kReleaseLine = "Release";
constexpr std::string_view kCountdownSpeech = "Speech_Countdown";
constexpr std::string_view kStartledSpeech = "Speech_Startled";
constexpr std::string_view kScaredOffSpeech = "Speech_DieKind024_Line_ScaredOff";
constexpr std::string_view kThrowsLabel = "DieThrowsSeen";

void PlaySideEffect(Ref<ParticleSystem> effect, Ref<DieActor> body, Side side) {
  if (!effect) return;
  ReplayAt(effect, side == Side::None ? effect->GetTransform() : body->GetAnchor(static_cast<AnchorType>(side)));
  PlayDieSound(sounds::kStrike);
}

/// Has the die play a motion toward a side, with its effect going off `effectTime` seconds into it.
void QueueStrikeMotion(Ref<Die> die, ActorMotion motion, Side side, Ref<ParticleSystem> effect, float effectTime,
                       Ref<GameAction> parent) {
  constexpr float kPauseAfter = 0.5f;
  if (!die->cell) return;
  const Ref<DieSignalAction> signal = New<DieSignalAction>();
  signal->sequence = die->actor->BuildActionTween(motion, {.side = side, .targetCell = die->cell->facingCell});
  signal->sequence->InsertCallback(effectTime, {die, [=] { PlaySideEffect(effect, die->actor, side); }});
  signal->delayAfter = kPauseAfter;
  die->QueueSignal(signal, parent);
}

/// Rolls and scurries off with a squeak whenever a die of the party rolls next to it.
class DieKind016 final : public StubbornDie {
  static constexpr std::string_view kScurrySpeech = "Speech_Scurry";

  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsPartyRollBeside(roll) && HoldsItsCell(); }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    QueueRoll(step);
    QueueStep(step, [this](Ref<GameAction> escape) { Scurry(escape); });
  }

  void Scurry(Ref<GameAction> step) {
    if (!cell || cell->AllGroupCellsOccupied()) return;
    SayLine(this, kScurrySpeech);
    HopToEmptyNeighbour(this, kHopSeconds, step);
  }
};

/// Rolls and hops off in silence whenever a die of the party rolls next to it.
class DieKind017 final : public StubbornDie {
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsPartyRollBeside(roll) && HoldsItsCell(); }
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override { RerollAndLaunch(step); }
};

/// Leaves the board when a die of the party is thrown next to it.
class FleeingDie : public FoeDie<StrikeDie> {
  static constexpr std::string_view kStrikeLine = "Strike";

  bool CanPostReactToRoll(Ref<RollAction> roll) override { return roll->isThrow && IsPartyRollBeside(roll); }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    // Its own line already says why it goes.
    if (!Say(kStrikeLine)) return Act(step);
    LeaveSilently(step);
  }
};

/// Two foes that flee from a throw, and differ only by their faces.
class DieKind018 final : public FleeingDie {};
class DieKind020 final : public FleeingDie {};

/// Rolls whenever a die of the party rolls next to it.
class DieKind019 final : public FoeDie<StrikeDie> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsPartyRollBeside(roll) && HoldsItsCell(); }
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override { QueueRoll(step); }
};

}  // namespace

void DieKind014::AnswerRoll(Ref<GameAction> step, Ref<RollAction>) {
  Say(kReactionLine);
  RerollAndLaunch(step);
}

List<int> DieKind015::GetAllowedFaces(Ref<RollRecord> record) {
  return std::exchange(firstRollDone, true) ? Die::GetAllowedFaces(record) : FacesWithout(*this, die_faces::kRetreat);
}

void DieKind015::AfterRoll(Ref<RollAction> roll) {
  Say();
  QueueRoll(roll);
}

void DieKind021::OnActorSpawned() { effect = SpawnParticles(die_effects::kBeam, GetTransform()); }

std::string DieKind021::ExtraDescription() { return CounterText(UiTextOf(kThrowsLabel), hitCount, kThrowsToRelease); }

void DieKind021::AnswerRoll(Ref<GameAction> step, Ref<RollAction>) {
  ++hitCount;
  SayCounterLine(this, kCountdownSpeech, hitCount, kThrowsToRelease);
  if (hitCount < kThrowsToRelease) return;
  hitCount = 0;
  QueueWindUp(step);
  QueueRoll(step);
}

void DieKind021::QueueWindUp(Ref<GameAction> parent) {
  QueueMotion(this, ActorMotion::Hop, parent, {.delayBefore = 1, .onStart = Saying(this, kReleaseLine)});
}

void DieKind021::QueueSideStrike(Ref<GameAction> parent, Ref<Cell>, Side side) {
  QueueStrikeMotion(this, ActorMotion::Recoil, side, effect, 0, parent);
}

void DieKind024::OnActorSpawned() { effect = SpawnParticles(die_effects::kSnap, GetTransform()); }

void DieKind024::AnswerRoll(Ref<GameAction> step, Ref<RollAction>) {
  SayCounterLine(this, kStartledSpeech, ++rollCount, kThrowsToLeave);
  if (rollCount < kThrowsToLeave) return RerollAndLaunch(step);
  QueueRoll(step);
  QueueWindUp(step);
  // Its count alone did not say that this time it goes for good.
  LeaveSaying(step, kScaredOffSpeech);
}

void DieKind024::QueueWindUp(Ref<GameAction> parent) {
  QueueMotion(this, ActorMotion::SpinHop, parent, {.delayBefore = 0.5f});
}

void DieKind024::QueueSideStrike(Ref<GameAction> parent, Ref<Cell>, Side side) {
  QueueStrikeMotion(this, ActorMotion::Shake, side, effect, actor->GetAnimationConfig()->shakeDuration / 2, parent);
}

void AddStrikeDice(DieTable& table) {
  table.Add<DieKind014>("DieKind014");
  table.Add<DieKind015>("DieKind015");
  table.Add<DieKind016>("DieKind016");
  table.Add<DieKind017>("DieKind017");
  table.Add<DieKind018>("DieKind018");
  table.Add<DieKind019>("DieKind019");
  table.Add<DieKind020>("DieKind020");
  table.Add<DieKind021>("DieKind021");
  table.Add<DieKind024>("DieKind024");
}

}  // namespace pebblor
