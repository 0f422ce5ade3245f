/*
 * Serves assets by path and by label out of one resettable catalog. A load by path takes the kept
 * asset first, then the registered maker, and for text falls back to a file. A load by label only
 * queues a request; `FinishLoads` later runs the label's makers and hands their assets to the
 * callback.
 */
#include "engine/scene/resources.h"

#include <utility>

#include "engine/core/files.h"
#include "engine/core/ordered_map.h"
#include "engine/core/reset.h"

namespace pebblor {
namespace {

class LabelLoad final : public AsyncOperation {
 public:
  LabelLoad(std::string_view label, Callback<void(Ref<Asset>)> onLoaded) : label(label), onLoaded(onLoaded) {}

  bool IsDone() const override { return done; }

  std::string label;
  Callback<void(Ref<Asset>)> onLoaded;
  bool done = false;
};

struct Catalog {
  OrderedMap<std::string, Callback<Ref<Asset>()>> makers;
  OrderedMap<std::string, Ref<Asset>> kept;
  OrderedMap<std::string, List<Callback<List<Ref<Asset>>()>>> labels;
  List<Ref<LabelLoad>> loads;
};

Resettable<Catalog> catalog;

Ref<Asset> ReadTextFile(std::string_view path) {
  for (const char* extension : {"", ".json", ".csv", ".txt"}) {
    const std::string file = Files::AssetPath(std::string(path) + extension);
    if (Files::Exists(file)) return New<TextAsset>(Files::StemOf(file), Files::Read(file));
  }
  return nullptr;
}

void Finish(LabelLoad& load) {
  // Taken out of the load, so that an operation the caller still holds no longer holds the
  // callback.
  const auto onLoaded = std::exchange(load.onLoaded, nullptr);
  for (const auto& make : catalog->labels.Get(load.label)) {
    // Guarded one maker at a time: if one throws, its remaining assets are lost, but the others
    // still run and the load still completes.
    Guarded("Loading the label " + load.label, [&] {
      for (const auto& asset : make()) onLoaded(asset);
    });
  }
  load.done = true;
}

}  // namespace

void Resources::Register(std::string_view path, Callback<Ref<Asset>()> make) {
  catalog->makers.Set(path, make);
  // Otherwise `LoadAsset` would go on giving out what the former maker made.
  catalog->kept.Remove(path);
}

void Resources::Register(std::string_view path, Ref<Asset> asset) {
  Register(path, Unowned([asset] { return asset; }));
}

Ref<Asset> Resources::LoadAsset(std::string_view path, bool mayBeTextFile) {
  if (const auto kept = catalog->kept.Get(path)) return kept;
  const auto make = catalog->makers.Get(path);
  const Ref<Asset> asset = !make && mayBeTextFile ? ReadTextFile(path) : make();
  // A null result is not kept, so the next load tries again.
  if (asset) catalog->kept.Set(path, asset);
  return asset;
}

void Resources::Unload(Ref<Asset> asset) {
  for (auto& [path, kept] : catalog->kept) {
    // The path stays in the map with a null, which `LoadAsset` takes as not kept. An asset kept
    // under several paths is forgotten at each.
    if (kept == asset) kept = nullptr;
  }
}

void Resources::AddToLabel(std::string_view label, Callback<List<Ref<Asset>>()> make) {
  catalog->labels[label].Add(make);
}

void Resources::AddToLabel(std::string_view label, Ref<Asset> asset) {
  AddToLabel(label, Unowned([asset] { return List<Ref<Asset>>{asset}; }));
}

Ref<AsyncOperation> Resources::LoadLabel(std::string_view label, Callback<void(Ref<Asset>)> onLoaded) {
  catalog->loads.Add(New<LabelLoad>(label, onLoaded));
  return catalog->loads.Last();
}

void Resources::FinishLoads() {
  // The queue is swapped out first, so a load requested by a callback waits for the next call
  // instead of changing the list being walked.
  for (const auto& load : std::exchange(catalog->loads, {})) Finish(*load);
}

}  // namespace pebblor
