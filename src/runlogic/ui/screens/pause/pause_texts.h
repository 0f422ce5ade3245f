#pragma once

#include <string_view>

/// The keys of the pause menu's interface texts.
namespace pebblor::pause_texts {

/// The first page's title: a pause in a run, and the options where the main menu opens them.
inline constexpr std::string_view kPauseTitle = "PauseTitle";
inline constexpr std::string_view kOptionsTitle = "MenuOptions";
inline constexpr std::string_view kGameOptions = "PauseGameOptions";
inline constexpr std::string_view kDisplayOptions = "PauseDisplayOptions";
inline constexpr std::string_view kAudioOptions = "PauseAudioOptions";
inline constexpr std::string_view kCompendium = "PauseCompendium";
inline constexpr std::string_view kAbandonRun = "PauseAbandonRun";
inline constexpr std::string_view kQuitToMainMenu = "PauseQuitToMenu";
inline constexpr std::string_view kQuitGame = "PauseQuitGame";
inline constexpr std::string_view kBack = "PauseBack";
/// What a run keeps when it is left now: all of it, all but the fight under way (and a visit on the way to it), all
/// but what followed the last choice of where to go, or nothing yet; and, once it is over, all that it earned, its
/// coins as stardust where they have yet to reach the perk shop, or all but its coins where no way leads there.
inline constexpr std::string_view kKeptAll = "PauseKeptAll";
inline constexpr std::string_view kKeptBeforeFight = "PauseKeptBeforeFight";
inline constexpr std::string_view kKeptBeforeVisitAndFight = "PauseKeptBeforeVisitAndFight";
inline constexpr std::string_view kKeptLastChoice = "PauseKeptLastChoice";
inline constexpr std::string_view kKeptNothing = "PauseKeptNothing";
inline constexpr std::string_view kKeptRunOver = "PauseKeptRunOver";
inline constexpr std::string_view kKeptRunOverCoinsAsStardust = "PauseKeptRunOverCoinsAsStardust";
inline constexpr std::string_view kKeptRunOverCoinsStay = "PauseKeptRunOverCoinsStay";

inline constexpr std::string_view kLanguage = "OptionLanguage";
inline constexpr std::string_view kMoreControls = "ControlsMore";
inline constexpr std::string_view kResolution = "OptionResolution";
inline constexpr std::string_view kWindowMode = "OptionWindowMode";
inline constexpr std::string_view kFullScreen = "OptionFullScreen";
inline constexpr std::string_view kWindowed = "OptionWindowed";
inline constexpr std::string_view kVSync = "OptionVSync";
inline constexpr std::string_view kScreenEffect = "OptionScreenEffect";
inline constexpr std::string_view kScreenShake = "OptionScreenShake";
inline constexpr std::string_view kOn = "OptionOn";
inline constexpr std::string_view kOff = "OptionOff";
inline constexpr std::string_view kRestartNotice = "OptionRestartNotice";
inline constexpr std::string_view kWindowKeptNotice = "OptionWindowKeptNotice";
/// Followed by the name of a VolumeChannel.
inline constexpr std::string_view kVolumePrefix = "Volume";

}  // namespace pebblor::pause_texts
