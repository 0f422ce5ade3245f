#pragma once

#include <string_view>

#include "engine/core/curve.h"
#include "runlogic/data/config/config_asset.h"

namespace pebblor {

/// The motions of a die's body. The curves of those that end where they began go to 1 and back.
///
/// The members are grouped by motion. Where the editor's asset lays the same values out in one row of 53 fields,
/// they stand at these places, so that a tuned asset can be carried over:
///   11, 12: bumpMoveEase, bumpTiltEase; 13, 14: hitMoveDuration, hitTiltDuration (the bump's too); 16: bumpTiltAngle;
///   23 to 25: shakeDuration, shakeStrength, shakeVibrato; 26, 27: hitMoveEase, hitTiltEase;
///   30, 31: hitDistance, hitTiltAngle; 32 to 37: spinHopEase, spinHopSpinEase, spinHopHeight, spinHopDuration,
///   spinHopAngle, spinHopSpinDuration; 38 to 40: hopEase, hopHeight, hopDuration;
///   41 to 44: leapOutEase, leapOutDistance, leapOutHeight, leapOutDuration; 45 to 47: leapInEase, leapInHeight,
///   leapInDuration; 48 to 53: strikeMoveEase, strikeReach, strikeMoveDuration, strikeTiltEase, strikeTiltAngle,
///   strikeTiltDuration.
/// The bump's distance and the flights' values fill the places left over.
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
