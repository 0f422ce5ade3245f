/*
 * Fills the palette from its JSON settings and picks colours out of it for a gear category, a
 * relic tier or a map group. The choices by category and tier share one helper, which turns a rank
 * counted from 1 into a list index and falls back to a given colour outside the range. The
 * choosing methods only read members, so Read has to run first; until then every colour is white.
 * The colours of a gear card are read as a nested object by a reader of its own.
 */
#include "runlogic/data/config/color_palette.h"

#include "engine/core/color.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "runlogic/data/config/config_asset.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/progress/unlock_keys.h"
#include "runlogic/data/progress/unlock_table.h"

namespace pebblor {

namespace {

/// The colour of rank 1, 2 or 3.
Color OfRank(int rank, const List<Color>& colors, Color otherwise) {
  // Rank 1 takes entry 0 and rank 3 entry 2. Rank 0 becomes index -1 and rank 4 index 3, so both
  // miss a list of three and give the fallback.
  return colors.HasIndex(rank - 1) ? colors[rank - 1] : otherwise;
}

}  // namespace

Color ColorPalette::GetCategoryColor(GearCategory category) const {
  // The enumerator's number serves as the rank, so renumbering GearCategory would shift the
  // colours: 1 picks tier1Color, 0 gives white.
  return OfRank(static_cast<int>(category), {tier1Color, tier2Color, tier3Color}, Color::kWhite);
}

// The fallback differs from that of GetCategoryColor: tier0AltColor serves category 0, but also
// every number outside 1 to 3.
Color ColorPalette::GetCategoryAccentColor(GearCategory category) const {
  return OfRank(static_cast<int>(category), {tier1AltColor, tier2AltColor, tier3AltColor}, tier0AltColor);
}

Color ColorPalette::GetIndexColorA(int index) const {
  return OfRank(index, {relicTier1Color, relicTier2Color, relicTier3Color}, Color::kWhite);
}

// Takes the same ranks as GetIndexColorA, so one tier passed to both gives a matching pair: 2
// gives relicTier2Color and relicTier2GlowColor.
Color ColorPalette::GetIndexColorB(int index) const {
  return OfRank(index, {relicTier1GlowColor, relicTier2GlowColor, relicTier3GlowColor}, Color::kWhite);
}

Color ColorPalette::GetNodeColor(Ref<UnlockGroup> group) const {
  using namespace unlock_key;
  // Has to come first, since the key is read through the group next.
  if (!group) return Color::kWhite;
  const std::string& key = group->key;
  // Groups are told apart by key alone. A new key falls through to white until it is added to one
  // of these tests.
  if (key == kPedlar || key == kWanderer) return roamerNodeColor;
  if (key == kGardener || key == kBeekeeper || key == kGrazer) return growerNodeColor;
  if (key == kDigger || key == kLantern) return workerNodeColor;
  if (key == kCreeper || key == kStoker) return threatNodeColor;
  return Color::kWhite;
}

// Called through the reader's conversion for groups when the palette reads plainGear and its
// siblings. The names are looked up inside that nested object, and an unknown name there is
// refused too.
void GearColors::Read(const ConfigReader& read) {
  read("title", title);
  read("description", description);
  read("frame1", frame1);
  read("frame2", frame2);
  read("frame3", frame3);
}

// Each name is looked up on its own, so the order of the calls does not matter. A new member needs
// a line here: without one it would keep its default, and a file that names it would be refused as
// having an unknown setting.
void ColorPalette::Read(const ConfigReader& read) {
  read("emberColor", emberColor);
  read("dewColor", dewColor);
  read("mossColor", mossColor);
  read("sparkColor", sparkColor);
  read("tarColor", tarColor);
  read("ashColor", ashColor);
  read("goalEmberColor", goalEmberColor);
  read("goalDewColor", goalDewColor);
  read("goalMossColor", goalMossColor);
  read("goalSparkColor", goalSparkColor);
  read("goalTarColor", goalTarColor);
  read("goalAshColor", goalAshColor);
  read("emberAltColor", emberAltColor);
  read("dewAltColor", dewAltColor);
  read("mossAltColor", mossAltColor);
  read("goalIconFrameColor", goalIconFrameColor);

  read("dieBaseColor", dieBaseColor);
  read("dieUpgradedColor", dieUpgradedColor);
  read("dieUpgradedSpecialColor", dieUpgradedSpecialColor);
  // The names must match the file letter for letter, including those that end in Colour; the other
  // spelling would be refused as unknown.
  read("upgradeChosenSpecialColour", upgradeChosenSpecialColour);
  read("upgradeChosenColour", upgradeChosenColour);
  read("upgradeOptionColour", upgradeOptionColour);
  read("upgradeIdleColor", upgradeIdleColor);
  read("upgradePressedColor", upgradePressedColor);
  read("upgradePressedSpecialColor", upgradePressedSpecialColor);
  read("pipCurrentColor", pipCurrentColor);
  read("pipCurrentSpecialColor", pipCurrentSpecialColor);
  read("pipOtherColor", pipOtherColor);
  read("optionIconColor", optionIconColor);
  read("optionTitleColor", optionTitleColor);
  read("optionPipOffColor", optionPipOffColor);
  read("optionIconSpecialColor", optionIconSpecialColor);
  read("optionTitleSpecialColor", optionTitleSpecialColor);
  read("optionSpecialTint", optionSpecialTint);
  read("dieCardNormalColor1", dieCardNormalColor1);
  read("dieCardNormalColor2", dieCardNormalColor2);
  read("dieCardNormalColor3", dieCardNormalColor3);
  read("dieCardNormalColor4", dieCardNormalColor4);
  read("dieCardHighlightColor1", dieCardHighlightColor1);
  read("dieCardHighlightColor2", dieCardHighlightColor2);
  read("dieCardHighlightColor3", dieCardHighlightColor3);
  read("dieCardHighlightColor4", dieCardHighlightColor4);
  read("dieSlotGraphicColor1", dieSlotGraphicColor1);
  read("dieSlotTextColor1", dieSlotTextColor1);
  read("dieSlotGraphicColor2", dieSlotGraphicColor2);
  read("dieSlotTextColor2", dieSlotTextColor2);
  read("dieSlotHighlightColor", dieSlotHighlightColor);

  read("goalDescriptionColor", goalDescriptionColor);
  read("goalDescriptionDefaultColor", goalDescriptionDefaultColor);
  read("challengeMarkColor", challengeMarkColor);
  read("challengeCompletedColor", challengeCompletedColor);
  read("challengeCardMarkColor", challengeCardMarkColor);
  read("challengeCardCompletedColor", challengeCardCompletedColor);
  read("countdownCalmColour", countdownCalmColour);
  read("countdownHalfColour", countdownHalfColour);
  read("countdownUrgentColour", countdownUrgentColour);
  read("healthNumberColor", healthNumberColor);
  read("healthWarningColor", healthWarningColor);

  read("tier1Color", tier1Color);
  read("tier2Color", tier2Color);
  read("tier3Color", tier3Color);
  read("tier0AltColor", tier0AltColor);
  read("tier1AltColor", tier1AltColor);
  read("tier2AltColor", tier2AltColor);
  read("tier3AltColor", tier3AltColor);
  read("relicTier1Color", relicTier1Color);
  read("relicTier2Color", relicTier2Color);
  read("relicTier3Color", relicTier3Color);
  read("relicTier1GlowColor", relicTier1GlowColor);
  read("relicTier2GlowColor", relicTier2GlowColor);
  read("relicTier3GlowColor", relicTier3GlowColor);
  read("plainGearNameColor", plainGearNameColor);
  // These four are objects, not colour texts. Each may name just some of its five colours, and the
  // rest stay white.
  read("plainGear", plainGear);
  read("rareGear", rareGear);
  read("uniqueGear", uniqueGear);
  read("boundGear", boundGear);

  read("mapLinkColor", mapLinkColor);
  read("mapStrongLinkColor", mapStrongLinkColor);
  read("mapTravelLineColor", mapTravelLineColor);
  read("mapPastLinkColor", mapPastLinkColor);
  read("mapDimmedLinkColor", mapDimmedLinkColor);
  read("mapAheadLinkColor", mapAheadLinkColor);
  // The six styles are plain numbers: the float member selects the numeric conversion instead of
  // the one for colours.
  read("mapLinkStyleA", mapLinkStyleA);
  read("mapLinkStyleB", mapLinkStyleB);
  read("mapLinkStyleC", mapLinkStyleC);
  read("mapPastLinkStyleA", mapPastLinkStyleA);
  read("mapPastLinkStyleB", mapPastLinkStyleB);
  read("mapPastLinkStyleC", mapPastLinkStyleC);
  read("roamerNodeColor", roamerNodeColor);
  read("growerNodeColor", growerNodeColor);
  read("workerNodeColor", workerNodeColor);
  read("threatNodeColor", threatNodeColor);
  read("pathLineIdleColor", pathLineIdleColor);
  read("pathLineAvailableColor", pathLineAvailableColor);
  read("pathLineTravelledColor", pathLineTravelledColor);
  read("unlockAccentColor", unlockAccentColor);
  read("unlockColor", unlockColor);
  read("firstLightColor", firstLightColor);
  read("secondLightColor", secondLightColor);
  read("thirdLightColor", thirdLightColor);

  read("positiveColor", positiveColor);
  read("positiveTextColor", positiveTextColor);
  read("negativeColor", negativeColor);
  read("negativeTextColor", negativeTextColor);
  read("choiceTitleColor", choiceTitleColor);
  read("choiceConditionColor", choiceConditionColor);
  read("choiceBodyColor", choiceBodyColor);
  read("choiceDisabledColor", choiceDisabledColor);

  read("frameColorDefault", frameColorDefault);
  read("frameColorAlt", frameColorAlt);
  read("tabSelectedColor", tabSelectedColor);
  read("tabSelectedInnerColor", tabSelectedInnerColor);
  read("tabUnselectedColor", tabUnselectedColor);
  read("tabUnselectedInnerColor", tabUnselectedInnerColor);
  read("codexEntryFrameColor", codexEntryFrameColor);
  read("codexEntryFrameSelectedColor", codexEntryFrameSelectedColor);
  read("codexEntryLabelColor", codexEntryLabelColor);
  read("codexEntryLabelSelectedColor", codexEntryLabelSelectedColor);
  read("arcColor", arcColor);
  read("arcBlockedColor", arcBlockedColor);
}

}  // namespace pebblor
