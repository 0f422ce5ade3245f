#pragma once

#include <string>
#include <string_view>

#include "engine/scene/prefab.h"
#include "engine/scene/routine.h"
#include "runlogic/framework/assets/asset_keys.h"
#include "scenes/art/glyphs.h"

namespace pebblor {

class AssetLibrary;

/// Gives the asset library's labels their contents. Every family of assets has one call in here.
void RegisterAssetCatalog();

/// The asset library, with the assets that it holds directly. It loads the labels when the scene loader asks.
Ref<AssetLibrary> BuildAssetLibrary(Ref<Transform> parent = nullptr);
/// For a scene that opens on its own: builds the asset library if there is none, and loads the data tables, the
/// settings and the labels unless the library holds them already.
Routine LoadAssetLibrary();
/// For a scene that opens on its own and plays its sounds: reads the data tables and the settings again, builds the
/// audio and the asset library where there is none, and waits until the library has loaded its labels.
Routine ReloadDataAndAwaitAssets();

/// Files an asset so that the family's lookup finds it under `name`. This renames the asset.
void RegisterAsset(const AssetFamily& family, std::string_view name, Ref<Asset> asset);
void RegisterIcon(const AssetFamily& family, std::string_view name, const IconRecipe& recipe);
/// For assets that are made from the data tables, which are loaded before the labels are. Each is named without the
/// family's prefix.
void RegisterAssets(const AssetFamily& family, Callback<List<Ref<Asset>>()> make);

/// `build` is a function from a parent to the root object, or to a component of it.
template <class Build>
void RegisterPrefab(const AssetFamily& family, std::string_view name, Build build) {
  RegisterAsset(family, name, MakePrefab(std::string(name), build));
}

}  // namespace pebblor
