/*
 * Carries the faces of one die over to the next of its kind. Each constructor binds the die to a
 * static memory, `TakeSnapshot` fills that when the actor despawns or after a die-to-die, and
 * `Init` reads it back. `ResetStatics` empties it.
 */
#include "runlogic/content/dice/moves/remembering_dice.h"

#include "engine/core/reset.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/encounter/roll_record.h"

namespace pebblor {
namespace {

constexpr float kPauseBeforeDucking = 0.3f;
constexpr float kPauseAfterDucking = 0.2f;

Resettable<RememberingDie::Memory> firstTwin;
Resettable<RememberingDie::Memory> secondTwin;

}  // namespace

void RememberingDie::Init() {
  Die::Init();
  // Empty memory means that no earlier die left faces, so those from `Die::Init` stay.
  if (!memory.savedFaces.IsEmpty()) InitFacesFromList(memory.savedFaces);
}

void RememberingDie::DespawnActor() {
  Die::DespawnActor();
  TakeSnapshot();
}

void RememberingDie::TakeSnapshot() { memory = {currentFaces, cell, lastRoll ? lastRoll->value : 0}; }

void RememberingDie::AnswerRoll(Ref<GameAction> step, Ref<RollAction>) {
  QueueRoll(step);
  HopToEmptyNeighbour(this, kHopSeconds, nullptr);
}

void RememberingDie::OnFacesRefreshed() {
  if (!ShowsOnly(*this, restingFace)) return;
  // The faces may change again during the pause of 0.3 seconds, so `Duck` repeats the test before
  // it acts.
  QueueStep(nullptr, [this](Ref<GameAction> step) { Duck(step); }, kPauseBeforeDucking);
}

void RememberingDie::Duck(Ref<GameAction> step) {
  if (!cell || !ShowsOnly(*this, restingFace)) return;
  QueueDieToDieAction(cell, step, {.delay = kPauseAfterDucking, .releaseMode = ReleaseMode::UntilNextTurn});
}

DieKind076::DieKind076() : RememberingDie(*firstTwin, die_faces::kFirstTwinsRest) {}

void DieKind076::ResetStatics() { *firstTwin = {}; }

DieKind084::DieKind084() : RememberingDie(*secondTwin, die_faces::kSecondTwinsRest) {}

void DieKind084::ResetStatics() { *secondTwin = {}; }

void AddRememberingDice(DieTable& table) {
  table.Add<DieKind076>("DieKind076");
  table.Add<DieKind084>("DieKind084");
}

}  // namespace pebblor
