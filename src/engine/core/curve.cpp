/*
 * Evaluates keyframed curves and colour gradients by finding the first key later than the given
 * time and blending it with the one before. AddKey keeps a curve's keys in rising time without
 * duplicates, which this search depends on. Segments with even weights have a direct formula,
 * while the others go through EvaluateWeighted.
 */
#include "engine/core/curve.h"

#include "engine/core/math.h"

namespace pebblor {
namespace {

float Bezier(float start, float firstHandle, float secondHandle, float end, float t) {
  const float rest = 1 - t;
  return rest * rest * (rest * start + 3 * t * firstHandle) + t * t * (3 * rest * secondHandle + t * end);
}

/// With uneven weights time does not pass evenly along the segment, so the point for a time has to be searched for.
float EvaluateWeighted(const Keyframe& from, const Keyframe& to, float progress) {
  constexpr int kHalvings = 24;
  float low = 0;
  float high = 1;
  // Time itself runs along a Bezier from 0 to 1, and each halving keeps the half in which it
  // reaches progress. This needs time to rise throughout, as it does with weights from 0 to 1.
  for (int i = 0; i < kHalvings; ++i) {
    const float middle = (low + high) / 2;
    (Bezier(0, from.outWeight, 1 - to.inWeight, 1, middle) < progress ? low : high) = middle;
  }
  const float span = to.time - from.time;
  return Bezier(from.value, from.value + from.outTangent * from.outWeight * span,
                to.value - to.inTangent * to.inWeight * span, to.value, low);
}

}  // namespace

Curve::Curve(std::initializer_list<Keyframe> keyframes) {
  for (const Keyframe& key : keyframes) AddKey(key);
}

Curve Curve::Constant(float value) { return {{0, value}, {1, value}}; }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  // With equal times the second key replaces the first, which leaves a constant endValue.
  const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return {{startTime, startValue}, {endTime, endValue}};
}

void Curve::AddKey(Keyframe key) {
  const auto next = std::find_if(keys.begin(), keys.end(), [&](const Keyframe& k) { return k.time >= key.time; });
  if (next != keys.end() && next->time == key.time) {
    *next = key;
  } else {
    keys.insert(next, key);
  }
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Strictly later, so that a time exactly on a key already belongs to the segment that the key
  // starts.
  const auto to = std::find_if(keys.begin(), keys.end(), [&](const Keyframe& key) { return key.time > time; });
  if (to == keys.begin()) return to->value;
  const Keyframe& from = to[-1];
  // An infinite slope would spoil the formulas below, so the earlier value holds until the next
  // key.
  if (to == keys.end() || std::isinf(from.outTangent) || std::isinf(to->inTangent)) return from.value;

  const float span = to->time - from.time;
  const float t = (time - from.time) / span;
  if (from.outWeight != Keyframe::kEvenWeight || to->inWeight != Keyframe::kEvenWeight)
    return EvaluateWeighted(from, *to, t);

  // A cubic Hermite segment.
  const float rest = 1 - t;
  // From 0 to 1 over a span of 1 with both slopes 1, a t of 0.25 gives 0.15625 + 0.09375 = 0.25, a
  // straight line.
  return SmoothStep(from.value, to->value, t) + span * t * rest * (rest * from.outTangent - t * to->inTangent);
}

Color Gradient::Evaluate(float time) const {
  if (stops.empty()) return Color::kWhite;
  // Of two stops at one time, the later in the list counts from that time on, which makes a hard
  // edge.
  const auto to = std::find_if(stops.begin(), stops.end(), [&](const Stop& stop) { return stop.time > time; });
  if (to == stops.begin()) return to->color;
  const Stop& from = to[-1];
  return to == stops.end() ? from.color : Lerp(from.color, to->color, InverseLerp(from.time, to->time, time));
}

}  // namespace pebblor
