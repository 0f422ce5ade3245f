#pragma once

#include "runlogic/actions/game_action.h"

namespace pebblor {

class CoroutineAction;
class Die;

/// The change from one turn to the next; the encounter carries it out in the main phase.
class TurnAction : public GameAction {
 public:
  std::string Describe() const override;

  /// Empty when the encounter queued it.
  Ref<Object> owner;
  float delay = 0.0f;
  bool fromEncounter = false;
};

using CoroutineActionRoutine = Callback<FloatCoroutine(Ref<CoroutineAction>)>;
using CoroutineActionCallback = Callback<void(Ref<CoroutineAction>)>;

/// Work that waits for its turn in the queue, and that no reactor is asked about. The queue awaits `routine`, calls
/// `afterRoutine` and then `onFinish`.
class CoroutineAction : public GameAction {
 public:
  std::string Describe() const override;

  CoroutineActionCallback afterRoutine;
  CoroutineActionRoutine routine;
  List<Ref<Die>> dice;
  Callback<void()> onFinish;
  /// The parameter text of the effect entry that it stands for.
  std::string parameters;
};

}  // namespace pebblor
