#pragma once

#include "engine/core/callback.h"
#include "engine/core/coroutine.h"

namespace pebblor {

/// Work that goes on over several frames. A `Routine` waits for it by yielding it.
class AsyncOperation : public Object {
 public:
  virtual bool IsDone() const = 0;
  /// From 0 to 1.
  virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
};

struct Wait;

/// A coroutine that a component runs with `StartCoroutine`. It yields a `Wait`, another `Routine` or an operation.
using Routine = Coroutine<Wait>;

/// What a `Routine` waits for before its next step. Every wait but that for a nested routine lasts at least a frame.
struct Wait {
  enum class Kind { NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds, Condition, Nested };

  Wait() = default;
  Wait(Routine nested) : kind(Kind::Nested), nested(nested) {}
  template <class Operation>
  Wait(Ref<Operation> operation) : Wait(For(operation)) {}

  static Wait NextFrame() { return {}; }
  static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
  static Wait FixedStep() { return Wait(Kind::FixedStep); }
  static Wait Seconds(float seconds) { return Wait(Kind::Seconds, seconds); }
  /// Goes on also while the game is paused.
  static Wait RealSeconds(float seconds) { return Wait(Kind::RealSeconds, seconds); }
  static Wait Until(Callback<bool()> condition);
  static Wait For(Ref<AsyncOperation> operation);

  Kind kind = Kind::NextFrame;
  float seconds = 0;
  Callback<bool()> condition;
  Routine nested;

 private:
  explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
};

}  // namespace pebblor
