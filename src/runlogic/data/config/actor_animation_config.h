#pragma once

#include <string_view>

#include "engine/core/curve.h"
#include "runlogic/data/config/config_asset.h"

namespace pebblor {

/// The motions of a die's body. The curves of those that end where they began go to 1 and back.
class ActorAnimationConfig : public ConfigAsset {
 public:
  static constexpr std::string_view kPath = "config/actor_animation";

  void Read(const ConfigReader& read) override;

  Curve projectileStraightEase;
  float projectileStraightDuration = 0;
  Curve projectileDashEase;
  Curve projectileDashSpinEase;
  float projectileDashDuration = 0;
  float projectileDashSpinDuration = 0;
  float projectileDashSpinAngle = 0;
  Curve projectileArcEase;
  float projectileArcDuration = 0;
  float projectileArcBend = 0;
  Curve projectileHopEase;
  float projectileHopDuration = 0;
  float projectileHopHeight = 0;
  Curve projectileHopSpinEase;
  float projectileHopSpinAngle = 0;
  float projectileHopSpinDuration = 0;

  Curve bumpMoveEase;
  Curve bumpTiltEase;
  float bumpDistance = 0;
  float bumpTiltAngle = 0;
  Curve hitMoveEase;
  Curve hitTiltEase;
  float hitMoveDuration = 0;
  float hitTiltDuration = 0;
  float hitDistance = 0;
  float hitTiltAngle = 0;
  Curve strikeMoveEase;
  float strikeReach = 0;
  float strikeMoveDuration = 0;
  Curve strikeTiltEase;
  float strikeTiltAngle = 0;
  float strikeTiltDuration = 0;

  float shakeDuration = 0;
  float shakeStrength = 0;
  int shakeVibrato = 0;

  Curve spinHopEase;
  Curve spinHopSpinEase;
  float spinHopHeight = 0;
  float spinHopDuration = 0;
  float spinHopAngle = 0;
  float spinHopSpinDuration = 0;
  Curve hopEase;
  float hopHeight = 0;
  float hopDuration = 0;
  Curve leapOutEase;
  float leapOutDistance = 0;
  float leapOutHeight = 0;
  float leapOutDuration = 0;
  Curve leapInEase;
  float leapInHeight = 0;
  float leapInDuration = 0;
};

}  // namespace pebblor
