#pragma once

#include <string_view>

/// The fixed texts that the place scenes share with their data and their scenery.
namespace pebblor::scene_keys {

/// The objects of the run scene that the place scenes put their prop and their panel under.
inline constexpr std::string_view kPropAnchorName = "Scene prop anchor";
inline constexpr std::string_view kPanelAnchorName = "Scene panel anchor";

/// Run variables of the quota scene: the points and target of the turn, and the two kinds of token.
inline constexpr std::string_view kQuotaPointsVariable = "quotaPoints";
inline constexpr std::string_view kQuotaTargetVariable = "quotaTarget";
inline constexpr std::string_view kTokenAVariable = "quotaTokenA";
inline constexpr std::string_view kTokenBVariable = "quotaTokenB";

/// Run variables of the wheel scene: the count of the battle scene's milestones, which it starts again.
inline constexpr std::string_view kMilestoneCountVariable = "battleMilestones";

/// Run variables of the tutorial's destination: its gauge, and two texts that it starts again.
inline constexpr std::string_view kHealthMaxVariable = "healthMax";
inline constexpr std::string_view kHealthCurrentVariable = "healthCurrent";
inline constexpr std::string_view kMarkerColumnVariable = "markerColumn";
inline constexpr std::string_view kMarkerRowVariable = "markerRow";
inline constexpr std::string_view kResetOnSetupVariableA = "tutorialSceneStepA";
inline constexpr std::string_view kResetOnSetupVariableB = "tutorialSceneStepB";
inline constexpr std::string_view kResetOnSetupText = "none";

/// The entries of a saved quota scene and wheel scene.
inline constexpr std::string_view kQueueKey = "queue";
inline constexpr std::string_view kTargetsKey = "targets";
inline constexpr std::string_view kBonusKey = "bonus";
inline constexpr std::string_view kPropBShownKey = "propBShown";
inline constexpr std::string_view kPropAShownKey = "propAShown";
inline constexpr std::string_view kForwardSpinsKey = "forwardSpins";
inline constexpr std::string_view kBackwardSpinsKey = "backwardSpins";
inline constexpr std::string_view kDismissedDieKey = "dismissedDie";

/// Prefabs among the objects of the place scenes.
inline constexpr std::string_view kMeterPrefab = "QuotaMeter";
inline constexpr std::string_view kTokenPropAPrefab = "QuotaTokenPropA";
inline constexpr std::string_view kTokenPropBPrefab = "QuotaTokenPropB";
inline constexpr std::string_view kKeyedListPrefab = "CycleLegend";
inline constexpr std::string_view kWheelPrefab = "CycleWheel";
inline constexpr std::string_view kDecorationPrefab = "WheelDecoration";
inline constexpr std::string_view kHealthDisplayPrefab = "HealthDisplay";
inline constexpr std::string_view kPropCPrefab = "TutorialPropC";

/// Encounters of the quota scene that change its music and its encounter records, and the one that makes the points
/// decay.
inline constexpr std::string_view kDecayEncounterName = "quota-decay";
inline constexpr std::string_view kLayersOffEncounterNames[] = {"quota-hush-1", "quota-hush-2", "quota-hush-3",
                                                                "quota-hush-4", kDecayEncounterName};
inline constexpr std::string_view kLayersOnEncounterNames[] = {"quota-swell-1", "quota-swell-2", "quota-swell-3"};
inline constexpr std::string_view kKindFiveEncounterNames[] = {"quota-climax-1", "quota-climax-2"};
inline constexpr std::string_view kKindFiveLayersOnEncounterName = "quota-finale";

/// Encounters of the wheel scene that raise its finale's music, and the one that decorates the board.
inline constexpr std::string_view kPhaseNineEncounterNames[] = {"wheel-finale-1", "wheel-finale-2", "wheel-finale-3",
                                                                "wheel-finale-4"};
inline constexpr std::string_view kDecorationEncounterName = "wheel-garland";

/// The encounter of the tutorial's destination after which its gauge counts and its prop can be pressed.
inline constexpr std::string_view kHealthEncounterName = "tutorial-scene-gauge";
/// What is said when the gauge runs out.
inline constexpr std::string_view kDepletionLineKey = "scene_gauge_empty";

/// The sounds of the quota's points.
inline constexpr std::string_view kPointsRiseSound = "Rise";
inline constexpr std::string_view kPointsFallSound = "Fall";

}  // namespace pebblor::scene_keys
