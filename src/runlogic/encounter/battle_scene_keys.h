#pragma once

#include <string_view>

/// The fixed texts that the battle scene shares with its data and its scenery.
namespace pebblor::battle_keys {

/// Run variables. Changes of the cost add up to what a losing encounter takes from the points; the character rolls
/// twice while it is enraged.
inline constexpr std::string_view kPoints = "battlePoints";
inline constexpr std::string_view kCost = "battleCost";
inline constexpr std::string_view kTurns = "battleTurns";
inline constexpr std::string_view kEnraged = "battleEnraged";

/// The dice that it spawns: the one whose faces it seals, the guard, and the common foe.
inline constexpr std::string_view kSpecialDie = "DieKind014";
inline constexpr std::string_view kGuardDie = "DieKind015";
inline constexpr std::string_view kCommonDie = "DieKind016";

/// After one of these encounters the run is lost.
inline constexpr std::string_view kLosingEncounters[] = {"battle-loss-1", "battle-loss-2", "battle-loss-3"};

/// The faces of the character, by their ids in the face table.
inline constexpr std::string_view kCharacterFaces[] = {"battle-face-1", "battle-face-2", "battle-face-3",
                                                       "battle-face-4", "battle-face-5", "battle-face-6"};

/// The texts that count down to the first and the second milestone, and the one that follows them.
inline constexpr std::string_view kFirstMilestoneText = "battle_milestone_1";
inline constexpr std::string_view kSecondMilestoneText = "battle_milestone_2";
inline constexpr std::string_view kLastMilestoneText = "battle_milestone_3";

/// Its prefabs, among the objects of the place scenes, and the names of the objects that they are put under.
inline constexpr std::string_view kChecklistPrefab = "BattleChecklist";
inline constexpr std::string_view kChecklistAnchor = "Scene panel anchor";
inline constexpr std::string_view kCharacterPrefab = "BattleCharacter";
inline constexpr std::string_view kCharacterAnchor = "Scene character anchor";

}  // namespace pebblor::battle_keys
