/*
 * Applies a roll to a die and keeps the marks that alter its faces: one forced row, one blocked
 * row and a list of sealed face numbers. OnRolled stores the result and passes it to
 * ApplyRolledFace, which places the die and fires the ability unless a seal stops it.
 * ShowRolledAbility only previews that ability. Face numbers count from 1, while the ability and
 * row lists are indexed from 0.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/die/die.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/ability.h"
#include "runlogic/rules/gear.h"

namespace pebblor {

// A forced row and a blocked row never stand together. Blocking the forced row lifts the force and
// keeps the block; blocking a different row while one is forced drops the new block, so the force
// wins.
void Die::SetBlockedFace(Ref<DieFace> row) {
  blockedFace = row;
  if (forcedFace) {
    if (forcedFace == row) {
      SetForcedFace(nullptr);
    } else {
      blockedFace = nullptr;
    }
  }
  if (actor) actor->ShowBlockedMarkers();
}

void Die::SetForcedFace(Ref<DieFace> row) {
  // Clearing the block first keeps the pair exclusive. The null test also ends the mutual calls,
  // since each setter calls the other only with null.
  if (row) SetBlockedFace(nullptr);
  forcedFace = row;
  if (actor) actor->ShowForcedMarkers();
}

void Die::ResetFaceOverrides() {
  SetForcedFace(nullptr);
  SetBlockedFace(nullptr);
}

void Die::ClearFaceOverrides() {
  ResetFaceOverrides();
  if (gear) gear->OnFaceOverridesCleared();
}

int Die::GetFaceNumberToUse() const {
  const List<int> forced = FacesShowingForcedRow();
  // The upper bound must be exclusive: with two matching faces the draw has to be 0 or 1 to index
  // the list.
  return forced.IsEmpty() ? GetFaceNumber() : forced[Random::Range(0, forced.Count())];
}

List<int> Die::GetAllowedFaces(Ref<RollRecord> record) {
  return forcedFace ? FacesShowingForcedRow() : AllFaceNumbers();
}

void Die::OnRolled(Ref<RollRecord> record) {
  lastRoll = record;
  record->die = this;
  // A roll of 4 selects index 3. The index is set before the face is applied because the abilities
  // that react later, as in AskCurrentAbility, look it up.
  currentFaceIndex = record->value - 1;
  ApplyRolledFace(currentFaceIndex, record);
}

void Die::ApplyRolledFace(int index, Ref<RollRecord> record) {
  // Leaving here skips the placement and the streak too, not just the ability.
  if (record->noFaceEffect) return;
  const Ref<Ability> ability = activeAbilities[index];
  PlaceOnCell(record->targetCell);
  record->faceRow = activeFaces[index];
  actor->TrackStreak(record->faceRow);
  record->faceSealed = IsCurrentFaceSealed();
  if (const auto roll = record->action.Lock().As<RollAction>()) roll->rolledAbility = ability;

  // A sealed face still lands, counts for the streak and reaches AfterRolledFace; only its ability
  // is skipped, unless the record overrides the seal.
  if (!record->faceSealed || record->sealOverride) {
    if (!ability) return Log::Error("The die {} rolled a {}, which has no ability", Key(), record->value);
    ability->OnRolled(record);
  }
  AfterRolledFace(record);
}

void Die::ShowRolledAbility(Ref<RollRecord> record) { ShowAbilityAt(record->value - 1, record); }

void Die::ShowAbilityAt(int index, Ref<RollRecord> record) {
  record->die = this;
  if (!record->noFaceEffect && activeAbilities[index]) activeAbilities[index]->PreviewRoll(record);
}

void Die::AskCurrentAbility(Ref<ProjectileAction> move) {
  if (const Ref<Ability> ability = activeAbilities[currentFaceIndex]) ability->OnProjectile(move);
}

bool Die::CanSealFace(int faceNumber) const {
  const Ref<Ability> ability = currentAbilities[faceNumber - 1];
  // A face without an ability can take a seal.
  return !ability || ability->CanBeSealed();
}

List<int> Die::SealableFaces() const {
  return AllFaceNumbers().Where([this](int number) { return CanSealFace(number) && !sealedFaces.Contains(number); });
}

void Die::ShowSeals() {
  if (actor) actor->ShowSealedMarkers(sealedFaces);
}

bool Die::SealRandomFace() {
  // Only a face that can take a seal is drawn, as the seal routine does, and the marks then always show it: a seal on a
  // face that cannot be sealed would be a mark that means nothing, and one hidden when the face up is such a face.
  const List<int> open = SealableFaces();
  if (open.IsEmpty()) return false;
  sealedFaces.Add(open[Random::Range(0, open.Count())]);
  PlayEffect(sounds::kSeal);
  if (actor) actor->PlaySealEffect();
  CommandQueue::CountDieSeal(this);
  ShowSeals();
  return true;
}

void Die::SealCurrentFace(Ref<DieRowAction> seal) {
  if (!CanSealFace(GetFaceNumber())) return;
  // A face that is already sealed adds nothing, so it is neither counted nor heard again.
  if (sealedFaces.AddUnique(GetFaceNumber())) {
    seal->somethingSealed = true;
    PlayEffect(sounds::kSeal);
    CommandQueue::CountDieSeal(this);
  }
  ShowSeals();
}

void Die::SealAllFaces(Ref<DieRowAction> seal) { SealFaces(SealableFaces(), seal); }

void Die::SealRandomFaces(Ref<DieRowAction> seal) {
  SealFaces(GameUtils::PickDistinct(SealableFaces(), seal->count), seal);
}

// The numbers must be distinct and not yet sealed, because Add makes no check here; both callers
// draw them from SealableFaces. An empty list leaves the action untouched and only redraws the
// marks.
void Die::SealFaces(const List<int>& faceNumbers, Ref<DieRowAction> seal) {
  for (int number : faceNumbers) {
    seal->somethingSealed = true;
    ++seal->sealedCount;
    sealedFaces.Add(number);
    CommandQueue::CountDieSeal(this);
  }
  ShowSeals();
}

bool Die::UnsealCurrentFace() {
  if (gear && !gear->PermitsUnseal()) return false;
  const bool wasSealed = sealedFaces.Remove(GetFaceNumber());
  if (wasSealed) AnnounceUnseal();
  ShowSeals();
  return wasSealed;
}

bool Die::UnsealAllFaces() {
  // Gear can refuse, and a die with no seals reports false without an announcement.
  if ((gear && !gear->PermitsUnseal()) || !HasSealedFaces()) return false;
  sealedFaces.Clear();
  // One announcement covers the whole die, so lifting three seals counts once.
  AnnounceUnseal();
  ShowSeals();
  return true;
}

void Die::AnnounceUnseal() {
  CommandQueue::CountDieEntryUnseal(this);
  PlayEffect(sounds::kUnseal);
  if (actor) actor->PlayUnsealEffect();
}

}  // namespace pebblor
