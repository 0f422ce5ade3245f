#pragma once

#include <string_view>

/// The names that conditions can ask about besides the variables of the run and the save.
namespace pebblor::variable_names {

/// Any name that holds this gives the kind of the current place.
inline constexpr std::string_view kPlaceKindPrefix = "placeKind";
/// "hasDie_" and a die's name: whether it is in the party.
inline constexpr std::string_view kOwnedDiePrefix = "hasDie";
/// "hasGear_" and a gear's key: whether a party die wears it.
inline constexpr std::string_view kHeldGearPrefix = "hasGear";

inline constexpr std::string_view kLevel = "level";
inline constexpr std::string_view kCoins = "coins";
inline constexpr std::string_view kUpgradePoints = "upgradePoints";
inline constexpr std::string_view kEvenTurn = "evenTurn";
inline constexpr std::string_view kOrdinaryFight = "ordinaryFight";
inline constexpr std::string_view kDiceOfClass1 = "diceOfClass1";
inline constexpr std::string_view kDiceOfClass2 = "diceOfClass2";
inline constexpr std::string_view kDiceOfClass3 = "diceOfClass3";
inline constexpr std::string_view kDiceOfClass4 = "diceOfClass4";
inline constexpr std::string_view kDiceOfClass5 = "diceOfClass5";
inline constexpr std::string_view kPartySize = "partySize";
inline constexpr std::string_view kDiceWithGear = "diceWithGear";
inline constexpr std::string_view kDiceWithGearSlot = "diceWithGearSlot";
/// How many of the party's dice have a sealed face.
inline constexpr std::string_view kSealedDice = "sealedDice";
/// Whether the party has a die that was in the last win at that finale.
inline constexpr std::string_view kHasBattleVeteran = "battleVeteran";
inline constexpr std::string_view kHasSceneAVeteran = "sceneAVeteran";
inline constexpr std::string_view kHasSceneBVeteran = "sceneBVeteran";
inline constexpr std::string_view kConsumableCount = "consumableCount";
inline constexpr std::string_view kConsumableRoom = "consumableRoom";
/// How many potions the pocket has room for.
inline constexpr std::string_view kConsumableSpace = "consumableSpace";
inline constexpr std::string_view kRelicCount = "relicCount";
inline constexpr std::string_view kWinsAtDifficulty = "winsAtDifficulty";
inline constexpr std::string_view kMetaPoints = "metaPoints";
inline constexpr std::string_view kMilestoneLevel = "milestoneLevel";

}  // namespace pebblor::variable_names
