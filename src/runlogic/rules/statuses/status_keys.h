#pragma once

#include <string>
#include <string_view>

#include "runlogic/rules/status_kind.h"

/// The names by which `StatusEffectFactory` makes statuses. Each is also the key of the status's row.
namespace pebblor::StatusKey {

inline constexpr std::string_view kDieKindFlag = "DieKindFlag";
inline constexpr std::string_view kEffectLabel = "EffectLabel";
inline constexpr std::string_view kEncounterCoinRoll = "EncounterCoinRoll";
inline constexpr std::string_view kClearSpriteObjects = "ClearSpriteObjects";
inline constexpr std::string_view kRollMultiTarget = "RollMultiTarget";
inline constexpr std::string_view kTrackedPlusOne = "TrackedPlusOne";
inline constexpr std::string_view kTrackedPlusTwo = "TrackedPlusTwo";
inline constexpr std::string_view kTrackedLessOne = "TrackedLessOne";
inline constexpr std::string_view kEncounterTotal = "EncounterTotal";
inline constexpr std::string_view kEncounterTally = "EncounterTally";
inline constexpr std::string_view kAuxSignalCommand = "AuxSignalCommand";
inline constexpr std::string_view kMirrorEffect = "MirrorEffect";
inline constexpr std::string_view kCellOverlayField = "CellOverlayField";
inline constexpr std::string_view kRollEffect = "RollEffect";
inline constexpr std::string_view kDieOverlay = "DieOverlay";
inline constexpr std::string_view kConfiguredOverlay = "ConfiguredOverlay";
inline constexpr std::string_view kLineupFirstFlag = "LineupFirstFlag";
inline constexpr std::string_view kLineupSecondFlag = "LineupSecondFlag";
inline constexpr std::string_view kNextRoll = "NextRoll";
inline constexpr std::string_view kEffectKindSwap = "EffectKindSwap";
inline constexpr std::string_view kMatchingRoll = "MatchingRoll";
inline constexpr std::string_view kUpgradeSuppression = "UpgradeSuppression";
inline constexpr std::string_view kTurnFlag = "TurnFlag";
inline constexpr std::string_view kRollLimit = "RollLimit";
/// Two statuses that only show a text: a warning of something to come, and a reminder of something that holds.
inline constexpr std::string_view kPlainWarning = "PlainWarning";
inline constexpr std::string_view kPlainReminder = "PlainReminder";
inline constexpr std::string_view kRandomKind = "RandomKind";
inline constexpr std::string_view kExtraRoll = "ExtraRoll";
inline constexpr std::string_view kKindOneBonus = "KindOneBonus";
inline constexpr std::string_view kTurnRollBonus = "TurnRollBonus";
inline constexpr std::string_view kFlaggedRollBonus = "FlaggedRollBonus";
inline constexpr std::string_view kRollCounter = "RollCounter";
inline constexpr std::string_view kNextTurnBoard = "NextTurnBoard";
inline constexpr std::string_view kTurnBoardEffects = "TurnBoardEffects";

/// The row that a `MatchingRollStatus` takes on in the turn in which it can fire.
inline constexpr std::string_view kMatchingRollActive = "MatchingRollActive";

/// The row of a status that carries an item kind, such as "NextRollDew". Each kind stacks on its own.
inline std::string ForKind(std::string_view name, StatusKind kind) {
  return std::string(name).append(StatusKindName(kind));
}

}  // namespace pebblor::StatusKey
