#pragma once

#include "engine/scene/routine.h"
#include "runlogic/framework/movement/movable_object.h"

namespace pebblor {

class DiceLineup;
class TintedDieActor;

/// Waits until the player picks up the first die of the party, and then flies it into the lineup.
class TutorialDieFlight : public Component {
 public:
  void SetPanel(Ref<DiceLineup> lineup) { panel = lineup; }
  /// Takes the body of the first party die, if that is a tinted one.
  void FindActor();
  /// Starts the flight; the handle can be waited for.
  CoroutineHandle Run();
  void MarkSelected() { selected = true; }

  Ref<TintedDieActor> actor;
  Ref<DiceLineup> panel;

 private:
  FloatCoroutine FlightRoutine();

  bool selected = false;
};

/// An object that sets off for its target as it starts, and reports once when it is done with.
class TargetMover : public MovableObject {
 public:
  void Start() override;
  FloatCoroutine MoveToTarget();
  void SetOnFinished(Callback<void()> callback) { onFinished = callback; }
  /// Reports, and destroys the object.
  void Finish();

  Ref<Transform> target;
  bool started = false;

 private:
  Callback<void()> onFinished;
};

/// Waits for one frame when it starts.
class FrameDelay : public Component {
 public:
  void Start() override { StartCoroutine(WaitOneFrame()); }

 private:
  Routine WaitOneFrame();
};

}  // namespace pebblor
