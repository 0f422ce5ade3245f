/*
 * Expands a 64-bit seed into the four words of generator state, and derives ranges, points and
 * rotations from the 32-bit draws. Every other draw ends in NextBits, so the number and order of
 * draws inside a method are part of what a seed produces. The shared generator starts at seed 0
 * and returns to it on reset.
 */
#include "engine/core/random.h"

#include <bit>
#include <random>

#include "engine/core/reset.h"

namespace pebblor {
namespace {

Resettable<RandomGenerator> shared;

/// One step of SplitMix64, which turns a counter into well-mixed bits.
std::uint64_t NextMixed(std::uint64_t& counter) {
  std::uint64_t bits = counter += 0x9E3779B97F4A7C15u;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
  return bits ^ (bits >> 31);
}

}  // namespace

RandomGenerator::RandomGenerator(std::int64_t seed) {
  auto counter = static_cast<std::uint64_t>(seed);
  for (std::uint32_t& word : state) word = static_cast<std::uint32_t>(NextMixed(counter) >> 32);
}

// The xoshiro128** algorithm. Changing it changes the run that every seed gives.
std::uint32_t RandomGenerator::NextBits() {
  // Taken from the state before it is stirred below.
  const std::uint32_t bits = std::rotl(state[1] * 5, 7) * 9;
  const std::uint32_t shifted = state[1] << 9;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= shifted;
  state[3] = std::rotl(state[3], 11);
  return bits;
}

int RandomGenerator::Range(int min, int max) {
  // Returns without a draw, so the stream stays where it was.
  if (min == max) return min;
  const std::int64_t span = std::int64_t{max} - min;
  // Scales the 32 bits down to 0 up to span - 1: with a span of 10, bits of 0x80000000 give 5. A
  // negative span counts downwards, so Range(5, 2) gives 5, 4 or 3.
  const auto step = static_cast<std::int64_t>(NextBits() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
  return static_cast<int>(span > 0 ? min + step : min - step);
}

float RandomGenerator::Range(float min, float max) {
  // Rounding may carry the blend past an end; the bounds are sorted because min may be the larger.
  return Clamp(LerpUnclamped(min, max, Value()), std::min(min, max), std::max(min, max));
}

float RandomGenerator::Value() {
  // 24 bits are what a float holds exactly, so the top draw divides to exactly 1.
  constexpr float kLargest = (1 << 24) - 1;
  return static_cast<float>(NextBits() >> 8) / kLargest;
}

Vec2 RandomGenerator::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * kPi);
  // Without the root, points would crowd towards the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
  const float height = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomGenerator::Rotation() {
  // Two statements fix the order of the draws, which a single expression would leave to the
  // compiler.
  const Quat aim = FromToRotation(kForward, OnUnitSphere());
  return aim * AngleAxis(Range(0.0f, 360.0f), kForward);
}

RandomGenerator& Random::State() { return *shared; }

int Random::FreshSeed() { return static_cast<int>(std::random_device()() >> 1); }

}  // namespace pebblor
