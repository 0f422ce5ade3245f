#pragma once

namespace pebblor {

// clang-format off
/// How a motion spreads over its time. Data refers to these by number.
enum class Ease {
  Default = 0,  ///< The same as OutQuad.
  Linear = 1,
  InSine = 2, OutSine, InOutSine,
  InQuad = 5, OutQuad, InOutQuad,
  InCubic = 8, OutCubic, InOutCubic,
  InQuart = 11, OutQuart, InOutQuart,
  InQuint = 14, OutQuint, InOutQuint,
  InExpo = 17, OutExpo, InOutExpo,
  InCirc = 20, OutCirc, InOutCirc,
  InElastic = 23, OutElastic, InOutElastic,
  InBack = 26, OutBack, InOutBack,
  InBounce = 29, OutBounce, InOutBounce,
};
// clang-format on

/// Maps a share of the time, from 0 to 1, to a share of the way. Elastic and back eases overshoot.
float EvaluateEase(Ease ease, float t);

}  // namespace pebblor
