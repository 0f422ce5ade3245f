#pragma once

#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

/// The base of a manager, of which there is one at a time: `class RunManager : public Singleton<RunManager>`.
template <class T>
class Singleton : public CachedBehaviour {
 public:
  /// The stored instance; failing that, the first active one in the scene; failing that, a new one on an object of
  /// its own, which ends with the scene unless the manager sees to that itself.
  static Ref<T> Instance() {
    if (!stored) stored = FindObjectOfType<T>();
    if (!stored) stored = GameObject::Create(TypeName(typeid(T)) + " (Singleton)")->AddComponent<T>();
    return stored;
  }

  /// Never finds or creates one.
  static bool HasInstance() { return static_cast<bool>(stored); }

  /// Forgets the stored instance without destroying it.
  static void ClearInstance() { stored = nullptr; }

 private:
  // Weak, so it needs no reset: it is empty as soon as its manager has gone.
  static inline WeakRef<T> stored;
};

}  // namespace pebblor
