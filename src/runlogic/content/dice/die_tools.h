#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/particle_system.h"
#include "engine/scene/transform.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/die.h"
#include "runlogic/rules/rule_utils.h"

// The mechanics that several die kinds share.

namespace pebblor {

using Cells = List<Ref<Cell>>;

/// Moves the die to a random empty neighbour of its cell, if there is one.
void HopToEmptyNeighbour(Ref<Die> die, float seconds, Ref<GameAction> parent, const MoveOptions& options = {});
/// A move's arrival callback that rolls the die that has moved.
void RollOnArrival(Ref<GameAction> parent, Ref<Cell> from, Ref<Cell> to, Ref<DieActor> mover, Ref<GameAction> move);
Ref<ProjectilePath> PathBetween(ProjectilePathType type, Ref<Cell> from, Ref<Cell> to);
Cells CellsExcept(Cells cells, Ref<Cell> excluded);
/// The side of a cell on which the other row lies.
Side FacingSideOf(Ref<Cell> cell);

/// The cell's left and right neighbours, as far as it has them.
Cells SideCellsOf(Ref<Cell> cell);
Cells EmptyOf(const Cells& cells);
Cells OccupiedOf(const Cells& cells);
/// Whether a die stands here that is not a special one.
bool HoldsOrdinaryDie(Ref<Cell> cell);

/// The settings for an item that is to last as long as the one that the effect throws, or as this one.
EffectOptions LastingLike(Ref<EffectAction> effect);
EffectOptions LastingLike(Ref<CellItem> item);
/// Neither Tar nor Ash.
bool IsOrdinaryKind(StatusKind kind);
/// Throws an Ember, a Dew and a Moss; without a target, each at a cell that has room.
void ThrowOneOfEachKind(Ref<Die> die, Ref<Cell> target, Ref<GameAction> parent);

/// The face that only drops an item of this common kind; none for another kind.
Ref<DieFace> PlainFaceOf(StatusKind kind);
/// Whether the row has this ability key.
bool IsFace(Ref<DieFace> row, std::string_view key);
/// Whether all of the die's counted faces have this ability key.
bool ShowsOnly(const Die& die, std::string_view key);
/// The numbers of the die's current faces that do not have this ability key.
List<int> FacesWithout(const Die& die, std::string_view key);
/// Those of the face numbers that the die has not sealed.
List<int> Unsealed(const Die& die, const List<int>& faceNumbers);
/// The allowed faces of a roll that must land on this one.
List<int> OnlyFace(int faceNumber);
/// The allowed faces of a die that is to land on these in the first and the second throw of a fight.
List<int> OpeningFaces(int first, int second);
/// Ends a roll for show: the die's next roll lands on the face that its body now has up.
void ForceShownFace(Ref<DieTargetAction> show);

/// What goes with a motion on the spot, in the order in which it happens.
struct MotionCues {
  float delayBefore = 0;
  Callback<void()> onStart;
  Callback<void()> onFinish;
  SignalRoutine routine;
  float delayAfter = 0;
};

void QueueMotion(Ref<Die> die, ActorMotion motion, Ref<GameAction> parent, const MotionCues& cues = {});
/// Has the die lunge toward a neighbouring cell, if it stands on the board.
void QueueLunge(Ref<Die> die, Ref<Cell> target, Ref<GameAction> parent);
/// A cue on which the die speaks its line with this suffix.
Callback<void()> Saying(Ref<Die> die, std::string_view suffix = {});
/// Has the die play a motion on the spot and then speak, once the pause that the caller may give the signal is over.
Ref<DieSignalAction> QueueMotionThenSay(Ref<Die> die, ActorMotion motion, Ref<GameAction> parent,
                                        std::string_view suffix = {});
/// Has `show` called at its place in the queue, which then pauses.
void QueueCue(Ref<Die> die, Callback<void()> show, Ref<GameAction> parent, float pause = 0);
/// Plays the body's rolls faster, so that a long run of them does not drag.
void SetRollSpeed(Ref<Die> die, float speed);

/// An effect prefab at its parent's origin; none when the library lacks it.
Ref<GameObject> SpawnEffect(std::string_view name, Ref<Transform> parent);
Ref<ParticleSystem> SpawnParticles(std::string_view name, Ref<Transform> parent);
/// Starts the effect afresh at an anchor, turned like it or upright. Nothing without an effect.
void ReplayAt(Ref<ParticleSystem> effect, Ref<Transform> anchor);
void ReplayUprightAt(Ref<ParticleSystem> effect, Ref<Transform> anchor);
/// A variant of a sound, at low priority.
void PlayDieSound(std::string_view name, float pitch = 1, float volume = 1, float delay = 0);
/// The spark and the sound of a body that knocks against a side.
void ShowKnock(Ref<ParticleSystem> effect, Ref<DieActor> body, Side side);

/// One marker on each cell of the encounter's board, in its order.
template <class Marker>
List<Ref<Marker>> MarkEveryCell(std::string_view name) {
  List<Ref<Marker>> markers;
  const Ref<Board> board = EncounterBoard();
  for (Ref<Cell> cell : board ? board->cells : Cells()) {
    if (const auto marker = SpawnEffect(name, cell->GetTransform())) markers.Add(marker->GetComponent<Marker>());
  }
  return markers;
}

template <class Marker>
void ShowMarkers(const List<Ref<Marker>>& markers, bool shown) {
  for (Ref<Marker> marker : markers) {
    if (marker) marker->GetGameObject()->SetActive(shown);
  }
}

template <class Marker>
void DestroyMarkers(List<Ref<Marker>>& markers) {
  for (Ref<Marker> marker : markers) {
    if (marker) Destroy(marker->GetGameObject());
  }
  markers.Clear();
}

/// These two are empty for a key that the table lacks.
std::string UiTextOf(std::string_view key);
std::string SpeechOf(std::string_view key);
/// "Label: value"
std::string Labelled(std::string_view uiTextKey, std::string_view value);
/// "Label 2/3"
std::string CounterText(std::string_view label, int count, int maximum);
/// The die says the line with this key, followed by "2/3" when a maximum is given. A line that the table lacks is not
/// said at all, so no empty bubble pops up with its sound.
void SayLine(Ref<Die> die, std::string_view speechKey);
void SayCounterLine(Ref<Die> die, std::string_view speechKey, int count, int maximum);
/// "Pebble, Steam"
std::string JoinTitles(const List<Ref<Die>>& dice);
/// The party's die of this name, or none.
Ref<Die> PartyDieNamed(std::string_view name);

}  // namespace pebblor
