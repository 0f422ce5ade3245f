#pragma once

#include <string_view>

// The fixed texts that the run shares with the data tables.

/// Run variables that code reads or writes.
namespace pebblor::run_variables {

/// Set to true by the challenge that wins a place scene.
inline constexpr std::string_view kSceneWon = "sceneWon";
/// Which form of its finale the destination shows.
inline constexpr std::string_view kSceneVariant = "sceneVariant";
/// How far the finale's story has come; picks its codex entry.
inline constexpr std::string_view kStoryStage = "storyStage";
/// While this is not true, the introductory fights of content level 4 are preferred.
inline constexpr std::string_view kIntroFightPlayed = "introFightPlayed";
/// The name of the die that was dismissed last.
inline constexpr std::string_view kDismissedDie = "dismissedDie";
/// Every positive value of the first is copied into the second.
inline constexpr std::string_view kScore = "score";
inline constexpr std::string_view kLastScore = "lastScore";

}  // namespace pebblor::run_variables

/// The places of the authored maps.
namespace pebblor::run_places {

inline constexpr std::string_view kTutorialStart = "TutorialStart";
inline constexpr std::string_view kTutorialWaypoint = "TutorialWaypoint";
inline constexpr std::string_view kNewRunStart = "NewRunStart";
/// Where both the tutorial and a new run end.
inline constexpr std::string_view kAuthoredDestination = "SceneC";

}  // namespace pebblor::run_places

/// Tags and targets that change what a script command does.
namespace pebblor::script_keys {

/// On a map step: the unlock rules do not move.
inline constexpr std::string_view kQuietStepTag = "quiet";
/// On a die that is added: a player whose last run got far is offered a relic.
inline constexpr std::string_view kVeteranBonusTag = "veteranBonus";

/// Codex targets. The reminder shows the entry of the briefing, and the finale's entry depends on the variant.
inline constexpr std::string_view kReminderTarget = "Reminder";
inline constexpr std::string_view kBriefingTarget = "Briefing";
inline constexpr std::string_view kFinaleTarget = "Finale";
inline constexpr std::string_view kVariantSeparator = "_";
inline constexpr std::string_view kStageSeparator = "_";

}  // namespace pebblor::script_keys

namespace pebblor::run_perks {

/// Each of these two lowers the pay of an ordinary fight, unless the third is held.
inline constexpr std::string_view kLeanPay = "LeanPay";
inline constexpr std::string_view kLeanerPay = "LeanerPay";
inline constexpr std::string_view kFullPay = "FullPay";
/// A visitor joins the ordinary fights at places that bear its marker.
inline constexpr std::string_view kVisitor = "Visitor";
/// `UnlockRule03` stays and leaves cinder, instead of clearing its place and leaving.
inline constexpr std::string_view kStokersSettle = "StokersSettle";
/// `UnlockRule07` no longer wanders, and is brought onto the run's map while it sleeps.
inline constexpr std::string_view kGrazerTamed = "GrazerTamed";
/// `UnlockRule02` is no longer brought onto the run's map.
inline constexpr std::string_view kPedlarSettled = "PedlarSettled";

}  // namespace pebblor::run_perks

/// What a speaker may be given as, besides a die class.
namespace pebblor::speaker_selectors {

inline constexpr std::string_view kAnyDie = "AnyDie";
/// A die that was in the last run, if that run was won, or lost.
inline constexpr std::string_view kLastRunWon = "LastRunWon";
inline constexpr std::string_view kLastRunLost = "LastRunLost";
/// A die that was in the last win at that finale.
inline constexpr std::string_view kSceneAVeteran = "SceneAVeteran";
inline constexpr std::string_view kBattleVeteran = "BattleVeteran";
inline constexpr std::string_view kSceneBVeteran = "SceneBVeteran";
/// Before a class name: any die of another class.
inline constexpr std::string_view kNegation = "Not";

}  // namespace pebblor::speaker_selectors
