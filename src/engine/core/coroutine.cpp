#include "engine/core/coroutine.h"

namespace pebblor::detail {
namespace {

PromiseBase* Hold(PromiseBase* promise) {
  if (promise) ++promise->holders;
  return promise;
}

void LetGo(PromiseBase* promise) {
  if (promise && --promise->holders == 0) promise->frame.destroy();
}

}  // namespace

PromiseBase::~PromiseBase() {
  if (owner) --owner->coroutines;
  Release(owner);
}

void PromiseBase::Pin(Anchor* anchor) {
  owner = Retain(anchor);
  if (owner) ++owner->coroutines;
}

void PromiseBase::unhandled_exception() {
  failure = std::current_exception();
  try {
    throw;
  } catch (Error& error) {
    error.AddCoroutine(name);
  } catch (...) {
    // Other exceptions have nowhere to note it, and are passed on as they are.
  }
}

CoroutineBase::CoroutineBase(PromiseBase* promise) : promise(Hold(promise)) {}

CoroutineBase& CoroutineBase::operator=(const CoroutineBase& other) {
  LetGo(std::exchange(promise, Hold(other.promise)));
  return *this;
}

CoroutineBase::~CoroutineBase() { LetGo(promise); }

bool CoroutineBase::Step() const {
  if (IsDone()) return false;
  if (promise->running) throw Error("A coroutine cannot step itself");

  // The step may drop every other holder, this one included.
  const CoroutineBase held = *this;
  PromiseBase& state = *held.promise;
  state.running = true;
  state.frame.resume();
  state.running = false;
  if (state.failure) std::rethrow_exception(std::exchange(state.failure, nullptr));
  return !state.frame.done();
}

}  // namespace pebblor::detail
