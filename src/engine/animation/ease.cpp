#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace pebblor {
namespace {

/// The eases come in families of three (in, out, in and out), each derived from the family's "in" shape.
constexpr int kFamilySize = 3;

/// Four parabolas, each a quarter as high as the one before.
float Bounce(float t) {
  struct Arc {
    float end, top, height;
  };
  constexpr Arc kArcs[] = {{1, 0, 1}, {2, 1.5f, 1 / 4.0f}, {2.5f, 2.25f, 1 / 16.0f}, {2.75f, 2.625f, 1 / 64.0f}};
  const float time = (1 - t) * kArcs[3].end;
  for (const Arc& arc : kArcs) {
    if (time < arc.end) return arc.height - (time - arc.top) * (time - arc.top);
  }
  return 0;
}

float EaseIn(Ease family, float t) {
  constexpr float kOvershoot = 1.70158f;
  constexpr float kElasticPeriod = 0.3f;
  switch (family) {
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::InBounce: return Bounce(t);
    default: return t * t;
  }
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;

  const int variant = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % kFamilySize;
  const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
  if (variant == 0) return EaseIn(family, t);
  if (variant == 1) return 1 - EaseIn(family, 1 - t);
  return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

}  // namespace pebblor
