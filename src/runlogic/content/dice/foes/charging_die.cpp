/*
 * Runs a foe that collects charges, carries them over in the profile and changes form when it has
 * enough. storedCharges is the lasting count that leads to the final form, while encounterCharges
 * is the one that makes the die leave. The record is read when the body spawns and written back
 * when it goes, together with the sealed faces. In between, a Dew landing on a linked cell makes
 * the die roll and block the face it lands on, until the final form ends the blocking.
 */
#include "runlogic/content/dice/foes/charging_die.h"

#include "engine/core/text.h"
#include "runlogic/actions/flow_actions.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_record.h"
#include "runlogic/save/sections/profile_values.h"

namespace pebblor {
namespace {

constexpr std::string_view kCounterSpeech = "Speech_Charge";
constexpr std::string_view kChargedSpeech = "Speech_DieKind022_Line_Charged";
constexpr std::string_view kChargesLeftText = "DieChargesLeft";
constexpr std::string_view kSubduedLine = "ChargingDieSubdued";
constexpr float kHighestPitch = 1.1f;

/// None without a current save.
Ref<ProfileValues> Profile() {
  // The save is looked up on each call and not kept, so the result follows whichever save is
  // current and must be tested for null.
  const Ref<SaveData> save = GameManager::Instance()->currentSave;
  return save ? save->profile : nullptr;
}

}  // namespace

// The exchange returns the old flag and sets it in one step, so the first call leaves out the
// charge faces and later ones use the base rule. Merely asking therefore uses up the first roll:
// don't call this just to look.
List<int> DieKind022::GetAllowedFaces(Ref<RollRecord> record) {
  return std::exchange(firstRollDone, true) ? Die::GetAllowedFaces(record) : FacesWithout(*this, die_faces::kCharge);
}

// The effects are spawned before the profile is read, because a full record calls TakeFinalForm at
// once and that replays transformEffect.
void DieKind022::OnActorSpawned() {
  chargeEffect = SpawnParticles(die_effects::kCharge, actor->effectPointA);
  sealEffect = SpawnParticles(die_effects::kRoar, actor->effectPointB);
  rowEffect = SpawnParticles(die_effects::kTremor, GetTransform());
  transformEffect = SpawnParticles(die_effects::kMetamorphosis, GetTransform());
  if (Profile()) LoadFromProfile();
}

// A missing record is created here with no charges and no seals. DespawnActor writes only to a
// record that it finds, so without this step a first meeting would not be saved.
void DieKind022::LoadFromProfile() {
  Ref<SaveRecord> record = Profile()->FindRecord(kRecordId);
  if (!record) {
    record = New<SaveRecord>(std::string(kRecordId));
    record->entries.Set(kChargesKey, 0);
    record->entries.Set(kSealedKey, Json::Array());
    Profile()->PutRecord(record);
  }
  // The cap keeps the equality test below valid even if the record holds more charges than are
  // needed.
  storedCharges = std::min(record->entries.Get(kChargesKey).AsInt(), kChargesToTransform);
  if (storedCharges == kChargesToTransform) TakeFinalForm();

  sealedFaces.Clear();
  const Json sealed = record->entries.Get(kSealedKey);
  for (const Json& text : sealed.Items()) {
    const int number = TryParseInt(text.AsText()).value_or(0);
    // A damaged record must not seal a face that the die does not have, nor the same face twice.
    if (number >= 1 && number <= kFaceCount) sealedFaces.AddUnique(number);
  }
}

// Face numbers are written as text, the form that LoadFromProfile parses. encounterCharges is left
// out, so it does not carry over through the record.
void DieKind022::WriteTo(Ref<SaveRecord> record) const {
  record->entries.Set(kSealedKey, Json::ArrayOf(sealedFaces.Map([](int number) { return std::to_string(number); })));
  record->entries.Set(kChargesKey, storedCharges);
}

void DieKind022::DespawnActor() {
  // A die that never had a body has not read the record, and would wipe it.
  const bool hasLoaded = actor.Exists();
  // The body is checked before this call because the base class may let go of it here.
  Die::DespawnActor();
  if (!hasLoaded || !Profile()) return;
  if (const Ref<SaveRecord> record = Profile()->FindRecord(kRecordId)) WriteTo(record);
}

// The stored count is capped but the encounter count is not: with 2 still missing, an amount of 3
// stops storedCharges at its limit and raises encounterCharges by the full 3. Once the leaving
// threshold is reached, further charges are ignored, so the message and the exit happen once.
void DieKind022::AddCharges(int amount, Ref<GameAction> parent) {
  if (encounterCharges >= kChargesToLeave) return;
  storedCharges = std::min(storedCharges + amount, kChargesToTransform);
  encounterCharges += amount;
  QueueMotion(this, ActorMotion::Shake, parent, {.onStart = {this, &DieKind022::PlayChargeFeedback}});
  if (storedCharges == kChargesToTransform) QueueTransformSignal(parent);
  if (encounterCharges < kChargesToLeave) return;
  EncounterController::Instance()->RaiseDieMessage(kChargedMessage);
  // It goes by its exit as any other, saying why, or the player would see it vanish with its charges.
  LeaveSaying(nullptr, kChargedSpeech);
}

// The change of form hangs on the Rise motion, so the faces stay as they are until the queue gets
// to it.
void DieKind022::QueueTransformSignal(Ref<GameAction> parent) {
  const Ref<DieSignalAction> signal = New<DieSignalAction>();
  signal->sequence = actor->BuildActionTween(ActorMotion::Rise, {.callback = {this, &DieKind022::TakeFinalForm}});
  signal->onStart = {this, &DieKind022::PlayRowEffect};
  QueueSignal(signal, parent);
}

// Reached from the queued motion and also straight from LoadFromProfile, so it must not rely on a
// running action. It does need the body, for the effect's anchor.
void DieKind022::TakeFinalForm() {
  PlayDieSound(sounds::kUpgrade);
  ReplayUprightAt(transformEffect, actor->effectPointA);
  SetAllFaces(DieFaceTable::Get(die_faces::kThrash));
  transformed = true;
}

void DieKind022::QueueSealFeedback(Ref<GameAction> parent) {
  QueueMotion(this, ActorMotion::Hop, parent, {.onFinish = {this, &DieKind022::PlaySealFeedback}, .delayAfter = 0.5f});
}

// The count is read when the motion starts, not when the charge was added. Two single charges
// added before the first motion plays would both be announced as 2.
void DieKind022::PlayChargeFeedback() {
  constexpr float kVolume = 1.5f;
  if (chargeEffect) chargeEffect->Play();
  PlayDieSound(sounds::kSpark, Random::Range(1.0f, kHighestPitch), kVolume);
  SayCounterLine(this, kCounterSpeech, encounterCharges, kChargesToLeave);
}

void DieKind022::PlaySealFeedback() {
  if (sealEffect) sealEffect->Play();
  PlayDieSound(sounds::kImpact);
}

void DieKind022::PlayRowEffect() {
  ReplayUprightAt(rowEffect, actor->effectPointB);
  PlayDieSound(sounds::kRise, Random::Range(1.0f, kHighestPitch));
}

std::string DieKind022::FormatDescription(const std::string& text) {
  return FormatText(text, std::max(0, kChargesToTransform - storedCharges));
}

std::string DieKind022::GetFaceInfoText(Ref<DieFace> face) {
  if (!IsFace(face, die_faces::kCharge)) return {};
  return FormatText(UiTextOf(kChargesLeftText), std::max(0, kChargesToLeave - encounterCharges));
}

// HasPlacedItem guards the reading of placedItem, so it must stay ahead of the kind test. The die
// must also stand on a cell, whose links are searched.
bool DieKind022::CanPostReactToEffect(Ref<EffectAction> effect) {
  return !effect->Cancelled() && !effect->detached && cell && cell->linkedCells.Contains(effect->targetCell) &&
         effect->HasPlacedItem() && effect->placedItem->IsKind(StatusKind::Dew);
}

// Counting is enough because the numbers are unique when loaded; a face listed twice would make
// the die seem fully sealed too early.
bool DieKind022::AllFacesSealedHit(Ref<GameAction> action) {
  const auto seal = action.As<DieRowAction>();
  return seal && seal->targetDie == this && !seal->Cancelled() && sealedFaces.Count() >= kFaceCount;
}

bool DieKind022::AcceptsPost(Ref<GameAction> action) {
  return (actor && action.Is<TurnAction>()) || AllFacesSealedHit(action) || FoeDie::AcceptsPost(action);
}

// The roll is queued as a step under the effect, and the blocking waits for the roll's completion,
// since only then is the current face the one that was rolled.
void DieKind022::AfterEffect(Ref<EffectAction> effect) {
  QueueStep(effect, [this, effect](Ref<GameAction>) {
    QueueRoll(effect, {.completion = {this, &DieKind022::BlockRolledFace}});
  });
}

void DieKind022::BlockRolledFace(Ref<RollAction>) {
  if (!transformed) SetBlockedFace(GetCurrentFace());
}

// A turn makes the die hop. Whatever else arrives here is answered with the subdued line, so a new
// trigger let through by AcceptsPost needs its own branch above it.
void DieKind022::AfterOther(Ref<GameAction> action) {
  if (action.Is<TurnAction>()) return QueueHop(action);
  DialogueManager::Instance()->SayLine(DialogueTable::GetTutorialText(kSubduedLine));
}

}  // namespace pebblor
