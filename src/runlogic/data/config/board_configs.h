#pragma once

#include <string_view>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "runlogic/data/config/config_asset.h"

namespace pebblor {

/// How an item flies onto a cell, or bounces off a full one.
class ItemFlightConfig : public ConfigAsset {
 public:
  void Read(const ConfigReader& read) override;

  Curve landingEase = Ramp();
  float landingDuration = 0.2f;
  float jumpPower = 0.2f;
  Curve fadeInEase = Ramp();
  float fadeInDuration = 0.2f;

  // An item that does not fit jumps to a point near the cell and rebounds from there.
  Curve bounceEase = Ramp();
  float bounceDuration = 0.3f;
  float bounceRadiusMin = 0.07f;
  float bounceRadiusMax = 0.15f;
  Curve reboundEase = Ramp();
  float reboundDistanceMin = 0.02f;
  float reboundDistanceMax = 0.04f;
  float reboundPowerMin = 0.08f;
  float reboundPowerMax = 0.13f;
  float reboundDuration = 0.4f;
  Curve fadeOutEase = Ramp();
  float fadeOutDuration = 0.3f;
};

/// The timing of the items that the board itself throws and consumes.
class BoardConfig : public ItemFlightConfig {
 public:
  static constexpr std::string_view kPath = "config/board";

  void Read(const ConfigReader& read) override;

  Curve consumeMoveEase = Ramp();
  Vec3 consumeOffset = {0, 0.1f, 0.1f};
  float consumeMoveDuration = 1;
  float consumeDelay = 0.5f;
  Curve consumeFadeEase = Ramp();
  float consumeFadeDuration = 0.5f;
  float consumeStep = 0.05f;
};

/// The timing of the items that dice throw and collect.
class DieConfig : public ItemFlightConfig {
 public:
  static constexpr std::string_view kPath = "config/die";

  void Read(const ConfigReader& read) override;

  Curve collectEase = Ramp();
  float collectJumpPower = 0.2f;
  float collectDuration = 0.35f;
  float collectInterval = 0.05f;
};

/// The timing of the objects beside the board, and of the items they throw.
class BoardObjectAnimationConfig : public ConfigAsset {
 public:
  static constexpr std::string_view kPath = "config/board_object";

  void Read(const ConfigReader& read) override;

  // A used consumable jumps onto the board, bounces and fades.
  Curve jumpCurve = Ramp();
  float jumpDuration = 0.5f;
  float consumableJumpPower = 0.5f;
  Curve bounceCurve = Ramp();
  float bounceDistanceMin = 0.1f;
  float bounceDistanceMax = 0.15f;
  float bouncePowerMin = 0.2f;
  float bouncePowerMax = 0.3f;
  float bounceDuration = 0.3f;
  Curve fadeCurve = Ramp();
  float fadeDuration = 0.3f;

  // A thrown item lands, or spills off a full cell.
  float flightDuration = 0.2f;
  float jumpPower = 0.2f;
  float spillJumpDuration = 0.3f;
  float spillDistanceMin = 0.02f;
  float spillDistanceMax = 0.04f;
  float spillJumpPowerMin = 0.08f;
  float spillJumpPowerMax = 0.13f;
  float spillBounceDuration = 0.4f;
  float fadeOutDuration = 0.3f;
};

/// How the items of a volley rain onto the cells around a die.
struct VolleyConfig {
  float leadIn = 0.5f;
  float bounceRadiusMin = 0.07f;
  float bounceRadiusMax = 0.15f;
  float throwDelayMin = 0.07f;
  float throwDelayMax = 0.13f;
  Vec3 dropOffset = {0.2f, 0.2f, 0.2f};
  float dropTimeMin = 0.15f;
  float dropTimeMax = 0.25f;
  float fadeInTime = 0.2f;
  float bounceDistanceMin = 0.04f;
  float bounceDistanceMax = 0.05f;
  float bouncePowerMin = 0.08f;
  float bouncePowerMax = 0.13f;
  float bounceTime = 0.4f;
  float fadeOutTime = 0.3f;
};

/// The volleys that count the rolled dice and the ready dice: the first fifteen values are those of the rolled dice.
class AbilityConfig : public ConfigAsset {
 public:
  static constexpr std::string_view kPath = "config/ability";

  void Read(const ConfigReader& read) override;
  VolleyConfig Rolled() const;
  VolleyConfig Ready() const;

  float rolledLeadIn = 0.5f;
  float rolledBounceRadiusMin = 0.07f;
  float rolledBounceRadiusMax = 0.15f;
  float rolledThrowDelayMin = 0.07f;
  float rolledThrowDelayMax = 0.13f;
  Vec3 rolledDropOffset = {0.2f, 0.2f, 0.2f};
  float rolledDropTimeMin = 0.15f;
  float rolledDropTimeMax = 0.25f;
  float rolledFadeInTime = 0.2f;
  float rolledBounceDistanceMin = 0.04f;
  float rolledBounceDistanceMax = 0.05f;
  float rolledBouncePowerMin = 0.08f;
  float rolledBouncePowerMax = 0.13f;
  float rolledBounceTime = 0.4f;
  float rolledFadeOutTime = 0.3f;

  float readyLeadIn = 0.5f;
  float readyBounceRadiusMin = 0.07f;
  float readyBounceRadiusMax = 0.15f;
  float readyThrowDelayMin = 0.07f;
  float readyThrowDelayMax = 0.13f;
  Vec3 readyDropOffset = {0.2f, 0.2f, 0.2f};
  float readyDropTimeMin = 0.15f;
  float readyDropTimeMax = 0.25f;
  float readyFadeInTime = 0.2f;
  float readyBounceDistanceMin = 0.04f;
  float readyBounceDistanceMax = 0.05f;
  float readyBouncePowerMin = 0.08f;
  float readyBouncePowerMax = 0.13f;
  float readyBounceTime = 0.4f;
  float readyFadeOutTime = 0.3f;
};

}  // namespace pebblor
