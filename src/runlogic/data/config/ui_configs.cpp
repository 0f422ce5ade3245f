/*
 * Copies named values from three config assets into the public fields of their config objects.
 * Read hands the reader a name together with the member that receives the value, and the member's
 * type, a Curve, a float or a string, decides what is read.
 */
#include "runlogic/data/config/ui_configs.h"

#include "runlogic/data/config/config_asset.h"

namespace pebblor {

void UiTweenConfig::Read(const ConfigReader& read) {
  // The strings here and in the other two Read methods are the names used in the stored config, so
  // renaming a member leaves its string alone unless the data changes too.
  read("fadeEase", fadeEase);
  read("fadeDuration", fadeDuration);
  read("scaleInEase", scaleInEase);
  read("scaleDuration", scaleDuration);
  read("scaleOutEase", scaleOutEase);
  read("revealInterval", revealInterval);
  read("rowRevealInterval", rowRevealInterval);

  read("cardFlipOutCurve", cardFlipOutCurve);
  read("cardFlipOutDuration", cardFlipOutDuration);
  read("cardFlipInCurve", cardFlipInCurve);
  read("cardFlipInDuration", cardFlipInDuration);
  read("cardStagger", cardStagger);
}

void PanelConfig::Read(const ConfigReader& read) {
  read("cupAppearEase", cupAppearEase);
  read("cupAppearDuration", cupAppearDuration);
  read("cupAppearStagger", cupAppearStagger);
  read("cupLiftEase", cupLiftEase);
  read("cupLiftDuration", cupLiftDuration);
  read("cupLiftScale", cupLiftScale);
  read("cupLowerEase", cupLowerEase);
  read("cupLowerDuration", cupLowerDuration);
  read("flipCloseEase", flipCloseEase);
  read("flipCloseDuration", flipCloseDuration);
  read("flipOpenEase", flipOpenEase);
  read("flipOpenDuration", flipOpenDuration);
  read("flipStagger", flipStagger);
  read("revealStagger", revealStagger);
  read("wobbleStrength", wobbleStrength);
  read("wobbleDuration", wobbleDuration);
  read("wobbleInterval", wobbleInterval);
}

void LabelTextConfig::Read(const ConfigReader& read) { read("text", text); }

}  // namespace pebblor
