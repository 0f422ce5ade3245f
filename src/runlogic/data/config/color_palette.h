#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "runlogic/data/config/config_asset.h"

namespace pebblor {

class UnlockGroup;

enum class GearCategory;

/// The colours of the card that reveals a gear.
struct GearColors {
  void Read(const ConfigReader& read);

  Color title = Color::kWhite;
  Color description = Color::kWhite;
  Color frame1 = Color::kWhite;
  Color frame2 = Color::kWhite;
  Color frame3 = Color::kWhite;
};

/// The colours of the interface, the board and the map.
///
/// The editor's asset lays the same values out in one row of 159 fields: colours, six numbers at 91 to 96, and
/// colours again. The members stand at these places, so that a tuned asset can be carried over:
///   1, 2: arcColor, arcBlockedColor (the aiming arc draws with colours of its own); 6 to 11: emberColor, dewColor,
///   mossColor, sparkColor, tarColor, ashColor; 12: goalIconFrameColor; 13: frameColorDefault;
///   14 to 19: goalEmberColor to goalAshColor; 20 to 22: emberAltColor, dewAltColor, mossAltColor;
///   26 to 29: codexEntryFrameColor, codexEntryFrameSelectedColor, codexEntryLabelColor,
///   codexEntryLabelSelectedColor; 36 to 41: optionIconColor, optionTitleColor, optionPipOffColor,
///   optionIconSpecialColor, optionTitleSpecialColor, optionSpecialTint; 42, 44, 46, 48: tier0AltColor to
///   tier3AltColor; 50, 51: goalDescriptionColor, goalDescriptionDefaultColor; 53 to 55: pathLineIdleColor,
///   pathLineAvailableColor, pathLineTravelledColor; 56 to 59: tabSelectedColor, tabSelectedInnerColor,
///   tabUnselectedColor, tabUnselectedInnerColor; 60, 61: healthNumberColor, healthWarningColor;
///   64, 65: challengeMarkColor, challengeCompletedColor; 66, 67: challengeCardMarkColor,
///   challengeCardCompletedColor; 77 to 80: positiveColor, positiveTextColor, negativeColor, negativeTextColor;
///   81 to 84: choiceTitleColor, choiceConditionColor, choiceBodyColor, choiceDisabledColor;
///   91 to 96: mapLinkStyleA to mapLinkStyleC, mapPastLinkStyleA to mapPastLinkStyleC; 97 to 102: mapLinkColor,
///   mapStrongLinkColor, mapTravelLineColor, mapPastLinkColor, mapDimmedLinkColor, mapAheadLinkColor;
///   126 to 128: tier1Color to tier3Color; 131 to 134: dieCardNormalColor1 to 4; 135 to 138: dieCardHighlightColor1
///   to 4; 144 to 146: pipCurrentColor, pipCurrentSpecialColor, pipOtherColor; 147 to 150: roamerNodeColor,
///   growerNodeColor, workerNodeColor, threatNodeColor; 151 to 153: upgradeIdleColor, upgradePressedColor,
///   upgradePressedSpecialColor; 154 to 156: relicTier1Color to relicTier3Color; 157 to 159: relicTier1GlowColor to
///   relicTier3GlowColor.
/// The other members, and the gear reveal's groups, fill the places left over.
class ColorPalette : public ConfigAsset {
 public:
  static constexpr std::string_view kPath = "config/color_palette";

  void Read(const ConfigReader& read) override;

  /// White for a category without a colour.
  Color GetCategoryColor(GearCategory category) const;
  Color GetCategoryAccentColor(GearCategory category) const;
  /// The two colours of a relic's tier, 1 to 3; else white.
  Color GetIndexColorA(int index) const;
  Color GetIndexColorB(int index) const;
  /// The colour of a dweller's badge on the map; white for any other group.
  Color GetNodeColor(Ref<UnlockGroup> group) const;

  // Items: on the board, in goal patterns, and paler.
  Color emberColor = Color::kWhite;
  Color dewColor = Color::kWhite;
  Color mossColor = Color::kWhite;
  Color sparkColor = Color::kWhite;
  Color tarColor = Color::kWhite;
  Color ashColor = Color::kWhite;
  Color goalEmberColor = Color::kWhite;
  Color goalDewColor = Color::kWhite;
  Color goalMossColor = Color::kWhite;
  Color goalSparkColor = Color::kWhite;
  Color goalTarColor = Color::kWhite;
  Color goalAshColor = Color::kWhite;
  Color emberAltColor = Color::kWhite;
  Color dewAltColor = Color::kWhite;
  Color mossAltColor = Color::kWhite;
  Color goalIconFrameColor = Color::kWhite;

  // Dice.
  Color dieBaseColor = Color::kWhite;
  Color dieUpgradedColor = Color::kWhite;
  Color dieUpgradedSpecialColor = Color::kWhite;
  Color upgradeChosenSpecialColour = Color::kWhite;
  Color upgradeChosenColour = Color::kWhite;
  Color upgradeOptionColour = Color::kWhite;
  Color upgradeIdleColor = Color::kWhite;
  Color upgradePressedColor = Color::kWhite;
  Color upgradePressedSpecialColor = Color::kWhite;
  Color pipCurrentColor = Color::kWhite;
  Color pipCurrentSpecialColor = Color::kWhite;
  Color pipOtherColor = Color::kWhite;
  Color optionIconColor = Color::kWhite;
  Color optionTitleColor = Color::kWhite;
  Color optionPipOffColor = Color::kWhite;
  Color optionIconSpecialColor = Color::kWhite;
  Color optionTitleSpecialColor = Color::kWhite;
  Color optionSpecialTint = Color::kWhite;
  Color dieCardNormalColor1 = Color::kWhite;
  Color dieCardNormalColor2 = Color::kWhite;
  Color dieCardNormalColor3 = Color::kWhite;
  Color dieCardNormalColor4 = Color::kWhite;
  Color dieCardHighlightColor1 = Color::kWhite;
  Color dieCardHighlightColor2 = Color::kWhite;
  Color dieCardHighlightColor3 = Color::kWhite;
  Color dieCardHighlightColor4 = Color::kWhite;
  Color dieSlotGraphicColor1 = Color::kWhite;
  Color dieSlotTextColor1 = Color::kWhite;
  Color dieSlotGraphicColor2 = Color::kWhite;
  Color dieSlotTextColor2 = Color::kWhite;
  Color dieSlotHighlightColor = Color::kWhite;

  // Challenges and their goals.
  Color goalDescriptionColor = Color::kWhite;
  Color goalDescriptionDefaultColor = Color::kWhite;
  Color challengeMarkColor = Color::kWhite;
  Color challengeCompletedColor = Color::kWhite;
  Color challengeCardMarkColor = Color::kWhite;
  Color challengeCardCompletedColor = Color::kWhite;
  Color countdownCalmColour = Color::kWhite;
  Color countdownHalfColour = Color::kWhite;
  Color countdownUrgentColour = Color::kWhite;
  Color healthNumberColor = Color::kWhite;
  Color healthWarningColor = Color::kWhite;

  // Gear and relics, by category or tier.
  Color tier1Color = Color::kWhite;
  Color tier2Color = Color::kWhite;
  Color tier3Color = Color::kWhite;
  Color tier0AltColor = Color::kWhite;
  Color tier1AltColor = Color::kWhite;
  Color tier2AltColor = Color::kWhite;
  Color tier3AltColor = Color::kWhite;
  Color relicTier1Color = Color::kWhite;
  Color relicTier2Color = Color::kWhite;
  Color relicTier3Color = Color::kWhite;
  Color relicTier1GlowColor = Color::kWhite;
  Color relicTier2GlowColor = Color::kWhite;
  Color relicTier3GlowColor = Color::kWhite;
  Color plainGearNameColor = Color::kWhite;
  GearColors plainGear;
  GearColors rareGear;
  GearColors uniqueGear;
  GearColors boundGear;

  // The map. The three styles are values of the link's material.
  Color mapLinkColor = Color::kWhite;
  Color mapStrongLinkColor = Color::kWhite;
  Color mapTravelLineColor = Color::kWhite;
  Color mapPastLinkColor = Color::kWhite;
  Color mapDimmedLinkColor = Color::kWhite;
  Color mapAheadLinkColor = Color::kWhite;
  float mapLinkStyleA = 0.25f;
  float mapLinkStyleB = 0.3f;
  float mapLinkStyleC = 70;
  float mapPastLinkStyleA = 0.25f;
  float mapPastLinkStyleB = 0.3f;
  float mapPastLinkStyleC = 70;
  Color roamerNodeColor = Color::kWhite;
  Color growerNodeColor = Color::kWhite;
  Color workerNodeColor = Color::kWhite;
  Color threatNodeColor = Color::kWhite;
  Color pathLineIdleColor = Color::kWhite;
  Color pathLineAvailableColor = Color::kWhite;
  Color pathLineTravelledColor = Color::kWhite;
  Color unlockAccentColor = Color::kWhite;
  Color unlockColor = Color::kWhite;
  Color firstLightColor = Color::kWhite;
  Color secondLightColor = Color::kWhite;
  Color thirdLightColor = Color::kWhite;

  // Outcomes and story choices.
  Color positiveColor = Color::kWhite;
  Color positiveTextColor = Color::kWhite;
  Color negativeColor = Color::kWhite;
  Color negativeTextColor = Color::kWhite;
  Color choiceTitleColor = Color::kWhite;
  Color choiceConditionColor = Color::kWhite;
  Color choiceBodyColor = Color::kWhite;
  Color choiceDisabledColor = Color::kWhite;

  // Menus.
  Color frameColorDefault = Color::kWhite;
  Color frameColorAlt = Color::kWhite;
  Color tabSelectedColor = Color::kWhite;
  Color tabSelectedInnerColor = Color::kWhite;
  Color tabUnselectedColor = Color::kWhite;
  Color tabUnselectedInnerColor = Color::kWhite;
  Color codexEntryFrameColor = Color::kWhite;
  Color codexEntryFrameSelectedColor = Color::kWhite;
  Color codexEntryLabelColor = Color::kWhite;
  Color codexEntryLabelSelectedColor = Color::kWhite;
  Color arcColor = Color::kWhite;
  Color arcBlockedColor = Color::kWhite;
};

}  // namespace pebblor
