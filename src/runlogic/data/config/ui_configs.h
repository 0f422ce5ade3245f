#pragma once

#include <string>
#include <string_view>

#include "engine/core/curve.h"
#include "runlogic/data/config/config_asset.h"

namespace pebblor {

/// How panels come and go, and the pace of what is revealed piece by piece.
class UiTweenConfig : public ConfigAsset {
 public:
  static constexpr std::string_view kPath = "config/ui_tween";

  void Read(const ConfigReader& read) override;

  Curve fadeEase;
  float fadeDuration = 0;
  Curve scaleInEase;
  float scaleDuration = 0;
  Curve scaleOutEase;
  float revealInterval = 0;
  float rowRevealInterval = 0;

  Curve cardFlipOutCurve;
  float cardFlipOutDuration = 0;
  Curve cardFlipInCurve;
  float cardFlipInDuration = 0;
  float cardStagger = 0;
};

/// The timing of the cup game.
class PanelConfig : public ConfigAsset {
 public:
  static constexpr std::string_view kPath = "config/panel";

  void Read(const ConfigReader& read) override;

  Curve cupAppearEase;
  float cupAppearDuration = 0;
  float cupAppearStagger = 0;
  Curve cupLiftEase;
  float cupLiftDuration = 0;
  float cupLiftScale = 0;
  Curve cupLowerEase;
  float cupLowerDuration = 0;
  Curve flipCloseEase;
  float flipCloseDuration = 0;
  Curve flipOpenEase;
  float flipOpenDuration = 0;
  float flipStagger = 0;
  float revealStagger = 0;
  float wobbleStrength = 0;
  float wobbleDuration = 0;
  float wobbleInterval = 0;
};

/// The text of the version label.
class LabelTextConfig : public ConfigAsset {
 public:
  static constexpr std::string_view kPath = "config/label_text";

  void Read(const ConfigReader& read) override;

  std::string text;
};

}  // namespace pebblor
