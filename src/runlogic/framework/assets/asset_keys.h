#pragma once

#include <string_view>

#include "runlogic/framework/assets/asset_label.h"

namespace pebblor {

/// The assets that one lookup of the AssetLibrary finds: those of one label whose names start with one prefix.
struct AssetFamily {
  AssetLabel label;
  std::string_view prefix;
  /// The whole name of the asset that stands in for a missing one, if the lookup has one.
  std::string_view defaultKey = {};
};

/// How assets must be named for the lookups to find them. Each family is marked with its lookup.
namespace asset_keys {

inline constexpr AssetFamily kActor{AssetLabel::ActorPrefabs, ""};               ///< GetActorPrefab
inline constexpr AssetFamily kOverlay{AssetLabel::OverlayPrefabs, "Ui_"};        ///< GetPrefab
inline constexpr AssetFamily kBoardProp{AssetLabel::BoardPrefabs, "Prop_"};      ///< GetPrefabA
inline constexpr AssetFamily kRule{AssetLabel::RulePrefabs, "Rule_"};            ///< GetPrefabB
inline constexpr AssetFamily kSceneObject{AssetLabel::ScenePrefabs, "Scene_"};   ///< GetPrefabC
inline constexpr AssetFamily kMarker{AssetLabel::Prefabs38, "Marker_"};          ///< GetPrefabD
inline constexpr AssetFamily kDecoration{AssetLabel::Prefabs05, "Decoration_"};  ///< GetPrefab05
inline constexpr AssetFamily kBoardObject{AssetLabel::Prefabs07, "Object_"};     ///< GetPrefab07
inline constexpr AssetFamily kConsumable{AssetLabel::Prefabs08, "Consumable_"};  ///< GetPrefab08
inline constexpr AssetFamily kPanel{AssetLabel::Prefabs09, kOverlay.prefix};     ///< GetPrefab09
inline constexpr AssetFamily kCharacter{AssetLabel::Prefabs25, "Character_"};    ///< GetPrefab25
inline constexpr AssetFamily kEffect{AssetLabel::EffectPrefabs, "Effect_"};      ///< GetEffectPrefab
inline constexpr AssetFamily kPathTrack{AssetLabel::KindPrefabs, "Track_"};      ///< GetPrefabByKind
inline constexpr AssetFamily kCodexPage{AssetLabel::KindPrefabs, "CodexPage_"};  ///< GetPrefabByKindAndNumber
inline constexpr AssetFamily kIntroCard{AssetLabel::FixedPrefabs, "Intro_"};     ///< GetFixedPrefabByKind
inline constexpr AssetFamily kFixedPrefab{AssetLabel::FixedPrefabs, ""};         ///< The three keys below.
inline constexpr std::string_view kUnlockableProp = "UnlockableProp";            ///< GetFixedPrefabA
inline constexpr std::string_view kPanelSwitch = "PanelSwitch";                  ///< GetFixedPrefabB
inline constexpr std::string_view kCutsceneOverlay = "CutsceneOverlay";          ///< GetDefaultPrefab

inline constexpr AssetFamily kIcon{AssetLabel::IconSprites, "", "DefaultIcon"};               ///< GetSpriteOrDefault
inline constexpr AssetFamily kConsumableIcon{AssetLabel::Sprites29, kConsumable.prefix};      ///< GetSpriteA
inline constexpr AssetFamily kPanelArt{AssetLabel::Sprites30, "Panel_"};                      ///< GetSpriteB
inline constexpr AssetFamily kFace{AssetLabel::FaceSprites, "Face_", "Face_Default"};         ///< GetSpriteC
inline constexpr AssetFamily kDieClass{AssetLabel::BadgeSprites, "Class_", "Class_Default"};  ///< GetSpriteD
inline constexpr AssetFamily kGearCategory{AssetLabel::BadgeSprites, "GearKind_", "GearKind_Default"};  ///< GetSpriteE
inline constexpr AssetFamily kPlacePicture{AssetLabel::Sprites37, "Picture_"};                          ///< GetSpriteF
inline constexpr AssetFamily kNodeIcon{AssetLabel::Sprites23, "Node_"};                                 ///< GetSpriteG
inline constexpr AssetFamily kState{AssetLabel::StateSprites, "State_", "State_Default"};               ///< GetSpriteH
inline constexpr AssetFamily kGearIcon{AssetLabel::PanelSprites, "Gear_", "Gear_Default"};              ///< GetSpriteI
inline constexpr AssetFamily kUnlockIcon{AssetLabel::Sprites18, "Unlock_"};                             ///< GetSpriteJ
inline constexpr AssetFamily kMilestoneIcon{AssetLabel::Sprites11, "Milestone_"};                       ///< GetSpriteK
inline constexpr AssetFamily kTwistIcon{AssetLabel::Sprites12, "Twist_"};                               ///< GetSpriteL
inline constexpr AssetFamily kRelicIcon{AssetLabel::RelicSprites, "Relic_", "Relic_Default"};           ///< GetSpriteM
inline constexpr AssetFamily kCellIcon{AssetLabel::Sprites20, "Cell_"};                                 ///< GetSpriteN
inline constexpr AssetFamily kCodexIcon{AssetLabel::CodexSprites, "Codex_"};                            ///< GetSpriteO
inline constexpr AssetFamily kUnlockPicture{AssetLabel::Sprites18, "UnlockPicture_"};                 ///< GetSprite18B
inline constexpr AssetFamily kStatusIcon{AssetLabel::Sprites19, "Status_"};                           ///< GetSprite19
inline constexpr AssetFamily kOrnament{AssetLabel::Sprites21, "Ornament_"};                           ///< GetSprite21
inline constexpr AssetFamily kEventPortrait{AssetLabel::Sprites31, "Portrait_", "Portrait_Default"};  ///< GetSprite31
inline constexpr AssetFamily kPlaceArt{AssetLabel::Sprites36, "Place_"};                              ///< GetSprite36
inline constexpr AssetFamily kDieCategory{AssetLabel::BadgeSprites, "Category_"};  ///< GetDieCategoryIcon
inline constexpr AssetFamily kBadge{AssetLabel::BadgeSprites, "Badge_"};           ///< GetBadgeSprite
inline constexpr AssetFamily kKeywordIcon{AssetLabel::BadgeSprites, "Keyword_"};   ///< GetBadgeSpriteLogged
inline constexpr AssetFamily kNumber{AssetLabel::BadgeSprites, "Number_"};         ///< GetSpriteForNumber
inline constexpr AssetFamily kRarity{AssetLabel::BadgeSprites, "Rarity_"};         ///< GetBadgeSpriteByFormat
inline constexpr AssetFamily kPrompt{AssetLabel::PromptSprites, ""};               ///< GetPromptSprite

inline constexpr AssetFamily kSound{AssetLabel::SoundLists, "Sound_"};                   ///< GetRandomSound
inline constexpr AssetFamily kVoice{AssetLabel::VoiceLists, "Voice_", "Voice_Default"};  ///< GetVoice
inline constexpr AssetFamily kGreeting{AssetLabel::ClipLists27, kVoice.prefix,
                                       "Voice_Default_Greeting"};        ///< GetClip27
inline constexpr AssetFamily kMusic{AssetLabel::ClipLists28, "Music_"};  ///< GetClip28

/// Clips named "Sound_Coin_1v" and "Sound_Coin_2v" are the variants of "Sound_Coin".
inline constexpr std::string_view kVariantSuffix = "v";
inline constexpr std::string_view kGreetingSuffix = "_Greeting";
inline constexpr std::string_view kNegativeNumber = "Unknown";
inline constexpr std::string_view kStateOffSuffix = "_Off";
inline constexpr std::string_view kStateOnSuffix = "_On";
inline constexpr std::string_view kMainPictureSuffix = "_Main";
/// A speaker whose name is not known yet borrows the narrator's voice.
inline constexpr std::string_view kAliasedVoice = "Stranger";
inline constexpr std::string_view kAliasedVoiceTarget = "Narrator";

}  // namespace asset_keys
}  // namespace pebblor
