/*
 * Manages a die's life outside its faces and reactions: binding it to a definition, making and
 * removing its body, placing it on a cell, and its speech. The die can exist without a body, so
 * actor may be none and several methods test for it. SpawnActor makes the body, Activate and
 * Deactivate switch it on and off together with its place in the action queue, and DespawnActor
 * undoes it all.
 */
#include "runlogic/board/die/die.h"

#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/data/config/board_configs.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/texts/speech_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/coroutines/run_and_wait.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/gear.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/ui/screens/dice/speech_bubble.h"

namespace pebblor {
namespace {

constexpr float kAlertVolume = 0.8f;

const char* BodyPrefabOf(const Die& die) {
  // Presentation mode comes first and gives active and special dice the same body.
  if (GameManager::Instance()->presentationMode) return Die::kAlternateBodyPrefab;
  return die.IsActiveKind() ? Die::kBodyPrefab : Die::kSpecialBodyPrefab;
}

}  // namespace

void Die::Bind(const DieBinding& binding) {
  definition = binding.definition;
  kind = definition->dieClass;
  trait = binding.trait;
  // Init builds the faces from the definition, so the fields above must be set before it runs.
  Init();
}

void Die::Init() { InitFacesFromDefinition(); }

void Die::SetLineup(Ref<DiceLineup> lineup, Ref<Board> board) {
  owner = lineup;
  ownerExtra = board;
}

void Die::SetKind(DieClass newKind) {
  kind = newKind;
  DiceInventory::Instance()->RefreshParty();
}

bool Die::IsActiveKind() const { return !definition->isSpecial; }

bool Die::HasCategoryFlag() const { return definition->isHidden; }

// Roster numbers start one above the step: at cycleStep 0 the die with number 1 is next.
bool Die::IsNextInRoster() const { return definition->number == DiceInventory::Instance()->cycleStep + 1; }

const std::string& Die::Key() const { return definition->name; }

Ref<DieConfig> Die::GetConfig() {
  if (!config) config = ConfigAssetRegistry::DieConfig();
  return config;
}

Ref<DieActor> Die::SpawnActor() {
  actor = Instantiate<DieActor>(AssetLibrary::Instance()->GetActorPrefab(BodyPrefabOf(*this)));
  actor->CachedTransform()->SetRotation(kIdentity);
  actor->HideRollPanel();
  // Refreshing needs the body, and the OnActorSpawned hook can count on faces that are already
  // shown.
  RefreshFaces(true, true);
  OnActorSpawned();
  ShowSeals();
  return actor;
}

void Die::DespawnActor() {
  // The first two steps run even without a body; the rest needs one.
  if (owner) owner->usedDice.Remove(actor);
  if (gear) gear->RemoveVisuals();
  if (!actor) return;
  actor->VacateCell();
  // The queue has to let go of the body before it is destroyed, or it would keep a dead reactor.
  ActionQueue::Instance()->UnregisterReactor(actor);
  actor->Destroy();
  actor = nullptr;
}

void Die::DestroyDie() {
  // The gear is still attached at this point because DespawnActor has it remove its visuals.
  DespawnActor();
  if (gear) gear->Remove();
  // A die of no known kind has no object of its own.
  if (Ref<Die>(this)) Destroy(CachedGameObject());
}

void Die::KnockOut() {
  actor->RestoreStateFlags();
  flags.knockedOut = true;
  // The gear is told before the cell is released, so it can still see where the die stood.
  if (gear) gear->OnKnockedOut();
  if (!cell) return;
  // Cell, body and die each hold a link to the others, and all three are cleared together.
  cell->occupant = nullptr;
  actor->ClearCell();
  cell = nullptr;
}

void Die::PlaceOnCell(Ref<Cell> newCell) {
  cell = newCell;
  if (cell) cell->occupant = actor;
}

void Die::Activate() {
  actor->SetActiveIfChanged(true);
  ActionQueue::Instance()->RegisterReactor(actor);
}

void Die::Deactivate() {
  actor->SetActiveIfChanged(false);
  ActionQueue::Instance()->UnregisterReactor(actor);
}

// The sound call gives nothing back, so the answer is whether a line was found and shown, which is all that a caller
// can act on.
bool Die::Say(std::string_view suffix) {
  std::string key = kSpeechPrefix + Key() + kSpeechEnding;
  // For a die named "Fox" and the suffix "Win" the key is "Speech_Fox_Line_Win"; without a suffix
  // it ends at "_Line".
  if (!suffix.empty()) key.append(kSpeechSeparator).append(suffix);
  const Ref<SpeechLine> line = SpeechTable::Get(key);
  if (!line) return false;
  SayText(line->text);
  return true;
}

void Die::SayText(const std::string& text) { ShowBubble(kBubblePrefab, text); }

void Die::SayText2(const std::string& text) { ShowBubble(kSecondBubblePrefab, text); }

void Die::LeaveSaying(Ref<GameAction> parent, std::string_view speechKey) {
  if (!actor) return;
  actor->QueueCallback(
      parent, {this, [this, key = std::string(speechKey)](Ref<GameAction> action) { return SayAndExit(action, key); }});
}

FloatCoroutine Die::SayAndExit(Ref<GameAction> action, std::string speechKey) {
  // The bubble goes with the body, so the line is given a moment before the body sinks.
  constexpr float kReadingSeconds = 0.8f;
  // A die that has lost its cell in the meantime skips the line and the wait, but still runs the
  // exit below.
  const Ref<SpeechLine> line = cell && action.Is<CallbackAction>() ? SpeechTable::Get(speechKey) : nullptr;
  if (line) {
    SayText(line->text);
    co_yield CoroutineScheduler::WaitForSeconds(kReadingSeconds);
  }
  co_yield RunAndWait(actor->ExitRoutine(action));
}

void Die::ShowBubble(const char* prefab, const std::string& text) {
  // Without a body there is no anchor for the bubble, so the sound is skipped as well.
  if (!actor) return;
  Instantiate<SpeechBubble>(AssetLibrary::Instance()->GetPrefab(prefab), actor->speechAnchor)->Show(text);
  PlayEffect(sounds::kSpeech);
}

void Die::SetAlertState(bool on) {
  actor->SetAlertMarker(on);
  if (on) PlayEffect(sounds::kAlert, kAlertVolume);
}

}  // namespace pebblor
