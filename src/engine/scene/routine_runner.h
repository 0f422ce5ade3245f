#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace pebblor {

/// Runs the components' coroutines and delayed calls. Game code reaches it through `Component`.
class RoutineRunner {
 public:
  /// The points of a frame at which routines go on.
  enum class Moment { FixedStep, AfterUpdate, EndOfFrame };

  static Ref<AsyncOperation> Start(Ref<Component> owner, Routine routine);
  static void StopAll(const Component& owner);
  static void Resume(Moment moment);

  /// A period of 0 makes it a single call.
  static void Schedule(Ref<Component> owner, Callback<void()> call, float delay, float period);
  /// An empty `call` stands for any.
  static void Cancel(const Component& owner, Callback<void()> call);
  static void MakeDueCalls();
};

}  // namespace pebblor
