#pragma once

#include <string>

namespace pebblor {

/// The asset library's collections, in the order in which they are loaded. Each is filled from the label of its name.
enum class AssetLabel {
  Textures = 1,
  ActorPrefabs,
  OverlayPrefabs,
  RulePrefabs,
  Prefabs05,
  BoardPrefabs,
  Prefabs07,
  Prefabs08,
  Prefabs09,
  FaceSprites,
  Sprites11,
  Sprites12,
  RelicSprites,
  IconSprites,
  BadgeSprites,
  StateSprites,
  PanelSprites,
  Sprites18,
  Sprites19,
  Sprites20,
  Sprites21,
  SoundLists,
  Sprites23,
  ScenePrefabs,
  Prefabs25,
  VoiceLists,
  ClipLists27,
  ClipLists28,
  Sprites29,
  Sprites30,
  Sprites31,
  CodexSprites,
  EffectPrefabs,
  KindPrefabs,
  FixedPrefabs,
  Sprites36,
  Sprites37,
  Prefabs38,
  PromptSprites,
};

inline constexpr int kAssetLabelCount = 39;

/// The label under which the engine lists the collection's assets.
std::string LabelText(AssetLabel label);

}  // namespace pebblor
