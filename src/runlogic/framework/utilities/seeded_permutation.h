#pragma once

#include "engine/core/list.h"

namespace pebblor {

/// An ordering of 0 to count - 1 that depends on the seed alone, made by a small linear congruential generator.
class SeededPermutation {
 public:
  SeededPermutation(int seed, int count);

  float NextFloat();
  /// Both ends are included.
  int Range(int minimum, int maximum);
  const List<int>& Order() const { return order; }

 private:
  int state;
  List<int> order;
  int step = 1;
};

}  // namespace pebblor
