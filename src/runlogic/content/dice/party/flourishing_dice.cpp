/*
 * Plays the particle effects of four dice at the right moment of a queued action. Each effect is
 * spawned with the actor and then replayed. The `Queue` methods only attach a motion, cue or
 * signal to the parent, and its callback plays the effect when the queue gets there.
 */
#include "runlogic/content/dice/party/flourishing_dice.h"

#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"

namespace pebblor {

void DieKind029::OnActorSpawned() { effect = SpawnParticles(die_effects::kFlare, GetTransform()); }

void DieKind029::QueueFlash(Ref<GameAction> parent) {
  // The flash starts with the shake, whereas the burst of `DieKind039` waits for its hop to
  // finish.
  QueueMotion(this, ActorMotion::Shake, parent, {.onStart = {this, &DieKind029::PlayFlash}, .delayAfter = 0.2f});
}

void DieKind029::PlayFlash() { ReplayUprightAt(effect, actor->defaultAnchor); }

void DieKind039::OnActorSpawned() { effect = SpawnParticles(die_effects::kBurst, GetTransform()); }

void DieKind039::QueueBurst(Ref<GameAction> parent) {
  QueueMotion(this, ActorMotion::Hop, parent, {.onFinish = {this, &DieKind039::PlayBurst}});
}

void DieKind039::PlayBurst() {
  constexpr float kVolume = 0.8f;
  ReplayUprightAt(effect, actor->effectPointB);
  PlayEffect(die_effects::kBurst, kVolume);
}

void DieKind052::OnActorSpawned() { effect = SpawnParticles(die_effects::kGlitter, GetTransform()); }

void DieKind052::QueueFlourish(Ref<GameAction> parent) {
  constexpr float kPauseAfter = 0.3f;
  QueueCue(this, {this, &DieKind052::Glitter}, parent, kPauseAfter);
}

void DieKind052::Glitter() {
  ReplayAt(effect, actor->defaultAnchor);
  PlayDieSound(sounds::kSpark, Random::Range(0.9f, 1.1f));
}

void DieKind060::OnActorSpawned() { effect = SpawnParticles(die_effects::kDab, actor->effectPointA); }

bool DieKind060::CanPreReactToRollGroup(Ref<RollGroupAction> group) {
  return IsOwnGroup(group) && group->isLastThrow && level == 0;
}

Cells DieKind060::GetAimCells(Ref<Cell> target) {
  if (!target) return {};
  return level == 1 ? Cells{target->facingCell} : target->groupCells;
}

void DieKind060::QueueSequence(Ref<GameAction> parent, const Cells& cells) {
  // Without this, an empty list would still cost the closing pause of `Sweep`.
  if (cells.IsEmpty()) return;
  const Ref<SignalTargets> targets = New<SignalTargets>();
  targets->cells = cells;
  const Ref<DieSignalAction> signal = New<DieSignalAction>();
  // The queued signal hands this object to `Sweep` as its second argument.
  signal->routineArgument = targets;
  QueueSignal(signal, parent, {this, &DieKind060::Sweep});
}

// Each cell takes 0.05 seconds and the end 0.2 more, so four cells last about 0.4 seconds. A cell
// that lies on no side shows no dab but still takes its time.
FloatCoroutine DieKind060::Sweep(Ref<DieSignalAction>, Ref<Object> targets) {
  constexpr float kSecondsPerCell = 0.05f;
  constexpr float kPauseAfter = 0.2f;
  if (!effect) co_return;
  for (Ref<Cell> target : targets.As<SignalTargets>()->cells) {
    const Side side = cell ? cell->GetSideOf(target) : Side::None;
    // The cast needs `Side` and `AnchorType` to give matching sides the same number.
    if (side != Side::None) ReplayAt(effect, actor->GetAnchor(static_cast<AnchorType>(side)));
    co_yield CoroutineScheduler::WaitForSeconds(kSecondsPerCell);
  }
  co_yield CoroutineScheduler::WaitForSeconds(kPauseAfter);
}

void AddFlourishingDice(DieTable& table) {
  table.Add<DieKind029>("DieKind029");
  table.Add<DieKind039>("DieKind039");
  table.Add<DieKind052>("DieKind052");
  table.Add<DieKind060>("DieKind060");
}

}  // namespace pebblor
