/*
 * Builds the ordering by drawing positions from a shrinking pool of numbers. While it does, the
 * state grows by 1 a draw; afterwards it grows by the first number of the finished order.
 */
#include "runlogic/framework/utilities/seeded_permutation.h"

#include <cstdint>

#include "engine/core/math.h"

namespace pebblor {
namespace {

constexpr uint32_t kMultiplier = 9301;
constexpr uint32_t kIncrement = 49297;
constexpr int kModulus = 233280;

}  // namespace

SeededPermutation::SeededPermutation(int seed, int count) : state(seed) {
  List<int> pool;
  for (int i = 0; i < count; ++i) pool.Add(i);
  while (!pool.IsEmpty()) order.Add(pool.RemoveAt(Range(0, pool.Count() - 1)));
  step = order.First();
}

// With seed 0 the first draw is (9301 + 49297) / 233280, about 0.251. For count 4 that picks
// position 1.
float SeededPermutation::NextFloat() {
  // Unsigned, so that large states wrap.
  const uint32_t advanced = static_cast<uint32_t>(state) + static_cast<uint32_t>(step);
  state = static_cast<int>(advanced);
  return static_cast<float>(static_cast<int>(advanced * kMultiplier + kIncrement) % kModulus) / kModulus;
}

int SeededPermutation::Range(int minimum, int maximum) {
  return FloorToInt(NextFloat() * static_cast<float>(maximum - minimum + 1) + static_cast<float>(minimum));
}

}  // namespace pebblor
