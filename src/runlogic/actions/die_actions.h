#pragma once

#include "runlogic/actions/game_action.h"

namespace pebblor {

class Cell;
class Component;
class Die;
class DieActor;
class DieRowAction;
class DieSignalAction;
class Sequence;
class Transform;
class Tween;
enum class ReleaseMode;

/// Receives the signal and its `routineArgument`.
using SignalRoutine = Callback<FloatCoroutine(Ref<DieSignalAction>, Ref<Object>)>;

/// Bodies and cells that a die kind hands to the routine of its signal.
class SignalTargets : public Object {
 public:
  List<Ref<DieActor>> actors;
  List<Ref<Cell>> cells;
};

/// Has one die play an animation in its turn. The die waits `delayBefore`, calls `onStart`, plays the sequence to its
/// end, calls `onFinish`, awaits the routine and waits `delayAfter`. A sequence that never completes holds the queue.
class DieSignalAction : public GameAction {
 public:
  std::string Describe() const override;

  /// Starts the sequence; `sequenceFinished` is set when it completes, or at once when there is none.
  void PlaySequence();
  /// Keeps the longest duration among the tweens it is shown.
  void TrackTweenDuration(Ref<Tween> tween);

  Ref<Die> die;
  Ref<Sequence> sequence;
  Callback<void()> onStart;
  Callback<void()> onFinish;
  SignalRoutine routine;
  Ref<Object> routineArgument;
  /// When set, the die reacts only if it answers true.
  Callback<bool(Ref<DieSignalAction>)> filter;
  float longestTweenDuration = 0.0f;
  bool sequenceFinished = false;
  float delayAfter = 0.0f;
  float delayBefore = 0.0f;
  /// Some kinds finish with a line once their pause is over: then `delayAfter` comes before `onFinish`.
  bool finishesAfterPause = false;
};

/// Takes a die off the board: its body runs the routine, by default its exit, and then leaves its cell.
class CallbackAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<Die> die;
  Ref<DieActor> actor;
  ActionRoutineCallback routine;
  Callback<void()> completion;
};

/// Hears how a seal went.
using SealCallback = Callback<void(Ref<DieRowAction>)>;

/// Strikes a die. An ordinary die answers by queueing a `DieRowAction` on itself with the same settings and tags.
class DieCommandAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<DieActor> actor;
  Ref<Die> targetDie;
  SealCallback completion;
  bool allFaces = false;
  int count = 0;
};

/// Seals faces of a die. Cancel it in the pre phase to protect the die.
class DieRowAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<Die> targetDie;
  Ref<DieActor> actor;
  bool allFaces = false;
  /// How many random faces to seal; 0 seals the current face.
  int count = 0;
  /// The results, written in the main phase.
  bool somethingSealed = false;
  int sealedCount = 0;
  /// Called also when the action was cancelled.
  SealCallback completion;
};

/// Sends a die from its cell back to the lineup, so that it can be thrown again. A die that refuses cancels it.
class DieValueAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<DieActor> actor;
  Ref<Die> targetDie;
  /// The cell that the die leaves; the die fills it in.
  Ref<Cell> source;
  float value = 0.0f;
  /// Called when the die is back.
  Callback<void()> completion;
};

/// Lets `otherDie` knock the die that stands on `cell` off the board.
class DieToDieAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<Cell> cell;
  Ref<Die> otherDie;
  /// Seconds to wait afterwards.
  float delay = 0.0f;
  ReleaseMode releaseMode{};
  /// Called with the transform of the body that is hit.
  Callback<void(Ref<Transform>)> callback;
  /// Awaited before the cell releases the die.
  ActionRoutineCallback routine;
  /// The body plays its exit animation in `DieActor::HitRoutine`.
  bool hit = false;
};

/// Has a die's lineup take its rolled dice back.
class DieAmountAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<Die> die;
  float amount = 0.0f;
};

/// Has a battle character roll.
class CharacterAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<Component> character;
};

}  // namespace pebblor
