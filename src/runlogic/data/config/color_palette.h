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
