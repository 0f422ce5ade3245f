/*
 * Counts the callbacks that share a closure and deletes it with the last, which also gives up its
 * strong or weak count on the owner's anchor.
 */
#include "engine/core/callback.h"

namespace pebblor::detail {
namespace {

Closure* Hold(Closure* closure) {
  if (closure) ++closure->holders;
  return closure;
}

void LetGo(Closure* closure) {
  if (closure && --closure->holders == 0) delete closure;
}

}  // namespace

Closure::~Closure() { keepsOwner ? Release(owner) : ReleaseWeak(owner); }

void Closure::SetOwner(Anchor* anchor, bool keep) {
  owner = keep ? Retain(anchor) : RetainWeak(anchor);
  keepsOwner = keep;
}

CallbackBase::CallbackBase(const CallbackBase& other) : closure(Hold(other.closure)) {}

CallbackBase& CallbackBase::operator=(const CallbackBase& other) {
  // The new closure is held before the old one is let go, so that self-assignment cannot delete it
  // in between.
  LetGo(std::exchange(closure, Hold(other.closure)));
  return *this;
}

CallbackBase::~CallbackBase() { LetGo(closure); }

bool CallbackBase::IsSameAs(const CallbackBase& other) const {
  if (closure == other.closure) return true;
  if (!closure || !other.closure) return false;
  // Separately made lambdas have no target to compare, so they differ even under one owner.
  const bool hasTarget = closure->target != decltype(closure->target){};
  return hasTarget && closure->owner == other.closure->owner && closure->target == other.closure->target;
}

}  // namespace pebblor::detail
