#pragma once

#include "engine/core/list.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"

namespace pebblor {

/// A uniformly drawn row. Null, and without a draw, when there is none.
template <class Row>
Ref<Row> PickAnyOrNone(const List<Ref<Row>>& rows) {
  return rows.IsEmpty() ? nullptr : rows[Random::Range(0, rows.Count())];
}

/// A uniformly drawn element. An empty list is an error.
template <class T>
T PickAny(const List<T>& items) {
  return items[Random::Range(0, items.Count())];
}

}  // namespace pebblor
