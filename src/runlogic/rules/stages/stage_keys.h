/*
 * Holds the texts that tie a stage row to its entry in the factory's table. A row's name has to
 * equal one of them exactly, or the lookup finds no maker. The constants may be renamed freely
 * along with their uses, but a changed text has to change in the rows too.
 */
#pragma once

#include <string_view>

/// The names of the stage rows, by which `StageFactory` makes stages.
namespace pebblor::StageKey {

// This and the next two make the same kind of stage, with a change per throw of -1, 1 and 2.
inline constexpr std::string_view kMarkedCellsCostly = "MarkedCellsCostly";
inline constexpr std::string_view kMarkedCellsFair = "MarkedCellsFair";
inline constexpr std::string_view kMarkedCellsRich = "MarkedCellsRich";
inline constexpr std::string_view kThrowTallyOne = "ThrowTallyOne";
inline constexpr std::string_view kThrowTallyTwo = "ThrowTallyTwo";
inline constexpr std::string_view kKindSwap = "KindSwap";
inline constexpr std::string_view kTargetOneSpark = "TargetOneSpark";
inline constexpr std::string_view kTargetTwoSparks = "TargetTwoSparks";
inline constexpr std::string_view kTargetOneItem = "TargetOneItem";
inline constexpr std::string_view kTargetTwoItems = "TargetTwoItems";
inline constexpr std::string_view kDimmedItems = "DimmedItems";
// Made as FirstRowSpentItemsStage; Ash is the spent item.
inline constexpr std::string_view kFirstRowAsh = "FirstRowAsh";
inline constexpr std::string_view kSecondRowSparks = "SecondRowSparks";
inline constexpr std::string_view kFirstRowZone = "FirstRowZone";
inline constexpr std::string_view kRingVolley = "RingVolley";
inline constexpr std::string_view kRandomCells = "RandomCells";
inline constexpr std::string_view kMarkedCommand = "MarkedCommand";
inline constexpr std::string_view kFirstItemTimer = "FirstItemTimer";
inline constexpr std::string_view kExtraDie = "ExtraDie";
inline constexpr std::string_view kGuardDice = "GuardDice";
inline constexpr std::string_view kUnmarkedCommand = "UnmarkedCommand";

}  // namespace pebblor::StageKey
