/*
 * Fills a table of 55 numbers from the seed, stirs it in four rounds, and makes each draw by
 * subtracting one entry from another. The result replaces an entry, so every draw shapes later
 * ones.
 */
#include "runlogic/framework/utilities/subtractive_random.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace pebblor {
namespace {

constexpr int kModulus = std::numeric_limits<int>::max();
constexpr int kSeedConstant = 161803398;
constexpr int kWarmUpRounds = 4;
constexpr int kWarmUpLag = 30;

/// The difference, brought back above zero. Large seeds overflow here, and must wrap.
int Subtract(int a, int b) {
  const int difference = static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
  return difference < 0 ? difference + kModulus : difference;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int seed) {
  // The smallest int has no positive counterpart, so std::abs cannot take it. A seed and its
  // negative give the same sequence.
  int previous = kSeedConstant - (seed == std::numeric_limits<int>::min() ? kModulus : std::abs(seed));
  int next = 1;
  state[kStateCount] = previous;
  for (int i = 1; i < kStateCount; ++i) {
    // Visits 21, 42, 8 and so on: each place from 1 to 54 once, as 21 and 55 share no factor.
    const int place = kLag * i % kStateCount;
    state[place] = next;
    next = Subtract(previous, next);
    previous = state[place];
  }
  for (int round = 0; round < kWarmUpRounds; ++round) {
    for (int i = 1; i <= kStateCount; ++i) state[i] = Subtract(state[i], state[1 + (i + kWarmUpLag) % kStateCount]);
  }
}

double SubtractiveRandom::NextDouble() {
  index = index % kStateCount + 1;
  laggedIndex = laggedIndex % kStateCount + 1;
  int value = Subtract(state[index], state[laggedIndex]);
  // Keeps the quotient below 1.
  if (value == kModulus) --value;
  state[index] = value;
  return static_cast<double>(value) / kModulus;
}

}  // namespace pebblor
