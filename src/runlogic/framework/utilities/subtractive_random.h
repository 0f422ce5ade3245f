#pragma once

#include <array>

namespace pebblor {

/// Knuth's subtractive generator, for draws that must depend on a seed alone and leave the global generator be.
class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(int seed);

  /// A value in [0, 1).
  double NextDouble();

 private:
  static constexpr int kStateCount = 55;
  static constexpr int kLag = 21;

  /// Counted from 1, as in Knuth's description.
  std::array<int, kStateCount + 1> state{};
  int index = 0;
  int laggedIndex = kLag;
};

}  // namespace pebblor
