/*
 * Gives a group of dice their particle effects, animations and aimed cells. Effects are created
 * when a body spawns and kept in members; the Queue methods then wrap their playback in signals,
 * so that it takes its turn among the other actions. DieKind064 alone carries state between calls:
 * its transformed flag decides whether its faces are replaced and whether it still aims at cells.
 */
#include "runlogic/content/dice/party/showy_dice.h"

#include "engine/core/text.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"

namespace pebblor {
namespace {

constexpr float kSecondsPerHop = 0.05f;
constexpr float kSecondsAfterLastHop = 0.2f;
constexpr float kPauseAfterHops = 0.3f;
constexpr float kPauseAfterBrewing = 1;
constexpr float kPauseAfterShiver = 0.2f;
constexpr std::string_view kRollsSoFarKey = "DieRollsSoFarThisTurn";

}  // namespace

void DieKind061::OnActorSpawned() { effect = SpawnParticles(die_effects::kBaton, actor->effectPointA); }

void DieKind061::QueueHopEffect(Ref<GameAction> parent, const List<Ref<DieActor>>& actors) {
  const Ref<SignalTargets> targets = New<SignalTargets>();
  targets->actors = actors;
  const Ref<DieSignalAction> signal = New<DieSignalAction>();
  signal->routineArgument = targets;
  signal->delayAfter = kPauseAfterHops;
  QueueSignal(signal, parent, {this, &DieKind061::HopOver});
}

// Visits the targets in list order. Three of them take 3 x 0.05 + 0.2 = 0.35 seconds, before the
// pause that the signal itself asks for. A target that is gone shows nothing but still costs its
// hop's wait.
FloatCoroutine DieKind061::HopOver(Ref<DieSignalAction>, Ref<Object> targets) {
  if (!effect) co_return;
  for (Ref<DieActor> target : targets.As<SignalTargets>()->actors) {
    if (target) ReplayUprightAt(effect, target->effectPointB);
    co_yield CoroutineScheduler::WaitForSeconds(kSecondsPerHop);
  }
  co_yield CoroutineScheduler::WaitForSeconds(kSecondsAfterLastHop);
}

void DieKind063::OnActorSpawned() { effect = SpawnParticles(die_effects::kBrew, CachedTransform()); }

void DieKind063::QueueFlashSignal(Ref<GameAction> parent) {
  // The effect and the anchor are looked up when the cue runs, not when it is queued.
  QueueCue(this, {this, [this] { ReplayAt(effect, actor->effectPointB); }}, parent, kPauseAfterBrewing);
}

void DieKind064::OnActorSpawned() {
  firstEffect = SpawnParticles(die_effects::kRainCloud, actor->defaultAnchor);
  secondEffect = SpawnParticles(die_effects::kStormCloud, actor->defaultAnchor);
}

void DieKind064::PlayFirstParticles() {
  if (firstEffect) firstEffect->Play();
}

void DieKind064::StopFirstParticles() {
  if (firstEffect) firstEffect->Stop();
}

void DieKind064::PlaySecondParticles() {
  if (secondEffect) secondEffect->Play();
}

void DieKind064::StopSecondParticles() {
  if (secondEffect) secondEffect->Stop();
}

void DieKind064::StopEffects() {
  StopFirstParticles();
  StopSecondParticles();
}

// Tied to the rain cloud only: PlayFirstParticles and StopFirstParticles thereby switch this
// answer as well, while the storm cloud has no say in it.
bool DieKind064::ReadyHookAlways() { return firstEffect && firstEffect->IsPlaying(); }

void DieKind064::AfterRolledFace(Ref<RollRecord>) {
  // The flag limits the change to one roll until ClearFaceOverrides resets it; later rolls leave
  // the faces as they are.
  if (level != 1 || transformed) return;
  transformed = true;
  TransformFaces();
  MarkFacesReplaced();
}

void DieKind064::TransformFaces() {
  // If the table has no such face, the current ones stay.
  if (const Ref<DieFace> volley = DieFaceTable::Get(die_faces::kRolledCountVolley)) SetAllCurrentFaces(volley);
}

void DieKind064::ClearFaceOverrides() {
  Die::ClearFaceOverrides();
  StopEffects();
  // Has to fall together with the overrides. Left true, it would block the next change of faces
  // and keep GetAimCells empty.
  transformed = false;
}

std::string DieKind064::GetFaceInfoText(Ref<DieFace> face) {
  if (!owner || !IsFace(face, die_faces::kRolledCountVolley)) return {};
  // Past a fight no turn is under way, and the last turn's count read as one of now, on the give-gear screen too.
  if (!EncounterController::HasInstance() || !EncounterController::Instance()->isActive) return {};
  // A bare number beside the face's words did not say what it counted.
  return fmt::format(fmt::runtime(UiTextOf(kRollsSoFarKey)), owner->rollsThisTurn);
}

Cells DieKind064::GetAimCells(Ref<Cell> target) { return target && !transformed ? target->linkedCells : Cells(); }

void DieKind070::QueueTween8Signal(Ref<GameAction> parent) {
  // The pause holds back what is queued behind the shiver, so that it is seen before the launch.
  actor->QueueAnimatedSignal(ActorMotion::Shake, parent)->delayAfter = kPauseAfterShiver;
}

Cells DieKind073::GetAimCells(Ref<Cell> target) {
  if (!target) return {};
  // Level 1 puts the facing cell at the head of the list; the linked cells follow at any level.
  Cells marked = level == 1 ? Cells{target->facingCell} : Cells();
  marked.AddRange(target->linkedCells);
  return marked;
}

bool DieKind088::IsHemmedIn(Ref<Cell> place) {
  // One empty linked cell is enough to fail: with four linked cells and three dice on them the
  // answer is false. No place at all also gives false.
  return place && place->linkedCells.All([](Ref<Cell> each) { return !each->IsEmpty(); });
}

// The aim covers the cell's group, whereas IsHemmedIn looks at its linked cells.
Cells DieKind088::GetAimCells(Ref<Cell> target) { return target ? target->groupCells : Cells(); }

void AddShowyDice(DieTable& table) {
  table.Add<DieKind061>("DieKind061");
  table.Add<DieKind063>("DieKind063");
  table.Add<DieKind064>("DieKind064");
  table.Add<DieKind070>("DieKind070");
  table.Add<DieKind073>("DieKind073");
  table.Add<DieKind088>("DieKind088");
  table.Add<DieKind098>("DieKind098");
}

}  // namespace pebblor
