#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/color.h"

namespace pebblor {

/// A point of a curve, with the slopes at which the curve arrives and leaves. An infinite slope makes a step.
struct Keyframe {
  static constexpr float kEvenWeight = 1.0f / 3;

  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  /// How far each tangent's pull reaches, as a share of the way to the neighbouring key.
  float inWeight = kEvenWeight;
  float outWeight = kEvenWeight;
};

/// A smooth function through keyframes. It is level before the first and after the last, and 0 without any.
class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<Keyframe> keyframes);

  static Curve Constant(float value);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  /// Replaces a key at the same time.
  void AddKey(Keyframe key);
  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return keys; }
  bool IsEmpty() const { return keys.empty(); }
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

 private:
  std::vector<Keyframe> keys;
};

/// Colours blended between stops, which are given by rising time. White without any.
struct Gradient {
  struct Stop {
    float time = 0;
    Color color;
  };

  std::vector<Stop> stops;

  Color Evaluate(float time) const;
};

}  // namespace pebblor
