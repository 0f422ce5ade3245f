#pragma once

#include <string_view>
#include <type_traits>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/scene/asset.h"
#include "engine/scene/routine.h"

namespace pebblor {

/// Assets by path and by label. Code registers how they are made; they are made when first asked for, and then kept.
class Resources {
 public:
  /// Replaces whatever was at the path.
  static void Register(std::string_view path, Callback<Ref<Asset>()> make);
  static void Register(std::string_view path, Ref<Asset> asset);

  /// The asset at the path if it is a `T`, else nothing. A `TextAsset` that is not registered is read from the assets
  /// folder: the path as it stands, or with ".json", ".csv" or ".txt" added.
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return LoadAsset(path, std::is_same_v<T, TextAsset>).template As<T>();
  }

  /// Forgets the kept asset, so that the next load makes or reads it anew.
  static void Unload(Ref<Asset> asset);

  /// Adds to what a label holds; `make` runs each time the label is loaded.
  static void AddToLabel(std::string_view label, Callback<List<Ref<Asset>>()> make);
  static void AddToLabel(std::string_view label, Ref<Asset> asset);

  /// Hands each asset of the label to `onLoaded` at the start of the next frame. An empty label completes too.
  static Ref<AsyncOperation> LoadLabel(std::string_view label, Callback<void(Ref<Asset>)> onLoaded);

  /// For the frame loop.
  static void FinishLoads();

 private:
  static Ref<Asset> LoadAsset(std::string_view path, bool mayBeTextFile);
};

}  // namespace pebblor
