/*
 * Fills one keyed collection per label and reads assets back from it. The loading routines pass
 * their labels to LoadLabel, whose callback hands each asset to File, and FindList and Find serve
 * the lookups from what was filed. LoadAll alone moves the two state flags, and WaitUntilLoaded
 * relies on them to start at most one full load. The partial reloads leave both flags as they are.
 */
#include "runlogic/framework/assets/asset_library.h"

#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/resources.h"
#include "runlogic/framework/assets/asset_keys.h"
#include "runlogic/framework/debug_log.h"

namespace pebblor {
namespace {

constexpr AssetLabel kReloadedLabels[] = {
    AssetLabel::Textures,     AssetLabel::ActorPrefabs, AssetLabel::OverlayPrefabs, AssetLabel::RulePrefabs,
    AssetLabel::Prefabs05,    AssetLabel::Prefabs08,    AssetLabel::FaceSprites,    AssetLabel::IconSprites,
    AssetLabel::BadgeSprites, AssetLabel::StateSprites, AssetLabel::PanelSprites,   AssetLabel::Sprites19,
    AssetLabel::SoundLists,   AssetLabel::Sprites29,    AssetLabel::EffectPrefabs,
};

// The two labels after this one, Prefabs38 and PromptSprites, load without a progress line.
constexpr AssetLabel kLastReportedLabel = AssetLabel::Sprites37;

// Labels count from 1 and the array from 0, so Textures is at 0 and PromptSprites, label 39, at
// 38.
int IndexOf(AssetLabel label) { return static_cast<int>(label) - 1; }

bool HoldsClipLists(AssetLabel label) {
  return label == AssetLabel::SoundLists || label == AssetLabel::VoiceLists || label == AssetLabel::ClipLists27 ||
         label == AssetLabel::ClipLists28;
}

/// The variants of a sound share what comes before their last underscore.
std::string ClipListKey(const std::string& name) {
  // A name that ends in the suffix but has no underscore stays whole, since rfind then gives npos.
  return name.ends_with(asset_keys::kVariantSuffix) ? name.substr(0, name.rfind('_')) : name;
}

/// The three collections of prefabs that are placed in scenes report a name twice in the same words.
std::string DuplicateText(AssetLabel label) {
  if (label == AssetLabel::OverlayPrefabs || label == AssetLabel::ScenePrefabs || label == AssetLabel::Prefabs25) {
    return "A scene prefab is filed already under the name ";
  }
  return LabelText(label) + " already holds an asset named ";
}

void LogProgress(AssetLabel label) { DebugLog::Log("Loaded " + LabelText(label)); }

}  // namespace

void AssetLibrary::Awake() {
  KeepAcrossScenes(GetGameObject());
  for (const auto& overlay : bootOverlays) File(AssetLabel::OverlayPrefabs, overlay);
}

void AssetLibrary::BeginLoading() { StartCoroutine(LoadAll()); }

Routine AssetLibrary::LoadAll() {
  isLoaded = false;
  isLoading = true;
  for (int position = 1; position <= kAssetLabelCount; ++position) {
    const auto label = static_cast<AssetLabel>(position);
    co_yield LoadLabel(label);
    if (label <= kLastReportedLabel) LogProgress(label);
  }
  DebugLog::Log("All assets are loaded");
  // No yield may come between these two lines: a WaitUntilLoaded that saw both flags false would
  // start a second load.
  isLoading = false;
  isLoaded = true;
}

Routine AssetLibrary::WaitUntilLoaded() {
  if (!isLoaded && !isLoading) BeginLoading();
  while (!isLoaded) co_yield Wait::NextFrame();
}

Routine AssetLibrary::ReloadSubset() {
  DebugLog::Log("Reloading assets");
  for (const AssetLabel label : kReloadedLabels) {
    co_yield LoadLabel(label);
    if (label != AssetLabel::OverlayPrefabs) LogProgress(label);
  }
  DebugLog::Log("The assets are reloaded");
}

Routine AssetLibrary::ReloadLabel18() {
  co_yield LoadLabel(AssetLabel::Sprites18);
  LogProgress(AssetLabel::Sprites18);
}

Routine AssetLibrary::LoadLabel38Only() { return LoadLabel(AssetLabel::Prefabs38); }

Routine AssetLibrary::LoadLabel(AssetLabel label) {
  co_yield Resources::LoadLabel(LabelText(label), {this, [this, label](Ref<Asset> asset) { File(label, asset); }});
}

void AssetLibrary::File(AssetLabel label, Ref<Asset> asset) {
  Collection& collection = collections[IndexOf(label)];
  if (HoldsClipLists(label)) {
    // The list is created and filled in one step, so a list that FindList returns has at least one
    // clip. Find and the random draws depend on that.
    collection[ClipListKey(asset->name)].Add(asset);
  } else if (!collection.TryAdd(asset->name, {asset})) {
    Log::Error("{}{}", DuplicateText(label), asset->name);
  }
}

const List<Ref<Asset>>* AssetLibrary::FindList(AssetLabel label, std::string_view key) const {
  return collections[IndexOf(label)].Find(key);
}

Ref<Asset> AssetLibrary::Find(AssetLabel label, std::string_view key) const {
  const auto* assets = FindList(label, key);
  return assets ? assets->First() : nullptr;
}

}  // namespace pebblor
