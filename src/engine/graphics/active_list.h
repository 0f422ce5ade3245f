#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/core/reset.h"

namespace pebblor {

/// The components of one kind that are active and enabled, oldest first. They add and remove themselves, so that a
/// frame need not search the scene for them.
template <class T>
class ActiveList {
 public:
  static void Add(T* component) { components->Add(component); }
  static void Remove(T* component) { components->Remove(component); }
  static const List<Ref<T>>& All() { return *components; }

 private:
  static inline Resettable<List<Ref<T>>> components;
};

}  // namespace pebblor
