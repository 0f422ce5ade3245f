#pragma once

#include <string_view>

#include "runlogic/presentation/audio/sound_names.h"

// The fixed texts that the tutorials of the tutorial fight and of the scene tutorial compare, fetch and send.
namespace pebblor {

namespace fight_tutorial_keys {

// The sequences that the fight's script plays.
inline constexpr std::string_view kOpening = "FightOpening";
inline constexpr std::string_view kFirstDieToAnchor = "FirstDieToAnchor";
inline constexpr std::string_view kArmSecondDie = "ArmSecondDie";
inline constexpr std::string_view kShowcase = "FirstDieShowcase";
inline constexpr std::string_view kThirdBoard = "ThirdBoard";
inline constexpr std::string_view kClearParty = "ClearParty";
inline constexpr std::string_view kClearPartyAndBoard = "ClearPartyAndBoard";
inline constexpr std::string_view kSceneCue = "SceneCue";
inline constexpr std::string_view kClosing = "FightClosing";
inline constexpr std::string_view kQuietA = "FightQuietA";
inline constexpr std::string_view kQuietB = "FightQuietB";

/// The first tutorial encounter, which the opening sequence stages.
inline constexpr std::string_view kFirstEncounter = "lesson-first-fight";
/// The tutorial encounter that opens with a word on its goals, once the opening is over.
inline constexpr std::string_view kWelcomeEncounter = "lesson-second-fight";

// The lessons' challenges.
inline constexpr std::string_view kChallengeV1 = "lesson-place-two";
inline constexpr std::string_view kChallengeV2 = "lesson-choose-die";
inline constexpr std::string_view kChallengeV3 = "lesson-end-turn";
inline constexpr std::string_view kChallengeV4 = "lesson-first-place";
inline constexpr std::string_view kChallengeV5 = "lesson-far-cell";
inline constexpr std::string_view kChallengeV6 = "lesson-shove";
inline constexpr std::string_view kChallengeV7 = "lesson-fill-row";
inline constexpr std::string_view kChallengeV8 = "lesson-second-board";
inline constexpr std::string_view kChallengeV9 = "lesson-new-friend";
inline constexpr std::string_view kChallengeV10 = "lesson-big-roll";
inline constexpr std::string_view kChallengeV11 = "lesson-crash";
inline constexpr std::string_view kChallengeV12 = "lesson-items";
inline constexpr std::string_view kChallengeV13 = "lesson-collect";
inline constexpr std::string_view kChallengeV14 = "lesson-pair";
inline constexpr std::string_view kChallengeV15 = "lesson-finale";

// The sounds of completed challenges.
inline constexpr std::string_view kSoundA1 = sounds::kGoalMet;
inline constexpr std::string_view kSoundA2 = sounds::kAchievement;
inline constexpr std::string_view kSoundA3 = sounds::kReveal;
inline constexpr std::string_view kSoundA4 = sounds::kUnlock;
inline constexpr std::string_view kSoundA5 = sounds::kSuccess;
inline constexpr std::string_view kSoundA6 = sounds::kCollect;
inline constexpr std::string_view kSoundA7 = sounds::kWin;
inline constexpr std::string_view kSoundA8 = sounds::kDrop;
inline constexpr std::string_view kSoundA9 = sounds::kAlert;

inline constexpr std::string_view kAnimatorTrigger = "Celebrate";
inline constexpr std::string_view kLeaveTarget = "run";
inline constexpr std::string_view kTransitionScene = "loading";

}  // namespace fight_tutorial_keys

}  // namespace pebblor

namespace pebblor::scene_tutorial_keys {

// The run script's commands that start a step.
inline constexpr std::string_view kCommandMap = "SceneGuideMap";
inline constexpr std::string_view kCommandQuiet = "SceneGuideQuiet";
inline constexpr std::string_view kCommandDraft = "SceneGuideDraft";
inline constexpr std::string_view kCommandShop = "SceneGuideShop";
inline constexpr std::string_view kCommandHold = "SceneGuideHold";
inline constexpr std::string_view kCommandRest = "SceneGuideRest";

// Encounters of the scene's script.
inline constexpr std::string_view kFirstEncounter = "scene-guide-first";
inline constexpr std::string_view kSecondEncounter = "scene-guide-second";
inline constexpr std::string_view kItemEncounter = "scene-guide-items";
inline constexpr std::string_view kLastEncounter = "scene-guide-last";

// Sequences.
inline constexpr std::string_view kCompanionSequence = "SceneGuideCompanion";
inline constexpr std::string_view kDieChoiceSequence = "SceneGuideDieChoice";
inline constexpr std::string_view kHomeSequence = "SceneGuideHome";
inline constexpr std::string_view kCompletionSequence = "SceneGuideDone";
inline constexpr std::string_view kHubSequence = "SceneGuideHub";

// The guide's lines.
inline constexpr std::string_view kHomeLine = "SceneGuideHomeLine";
inline constexpr std::string_view kTurnLine = "SceneGuideTurnLine";
inline constexpr std::string_view kHubLine = "SceneGuideHubLine";
inline constexpr std::string_view kFirstRefillLine = "SceneGuideFirstRefill";
inline constexpr std::string_view kRefillLine = "SceneGuideRefill";

// Buttons that the steps point at, by the names of their objects, which the run tutorial points at too.
inline constexpr std::string_view kDraftButton = "Draft confirm";
inline constexpr std::string_view kCompanionButton = "Die info page";
inline constexpr std::string_view kInfoCloseButton = "Die info close";
inline constexpr std::string_view kTravelButton = "Travel";

// The dice that the steps look for.
inline constexpr std::string_view kCompanionDie = "DieKind002";
inline constexpr std::string_view kFirstDraftDie = "DieKind044";
inline constexpr std::string_view kSecondDraftDie = "DieKind122";
inline constexpr std::string_view kHubDie = "DieKind036";

/// What a refill gives when the tutorial run runs out of coins.
inline constexpr int kRefillCoins = 16;

}  // namespace pebblor::scene_tutorial_keys
