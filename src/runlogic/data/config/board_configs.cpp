/*
 * Loads the tuning values for item flights, the board, the dice, board objects and abilities,
 * pairing a text key with a member in each call. BoardConfig and DieConfig run the shared flight
 * reading first and then add their own keys, while the object and ability configs read all their
 * keys directly. AbilityConfig keeps two parallel sets of values, which Rolled and Ready repack
 * into the one VolleyConfig shape. Both return whatever the members hold at that moment, so Read
 * has to come first for them to carry loaded values.
 */
#include "runlogic/data/config/board_configs.h"

#include "runlogic/data/config/config_asset.h"

namespace pebblor {

// BoardConfig and DieConfig both call this, so a key added or renamed here changes what the data
// of both must provide.
void ItemFlightConfig::Read(const ConfigReader& read) {
  read("landingEase", landingEase);
  read("landingDuration", landingDuration);
  read("jumpPower", jumpPower);
  read("fadeInEase", fadeInEase);
  read("fadeInDuration", fadeInDuration);

  read("bounceEase", bounceEase);
  read("bounceDuration", bounceDuration);
  read("bounceRadiusMin", bounceRadiusMin);
  read("bounceRadiusMax", bounceRadiusMax);
  read("reboundEase", reboundEase);
  read("reboundDistanceMin", reboundDistanceMin);
  read("reboundDistanceMax", reboundDistanceMax);
  read("reboundPowerMin", reboundPowerMin);
  read("reboundPowerMax", reboundPowerMax);
  read("reboundDuration", reboundDuration);
  read("fadeOutEase", fadeOutEase);
  read("fadeOutDuration", fadeOutDuration);
}

void BoardConfig::Read(const ConfigReader& read) {
  // The override replaces the base reading, so without this call the flight members would not be
  // filled here. The class name in front is needed: a plain Read(read) would call this same method
  // again without end.
  ItemFlightConfig::Read(read);
  read("consumeMoveEase", consumeMoveEase);
  read("consumeOffset", consumeOffset);
  read("consumeMoveDuration", consumeMoveDuration);
  read("consumeDelay", consumeDelay);
  read("consumeFadeEase", consumeFadeEase);
  read("consumeFadeDuration", consumeFadeDuration);
  read("consumeStep", consumeStep);
}

void DieConfig::Read(const ConfigReader& read) {
  // The flight keys have the same names as for BoardConfig but land in this object's own members,
  // so the two configs can hold different flight values.
  ItemFlightConfig::Read(read);
  read("collectEase", collectEase);
  read("collectJumpPower", collectJumpPower);
  read("collectDuration", collectDuration);
  read("collectInterval", collectInterval);
}

void BoardObjectAnimationConfig::Read(const ConfigReader& read) {
  read("jumpCurve", jumpCurve);
  read("jumpDuration", jumpDuration);
  read("consumableJumpPower", consumableJumpPower);
  read("bounceCurve", bounceCurve);
  read("bounceDistanceMin", bounceDistanceMin);
  read("bounceDistanceMax", bounceDistanceMax);
  read("bouncePowerMin", bouncePowerMin);
  read("bouncePowerMax", bouncePowerMax);
  read("bounceDuration", bounceDuration);
  read("fadeCurve", fadeCurve);
  read("fadeDuration", fadeDuration);

  read("flightDuration", flightDuration);
  // This config reads jumpPower and fadeOutDuration itself, without ItemFlightConfig::Read, so a
  // change to the shared flight keys doesn't carry over to it.
  read("jumpPower", jumpPower);
  read("spillJumpDuration", spillJumpDuration);
  read("spillDistanceMin", spillDistanceMin);
  read("spillDistanceMax", spillDistanceMax);
  read("spillJumpPowerMin", spillJumpPowerMin);
  read("spillJumpPowerMax", spillJumpPowerMax);
  read("spillBounceDuration", spillBounceDuration);
  read("fadeOutDuration", fadeOutDuration);
}

void AbilityConfig::Read(const ConfigReader& read) {
  read("rolledLeadIn", rolledLeadIn);
  read("rolledBounceRadiusMin", rolledBounceRadiusMin);
  read("rolledBounceRadiusMax", rolledBounceRadiusMax);
  read("rolledThrowDelayMin", rolledThrowDelayMin);
  read("rolledThrowDelayMax", rolledThrowDelayMax);
  read("rolledDropOffset", rolledDropOffset);
  read("rolledDropTimeMin", rolledDropTimeMin);
  read("rolledDropTimeMax", rolledDropTimeMax);
  read("rolledFadeInTime", rolledFadeInTime);
  read("rolledBounceDistanceMin", rolledBounceDistanceMin);
  read("rolledBounceDistanceMax", rolledBounceDistanceMax);
  read("rolledBouncePowerMin", rolledBouncePowerMin);
  read("rolledBouncePowerMax", rolledBouncePowerMax);
  read("rolledBounceTime", rolledBounceTime);
  read("rolledFadeOutTime", rolledFadeOutTime);
  // From here the keys repeat the fifteen above in the same order, with ready in place of rolled.
  // A value added to one set needs its twin in the other, and a place in both Rolled and Ready.
  read("readyLeadIn", readyLeadIn);
  read("readyBounceRadiusMin", readyBounceRadiusMin);
  read("readyBounceRadiusMax", readyBounceRadiusMax);
  read("readyThrowDelayMin", readyThrowDelayMin);
  read("readyThrowDelayMax", readyThrowDelayMax);
  read("readyDropOffset", readyDropOffset);
  read("readyDropTimeMin", readyDropTimeMin);
  read("readyDropTimeMax", readyDropTimeMax);
  read("readyFadeInTime", readyFadeInTime);
  read("readyBounceDistanceMin", readyBounceDistanceMin);
  read("readyBounceDistanceMax", readyBounceDistanceMax);
  read("readyBouncePowerMin", readyBouncePowerMin);
  read("readyBouncePowerMax", readyBouncePowerMax);
  read("readyBounceTime", readyBounceTime);
  read("readyFadeOutTime", readyFadeOutTime);
}

VolleyConfig AbilityConfig::Rolled() const {
  // The values are matched by position, not by name, so their order must follow VolleyConfig. For
  // example, rolledThrowDelayMin is fourth and rolledThrowDelayMax fifth; swapping two entries of
  // the same type would still compile but exchange their meaning.
  return {rolledLeadIn,         rolledBounceRadiusMin,   rolledBounceRadiusMax,   rolledThrowDelayMin,
          rolledThrowDelayMax,  rolledDropOffset,        rolledDropTimeMin,       rolledDropTimeMax,
          rolledFadeInTime,     rolledBounceDistanceMin, rolledBounceDistanceMax, rolledBouncePowerMin,
          rolledBouncePowerMax, rolledBounceTime,        rolledFadeOutTime};
}

// Takes the ready members in exactly the order Rolled uses, so code that is given a VolleyConfig
// can treat both sets alike. A rolled member left in this list by mistake would compile unnoticed.
VolleyConfig AbilityConfig::Ready() const {
  return {readyLeadIn,         readyBounceRadiusMin,   readyBounceRadiusMax,   readyThrowDelayMin,
          readyThrowDelayMax,  readyDropOffset,        readyDropTimeMin,       readyDropTimeMax,
          readyFadeInTime,     readyBounceDistanceMin, readyBounceDistanceMax, readyBouncePowerMin,
          readyBouncePowerMax, readyBounceTime,        readyFadeOutTime};
}

}  // namespace pebblor
