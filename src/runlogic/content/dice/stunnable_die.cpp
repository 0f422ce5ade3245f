/*
 * Runs a foe that can be stunned for a number of rounds, and the shows that its faces ask for.
 * From spawn to despawn it listens for round changes, which count the stun down; while stunned,
 * its own rolls are cancelled before they happen. The shows are queued as motions or cues, and
 * their effects and sounds play from callbacks when the queue reaches them.
 */
#include "runlogic/content/dice/stunnable_die.h"

#include "engine/core/text.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/overlays/cell_overlay.h"
#include "runlogic/rules/overlays/cell_overlay_factory.h"
#include "runlogic/rules/overlays/overlay_keys.h"

namespace pebblor {

void DieKind023::OnActorSpawned() {
  EncounterController::Instance()->roundChanged.Add({this, &DieKind023::OnRoundChanged});
  releaseEffect = SpawnParticles(die_effects::kTarSpray, GetTransform());
  gestureEffect = SpawnParticles(die_effects::kGulp, GetTransform());
}

void DieKind023::DespawnActor() {
  Die::DespawnActor();
  EncounterController::Instance()->roundChanged.Remove({this, &DieKind023::OnRoundChanged});
}

// The actor's flag is the reverse of the stun: enabled means awake. Without an actor just the
// die's own state changes.
void DieKind023::SetStunned(bool value) {
  stunned = value;
  if (actor) actor->stateFlags.SetEnabled(!stunned);
}

// A new stun replaces the rounds left and does not add to them. Stun(2) leaves 1 after the next
// round change and wakes the die at the one after.
void DieKind023::Stun(int rounds) {
  stunRounds = rounds;
  SetStunned(true);
}

void DieKind023::OnRoundChanged(int round) {
  Die::OnRoundChanged(round);
  // The count moves just while the die is stunned, since the second test is skipped otherwise.
  if (stunned && --stunRounds == 0) SetStunned(false);
}

// CanPreReactToRoll lets through just its own rolls while stunned, so no further test is needed
// before cancelling.
void DieKind023::BeforeRoll(Ref<RollAction> roll) {
  roll->SetCancelled(true);
  QueueStunnedSignal(roll);
}

std::string DieKind023::FormatDescription(const std::string& text) { return FormatText(text, stock); }

void DieKind023::QueueGestureSignal(Ref<GameAction> parent) {
  QueueMotion(this, ActorMotion::SpinHop, parent, {.onFinish = {this, &DieKind023::PlayGestureEffect}});
}

void DieKind023::PlayGestureEffect() {
  ReplayUprightAt(gestureEffect, actor->effectPointA);
  PlayDieSound(sounds::kConsume);
}

void DieKind023::QueueReleaseSignal(Ref<GameAction> parent) {
  QueueMotion(this, ActorMotion::Hop, parent, {.onFinish = {this, &DieKind023::PlayReleaseEffect}, .delayAfter = 0.3f});
}

void DieKind023::PlayReleaseEffect() {
  constexpr float kPitch = 1.2f;
  constexpr float kEchoDelay = 0.19f;
  ReplayUprightAt(releaseEffect, actor->effectPointA);
  PlayDieSound(sounds::kSplash, kPitch);
  PlayDieSound(sounds::kSplash, kPitch, 1, kEchoDelay);
}

void DieKind023::QueueMarkSignal(Ref<GameAction> parent) {
  constexpr float kBeat = 0.05f;
  constexpr float kPauseAfter = 0.2f;
  QueueCue(this, {this, &DieKind023::MarkCell}, parent, kBeat + kPauseAfter);
}

// The die may have lost its cell by the time the cue plays. An old overlay is cleared before the
// table is asked, so if there is no row the cell ends up bare.
void DieKind023::MarkCell() {
  if (!cell) return;
  if (cell->overlay) cell->ClearOverlay();
  if (const auto row = CellEffectTable::Get(OverlayKey::kTarSeep)) cell->SetOverlay(CellOverlayFactory::Create(row));
}

}  // namespace pebblor
