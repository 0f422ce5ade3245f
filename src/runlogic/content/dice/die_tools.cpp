/*
 * Supplies the helpers that die kinds share: choosing cells and faces, queueing motions, spawning
 * effects and producing speech. The cell and face helpers answer at once from the present state of
 * the board or the die. The queueing helpers instead build a signal or a move and place it under a
 * parent action, so their callbacks run later, when the queue reaches them. Lookups that find
 * nothing give null or an empty string, and the replay and speech helpers accept that and do
 * nothing.
 */
#include "runlogic/content/dice/die_tools.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/scene/prefab.h"
#include "runlogic/board/actor/animator_bridge.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/data/texts/speech_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/run/inventories/dice_inventory.h"

namespace pebblor {

// The empty cells are gathered and one is picked when this is called, not when the queued move
// runs. A die off the board, or one with no empty neighbour, queues nothing.
void HopToEmptyNeighbour(Ref<Die> die, float seconds, Ref<GameAction> parent, const MoveOptions& options) {
  if (!die->cell) return;
  const Cells empty = EmptyOf(die->cell->groupCells);
  if (!empty.IsEmpty()) die->actor->QueueProjectile(PickOne(empty), seconds, parent, options);
}

// The unnamed parameters are there to fit the signature of an arrival callback. The roll goes
// under the parent, not under the move that has just ended.
void RollOnArrival(Ref<GameAction> parent, Ref<Cell>, Ref<Cell>, Ref<DieActor> mover, Ref<GameAction>) {
  mover->die->QueueRoll(parent);
}

Ref<ProjectilePath> PathBetween(ProjectilePathType type, Ref<Cell> from, Ref<Cell> to) {
  return New<ProjectilePath>(type, from->standPoint->Position(), to->standPoint->Position());
}

Cells CellsExcept(Cells cells, Ref<Cell> excluded) {
  cells.Remove(excluded);
  return cells;
}

// A cell with a previous row faces up toward it; a cell without one belongs to the first row and
// faces down.
Side FacingSideOf(Ref<Cell> cell) { return cell->previousRowCell ? Side::Up : Side::Down; }

Cells SideCellsOf(Ref<Cell> cell) { return cell ? CellsExcept(cell->groupCells, cell->facingCell) : Cells(); }

Cells EmptyOf(const Cells& cells) {
  return cells.Where([](Ref<Cell> cell) { return cell->IsEmpty(); });
}

Cells OccupiedOf(const Cells& cells) {
  return cells.Where([](Ref<Cell> cell) { return !cell->IsEmpty(); });
}

// The emptiness test has to come first, because the occupant is dereferenced right after it.
bool HoldsOrdinaryDie(Ref<Cell> cell) { return !cell->IsEmpty() && cell->OccupantDie()->IsActiveKind(); }

EffectOptions LastingLike(Ref<EffectAction> effect) {
  return {.persistent = effect->persistent, .timed = effect->timed, .duration = effect->duration};
}

EffectOptions LastingLike(Ref<CellItem> item) {
  // A timer that starts during a throw is given a round more, which this item's counter holds already.
  const int runningRound = EncounterController::Instance()->IsBusy() ? 1 : 0;
  // While the encounter is busy, a counter of 3 gives a duration of 2, and a counter of 1 still
  // gives 1, as the lower bound keeps a timed copy from starting at zero. An untimed item gives 0.
  // A reserved item passes on its reservation in place of the timed flag, but keeps the computed
  // duration.
  return {.persistent = item->persistent,
          .timed = item->timed && !item->reserved,
          .duration = item->timed ? std::max(1, item->counter - runningRound) : 0,
          .reserveForOccupant = item->reserved};
}

bool IsOrdinaryKind(StatusKind kind) { return kind != StatusKind::Tar && kind != StatusKind::Ash; }

void ThrowOneOfEachKind(Ref<Die> die, Ref<Cell> target, Ref<GameAction> parent) {
  for (StatusKind kind : kCommonKinds) die->QueueEffects(target, kind, 1, parent);
}

// The keys do not follow the order of the kinds: Dew takes C and Moss takes B. Callers must expect
// null for any other kind, as DieKind002 does before it sets its faces.
Ref<DieFace> PlainFaceOf(StatusKind kind) {
  switch (kind) {
    case StatusKind::Ember: return DieFaceTable::Get(DieFace::kSpecialKeyA);
    case StatusKind::Dew: return DieFaceTable::Get(DieFace::kSpecialKeyC);
    case StatusKind::Moss: return DieFaceTable::Get(DieFace::kSpecialKeyB);
    default: return nullptr;
  }
}

// A null row counts as no match, so callers may pass an empty face slot without testing it.
bool IsFace(Ref<DieFace> row, std::string_view key) { return row && row->abilityKey == key; }

// The keys of the count are the distinct rows, so exactly one must be left. A die with no counted
// rows gives false.
bool ShowsOnly(const Die& die, std::string_view key) {
  const List<Ref<DieFace>> rows = die.CountActiveFaceRows().Keys();
  return rows.Count() == 1 && IsFace(rows.First(), key);
}

// Face numbers start at 1 and the list at 0, so face 3 is read from index 2. Empty slots are kept
// in the result, since they do not carry the key.
List<int> FacesWithout(const Die& die, std::string_view key) {
  return AllFaceNumbers().Where([&](int number) { return !IsFace(die.currentFaces[number - 1], key); });
}

List<int> Unsealed(const Die& die, const List<int>& faceNumbers) {
  return faceNumbers.Where([&](int number) { return !die.sealedFaces.Contains(number); });
}

// The list keeps the full length of kFaceCount, with the same number in each place, so whichever
// entry a roll picks leads to that face.
List<int> OnlyFace(int faceNumber) { return List<int>::Filled(kFaceCount, faceNumber); }

// A count of 1 gives the first face and 2 the second. A count of 3, or of 0 as when there is no
// board, leaves the roll free.
List<int> OpeningFaces(int first, int second) {
  const Ref<Board> board = EncounterBoard();
  const int throws = board ? board->lineup->rollGroupsQueued : 0;
  if (throws == 1) return OnlyFace(first);
  return throws == 2 ? OnlyFace(second) : AllFaceNumbers();
}

void ForceShownFace(Ref<DieTargetAction> show) {
  // A roll for show turns the body alone, so the die's current face is still the one from before.
  show->die->SetForcedFace(show->die->currentFaces[show->actor->shownValue - 1]);
}

// The tween is built now but plays when the signal's turn comes. Without a body nothing is queued
// and none of the cues run, so don't hang a step on onFinish that must happen in any case.
void QueueMotion(Ref<Die> die, ActorMotion motion, Ref<GameAction> parent, const MotionCues& cues) {
  if (!die->actor) return;
  const Ref<DieSignalAction> signal = New<DieSignalAction>();
  signal->sequence = die->actor->BuildActionTween(motion);
  signal->delayBefore = cues.delayBefore;
  signal->onStart = cues.onStart;
  signal->onFinish = cues.onFinish;
  signal->delayAfter = cues.delayAfter;
  die->QueueSignal(signal, parent, cues.routine);
}

// The side is worked out from the die's own cell at the time of the call, which is why a die
// without a cell is turned away first.
void QueueLunge(Ref<Die> die, Ref<Cell> target, Ref<GameAction> parent) {
  if (!die->cell) return;
  die->actor->QueueAnimatedSignal(ActorMotion::Strike, parent,
                                  {.side = die->cell->GetSideOf(target), .targetCell = target});
}

// The suffix is copied into a string because the callback runs later, when the text behind the
// caller's view may be gone.
Callback<void()> Saying(Ref<Die> die, std::string_view suffix) {
  return {die, [die, suffix = std::string(suffix)] { die->Say(suffix); }};
}

// The signal is already queued when it is returned, so a caller that wants a pause must set it
// before the signal's turn comes. finishesAfterPause then holds the speech back until that pause
// is over.
Ref<DieSignalAction> QueueMotionThenSay(Ref<Die> die, ActorMotion motion, Ref<GameAction> parent,
                                        std::string_view suffix) {
  const Ref<DieSignalAction> signal = New<DieSignalAction>();
  signal->sequence = die->actor->BuildActionTween(motion);
  signal->onFinish = Saying(die, suffix);
  signal->finishesAfterPause = true;
  die->QueueSignal(signal, parent);
  return signal;
}

// There is no tween here, so no body is needed. The signal bypasses the die's own QueueSignal,
// which is why its die is filled in by hand.
void QueueCue(Ref<Die> die, Callback<void()> show, Ref<GameAction> parent, float pause) {
  const Ref<DieSignalAction> signal = New<DieSignalAction>();
  signal->die = die;
  signal->onStart = show;
  signal->delayAfter = pause;
  QueueUnder(parent, signal);
}

void SetRollSpeed(Ref<Die> die, float speed) {
  if (die->actor) die->actor->GetAnimator()->SetFloat(body_animator::kRollSpeed, speed);
}

Ref<GameObject> SpawnEffect(std::string_view name, Ref<Transform> parent) {
  const Ref<Prefab> prefab = AssetLibrary::Instance()->GetEffectPrefab(name);
  return prefab ? Instantiate(prefab, parent) : nullptr;
}

// A missing prefab is passed on as null, which ReplayAt and ReplayUprightAt accept; code that
// plays the system itself has to test it.
Ref<ParticleSystem> SpawnParticles(std::string_view name, Ref<Transform> parent) {
  const Ref<GameObject> effect = SpawnEffect(name, parent);
  return effect ? effect->GetComponent<ParticleSystem>() : nullptr;
}

// The effect is moved between Stop and Play so that the new run begins at the anchor and not where
// the last one was shown.
void ReplayAt(Ref<ParticleSystem> effect, Ref<Transform> anchor) {
  if (!effect) return;
  effect->Stop();
  effect->GetTransform()->SetPositionAndRotation(anchor->Position(), anchor->Rotation());
  effect->Play();
}

void ReplayUprightAt(Ref<ParticleSystem> effect, Ref<Transform> anchor) {
  if (!effect) return;
  effect->Stop();
  effect->GetTransform()->SetPositionAndRotation(anchor->Position(), kIdentity);
  effect->Play();
}

// Mind the order: pitch comes before volume here, while PlaySound takes volume before pitch.
void PlayDieSound(std::string_view name, float pitch, float volume, float delay) {
  const Ref<AudioClip> clip = AssetLibrary::Instance()->GetRandomSound(name);
  AudioManager::Instance()->PlaySound(AudioChannel::Effects, clip, volume, pitch, SoundPriority::Low, delay);
}

// The side's number is used directly as an anchor type, so the values of the two enumerations must
// keep matching. The slight random pitch, from 1.0 to 1.1, keeps repeated knocks from sounding
// alike.
void ShowKnock(Ref<ParticleSystem> effect, Ref<DieActor> body, Side side) {
  constexpr float kHighestPitch = 1.1f;
  ReplayAt(effect, body->GetAnchor(static_cast<AnchorType>(side)));
  PlayDieSound(sounds::kStrike, Random::Range(1.0f, kHighestPitch));
}

std::string UiTextOf(std::string_view key) {
  const Ref<UiText> row = UiTextTable::Get(key);
  return row ? row->text : std::string();
}

std::string SpeechOf(std::string_view key) {
  const Ref<SpeechLine> line = SpeechTable::Get(key);
  return line ? line->text : std::string();
}

std::string Labelled(std::string_view uiTextKey, std::string_view value) {
  return fmt::format("{}: {}", UiTextOf(uiTextKey), value);
}

std::string CounterText(std::string_view label, int count, int maximum) {
  return fmt::format("{} {}/{}", label, count, maximum);
}

void SayLine(Ref<Die> die, std::string_view speechKey) {
  const std::string line = SpeechOf(speechKey);
  if (!line.empty()) die->SayText(line);
}

// The line is tested before the counter is added. Afterwards the text would never be empty, and a
// missing line would show a bare count such as " 2/3".
void SayCounterLine(Ref<Die> die, std::string_view speechKey, int count, int maximum) {
  const std::string line = SpeechOf(speechKey);
  if (!line.empty()) die->SayText(CounterText(line, count, maximum));
}

std::string JoinTitles(const List<Ref<Die>>& dice) {
  return Join(dice.Map([](Ref<Die> die) { return die->definition->title; }), ", ");
}

// The inventory is searched only when the catalogue knows the name and the party owns that
// definition; failing either gives null.
Ref<Die> PartyDieNamed(std::string_view name) {
  const Ref<DiceInventory> inventory = DiceInventory::Instance();
  const Ref<DieDefinition> definition = DieCatalogue::GetByName(name);
  return definition && inventory->OwnsDefinition(definition) ? inventory->FindByDefinitionName(name) : nullptr;
}

}  // namespace pebblor
