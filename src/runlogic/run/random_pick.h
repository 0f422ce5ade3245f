#pragma once

#include "engine/core/list.h"
#include "engine/core/random.h"

namespace pebblor {

/// An element drawn with the engine's generator. An empty list gives none, and costs no draw.
template <class T>
Ref<T> PickOrNone(const List<Ref<T>>& items) {
  return items.IsEmpty() ? nullptr : items[Random::Range(0, items.Count())];
}

}  // namespace pebblor
