/*
 * Fills the die-motion settings by handing the reader a text key together with the member that
 * receives the value, one call per setting. The compiler doesn't check a key against its member,
 * so renaming a member leaves its key unchanged, and a changed key has to be changed in the config
 * data too. A new setting needs both a member in the class and a line in Read; without that line
 * the member keeps its initial value, which is 0 for the numbers.
 */
#include "runlogic/data/config/actor_animation_config.h"

#include "runlogic/data/config/config_asset.h"

namespace pebblor {

void ActorAnimationConfig::Read(const ConfigReader& read) {
  read("projectileStraightEase", projectileStraightEase);
  read("projectileStraightDuration", projectileStraightDuration);
  read("projectileDashEase", projectileDashEase);
  read("projectileDashSpinEase", projectileDashSpinEase);
  read("projectileDashDuration", projectileDashDuration);
  read("projectileDashSpinDuration", projectileDashSpinDuration);
  read("projectileDashSpinAngle", projectileDashSpinAngle);
  read("projectileArcEase", projectileArcEase);
  read("projectileArcDuration", projectileArcDuration);
  read("projectileArcBend", projectileArcBend);
  read("projectileHopEase", projectileHopEase);
  read("projectileHopDuration", projectileHopDuration);
  read("projectileHopHeight", projectileHopHeight);
  read("projectileHopSpinEase", projectileHopSpinEase);
  read("projectileHopSpinAngle", projectileHopSpinAngle);
  read("projectileHopSpinDuration", projectileHopSpinDuration);

  // The bump has no duration keys of its own. The class notes give it hitMoveDuration and
  // hitTiltDuration, so retiming the hit retimes the bump as well.
  read("bumpMoveEase", bumpMoveEase);
  read("bumpTiltEase", bumpTiltEase);
  read("bumpDistance", bumpDistance);
  read("bumpTiltAngle", bumpTiltAngle);
  read("hitMoveEase", hitMoveEase);
  read("hitTiltEase", hitTiltEase);
  read("hitMoveDuration", hitMoveDuration);
  read("hitTiltDuration", hitTiltDuration);
  read("hitDistance", hitDistance);
  read("hitTiltAngle", hitTiltAngle);
  read("strikeMoveEase", strikeMoveEase);
  read("strikeReach", strikeReach);
  read("strikeMoveDuration", strikeMoveDuration);
  read("strikeTiltEase", strikeTiltEase);
  read("strikeTiltAngle", strikeTiltAngle);
  read("strikeTiltDuration", strikeTiltDuration);

  read("shakeDuration", shakeDuration);
  read("shakeStrength", shakeStrength);
  // This member is an int, while the rest are curves or floats; the reader takes all three through
  // the same form of call.
  read("shakeVibrato", shakeVibrato);

  read("spinHopEase", spinHopEase);
  read("spinHopSpinEase", spinHopSpinEase);
  read("spinHopHeight", spinHopHeight);
  read("spinHopDuration", spinHopDuration);
  read("spinHopAngle", spinHopAngle);
  read("spinHopSpinDuration", spinHopSpinDuration);
  read("hopEase", hopEase);
  read("hopHeight", hopHeight);
  read("hopDuration", hopDuration);
  read("leapOutEase", leapOutEase);
  read("leapOutDistance", leapOutDistance);
  read("leapOutHeight", leapOutHeight);
  read("leapOutDuration", leapOutDuration);
  // Unlike the leap out, the leap in has no distance key, only height and duration.
  read("leapInEase", leapInEase);
  read("leapInHeight", leapInHeight);
  read("leapInDuration", leapInDuration);
}

}  // namespace pebblor
