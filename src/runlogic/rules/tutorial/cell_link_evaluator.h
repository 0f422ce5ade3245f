#pragma once

#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {

class Board;
class CellParticleEmitter;

/// One burst of a hint.
struct CellLink {
  Ref<CellParticleEmitter> emitter;
  StatusKind kind = StatusKind::None;
  /// Seconds until the next burst.
  float delay = 0.0f;
};

/// Teaches the first run's patterns of an Ember and a Dew with a loop of bursts over the cells. With one item down it
/// points at the cell for its partner, with the pair complete it shows nothing, and otherwise every place where the
/// pair could lie.
class CellLinkEvaluator : public CachedBehaviour {
 public:
  /// Puts the emitters on the cells of the encounter's board.
  void AlignToBoard();

  /// The four lessons: the Dew lies to the right of the Ember, to its left, below it, or above and to its left.
  void EvaluateRowForward();
  void EvaluateRowBackward();
  void EvaluateAcross();
  void EvaluateDiagonal();
  /// Points at the one cell where a step of the tutorial wants an Ember.
  void ShowFixedLink();

  /// While a lesson asks for throws of its own, its arrow says where they go, and while the player reads a message the
  /// hint would step on beside the words: it waits meanwhile. Each hold is released on its own; once none is left, the
  /// hint shows what the last evaluation found.
  void HoldBack(bool hold);

  /// Particles that are in the air fade by themselves. Also ends every hold, and forgets the fight's links.
  void Stop();
  /// The card that the hint was for has gone: nothing more shows until the next evaluation. Holds stay.
  void Withdraw();
  void StopAllEmitters();
  void OnDestroy() override { Stop(); }

  /// One for each cell, in index order.
  List<Ref<CellParticleEmitter>> emitters;
  List<CellLink> links;

 private:
  struct Lesson;

  void Evaluate(const Lesson& lesson);
  /// Puts the emitter of that index where its cell's die stands now.
  void PlaceOnCell(int index);
  void Restart();
  void StopRoutine();
  FloatCoroutine PlayLinks();

  CoroutineHandle linkRoutine;
  int holds = 0;
  Ref<Board> board;
};

}  // namespace pebblor
