/*
 * Rolls characters that carry faces of their own, and fires the ability of the face that comes up.
 * Showing faces builds one ability per face at the same index, so a rolled value picks entry value
 * - 1 in both lists. A queued `CharacterAction` starts `Roll` and then waits frame by frame, until
 * the end of the animation settles the character and fires the face.
 */
#include "runlogic/board/actor/battle_character.h"

#include "engine/core/random.h"
#include "engine/graphics/texture.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/coroutines/run_and_wait.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/rules/ability.h"
#include "runlogic/rules/ability_factory.h"

namespace pebblor {
namespace {

List<Ref<Ability>> AbilitiesOf(const List<Ref<DieFace>>& faces) { return faces.Map(&AbilityFactory::Create); }

void ThrowToRandomFace(CharacterModel& model, Ref<ThrowGesture> record) {
  // The upper bound is exclusive, so the value runs from 1 to `kFaceCount`.
  record->value = Random::Range(1, kFaceCount + 1);
  model.ShowRolledFace(record->value, record);
}

}  // namespace

void BattleCharacter::SetFaces(const CharacterFaceDisplayData& data) {
  initialFaces = data.faces;
  initialAbilities = AbilitiesOf(data.faces);
  ShowFaces(data);
}

// Replaces the current faces only; the initial ones change through `SetFaces` alone.
void BattleCharacter::ShowFaces(const CharacterFaceDisplayData& data) {
  CharacterModel::ShowFaces(data);
  currentFaces = data.faces;
  currentAbilities = AbilitiesOf(data.faces);
}

// `index` counts from 0, unlike a rolled value. The refresh creates new abilities for all faces,
// so anything stored on the old ability objects is gone.
void BattleCharacter::SetFace(Ref<DieFace> row, int index) {
  currentFaces[index] = row;
  RefreshFaceDisplay();
}

void BattleCharacter::RefreshFaceDisplay() {
  CharacterFaceDisplayData data;
  data.firstShow = true;
  data.faces = currentFaces;
  data.icons =
      currentFaces.Map([](Ref<DieFace> face) { return AssetLibrary::Instance()->GetSpriteTexture(face->iconName); });
  ShowFaces(data);
}

int BattleCharacter::IndexOfFaceId(const std::string& id) const {
  return currentFaces.FindIndex([&id](Ref<DieFace> face) { return face->id == id; });
}

// The record must be a `CharacterRollRecord`, because the end of the animation writes the face
// into it. Keeping it in `rollRecord` is what makes the face fire.
void BattleCharacter::Roll(Ref<ThrowGesture> record) {
  rollRecord = record;
  characterRecord = record.As<CharacterRollRecord>();
  record->noFaceEffect = true;
  ThrowToRandomFace(*this, record);
}

// Leaves `rollRecord` unset, so this roll shows a face but fires no ability and does not settle
// the character.
void BattleCharacter::RollInPlace(Ref<ThrowGesture> record) { ThrowToRandomFace(*this, record); }

void BattleCharacter::OnRollAnimationEnded() {
  CharacterModel::OnRollAnimationEnded();
  if (!rollRecord) return;
  // A value of 3 gives index 2. Taking the record out also keeps a second end event from firing
  // the face again.
  const int index = std::exchange(rollRecord, nullptr)->value - 1;
  // Settled first, so that a face which fails does not hold the queue.
  MarkSettled();
  characterRecord->face = currentFaces[index];
  currentAbilities[index]->OnCharacterRolled(characterRecord);
}

// `parent` matters only with `asChild`; otherwise the action is queued under null. The action is
// returned so that the caller can add to it.
Ref<CharacterAction> BattleCharacter::QueueCharacterAction(Ref<GameAction> parent, bool asChild) {
  const Ref<CharacterAction> action = New<CharacterAction>();
  action->character = this;
  QueueUnder(asChild ? parent : nullptr, action);
  return action;
}

bool BattleCharacter::Accepts(Ref<GameAction> action) {
  const auto roll = action.As<CharacterAction>();
  return roll && roll->character == this;
}

FloatCoroutine BattleCharacter::React(Ref<GameAction> action) {
  if (const auto roll = action.As<CharacterAction>()) co_yield RunAndWait(HandleCharacterAction(roll));
}

// Holds the action open until the roll has settled. The character is tested again on each pass,
// since it may be destroyed during the wait, which then ends.
FloatCoroutine BattleCharacter::HandleCharacterAction(Ref<CharacterAction> action) {
  const Ref<CharacterRollRecord> record = New<CharacterRollRecord>();
  record->sourceAction = action;
  const Ref<CharacterModel> character = action->character.As<CharacterModel>();
  character->Roll(record);
  while (character && !character->settled) co_yield CoroutineScheduler::kWaitForOneFrame;
  // Lowered for the next roll, whose wait would otherwise end at once.
  if (character) character->settled = false;
}

// Further rolls of a die on its cell have `isThrow` unset, so they do not make this character
// roll.
bool BattleCharacterC::IsQualifyingRoll(Ref<RollAction> roll) {
  return !roll->Cancelled() && roll->isThrow && roll->sourceDie->IsActiveKind();
}

bool BattleCharacterC::AcceptsPost(Ref<GameAction> action) {
  const auto roll = action.As<RollAction>();
  return roll && IsQualifyingRoll(roll);
}

// Only the type is tested here; whether the roll qualifies was decided in `AcceptsPost`. Each
// queued action is one roll of the character, so `rollTwice` gives two.
FloatCoroutine BattleCharacterC::PostReact(Ref<GameAction> action) {
  if (!action.Is<RollAction>()) co_return;
  QueueCharacterAction();
  if (rollTwice) QueueCharacterAction();
}

void BattleCharacterC::OnPointerClick(PointerEvent& event) {
  const Ref<GameManager> game = GameManager::Instance();
  if (game->CanInteract() && event.IsLeft() && game->IsTutorialTarget(CachedGameObject())) onClicked();
}

void BattleCharacterB::ShowFaces(const CharacterFaceDisplayData& data) {
  CharacterModel::ShowFaces(data);
  faces = data.faces;
  abilities = AbilitiesOf(data.faces);
}

// Must follow `ShowFaces`, which replaces the abilities and with them the owners set before.
void BattleCharacterB::SetAbilityOwner(Ref<Die> die) {
  for (Ref<Ability> ability : abilities) ability->owner = die;
}

// Needs a `CharacterRollRecordB`, and unlike `BattleCharacter::Roll` leaves `noFaceEffect` as the
// caller set it.
void BattleCharacterB::Roll(Ref<ThrowGesture> record) {
  rollRecord = record;
  characterRecord = record.As<CharacterRollRecordB>();
  ThrowToRandomFace(*this, record);
}

void BattleCharacterB::RollInPlace(Ref<ThrowGesture> record) { ThrowToRandomFace(*this, record); }

void BattleCharacterB::OnRollAnimationEnded() {
  CharacterModel::OnRollAnimationEnded();
  if (!rollRecord) return;
  const int index = std::exchange(rollRecord, nullptr)->value - 1;
  // Comes before the ability here as well, so a failing face cannot keep the character unsettled.
  MarkSettled();
  characterRecord->face = faces[index];
  abilities[index]->OnCharacterBRolled(characterRecord);
}

}  // namespace pebblor
