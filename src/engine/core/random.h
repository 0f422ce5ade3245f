#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace pebblor {

/// A seeded stream of random numbers that is the same on every machine. Neighbouring seeds give unrelated streams,
/// from the first number on. A copy carries on from the same place.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::int64_t seed = 0);

  std::uint32_t NextBits();
  /// From min up to but not including max; min when the two are equal.
  int Range(int min, int max);
  /// From min to max, both included.
  float Range(float min, float max);
  /// From 0 to 1, both included.
  float Value();
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Quat Rotation();

  bool operator==(const RandomGenerator&) const = default;

 private:
  std::array<std::uint32_t, 4> state;
};

/// The game's shared generator. The engine's reset seeds it with 0.
class Random {
 public:
  static void InitState(std::int64_t seed) { State() = RandomGenerator(seed); }
  /// Copy it and assign it back to make draws that leave no trace.
  static RandomGenerator& State();
  /// A seed that differs from one start of the program to the next.
  static int FreshSeed();

  static int Range(int min, int max) { return State().Range(min, max); }
  static float Range(float min, float max) { return State().Range(min, max); }
  static float Value() { return State().Value(); }
  static Vec2 InsideUnitCircle() { return State().InsideUnitCircle(); }
  static Vec3 InsideUnitSphere() { return State().InsideUnitSphere(); }
  static Vec3 OnUnitSphere() { return State().OnUnitSphere(); }
  static Quat Rotation() { return State().Rotation(); }
};

}  // namespace pebblor
