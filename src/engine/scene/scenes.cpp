/*
 * Holds the scene builders by name and at most one pending change. `Load` and `LoadAsync` only
 * record the request; `ApplyPendingChange` later unloads the old scene and builds the new one. The
 * load's progress tells the stage: 0 is requested, `kReadyProgress` is ready, 1 is done.
 */
#include "engine/scene/scenes.h"

#include <utility>

#include "engine/core/ordered_map.h"
#include "engine/core/reset.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"

namespace pebblor {
namespace {

struct SceneState {
  OrderedMap<std::string, Callback<void()>> builders;
  std::string active;
  Ref<SceneLoad> pending;
  Event<void(std::string)> loaded;
};

Resettable<SceneState> scenes;

}  // namespace

void Scenes::Register(std::string_view name, Callback<void()> build) { scenes->builders.Set(name, build); }
bool Scenes::Has(std::string_view name) { return scenes->builders.Contains(name); }
List<std::string> Scenes::Names() { return scenes->builders.Keys(); }
const std::string& Scenes::ActiveName() { return scenes->active; }
Event<void(std::string)>& Scenes::Loaded() { return scenes->loaded; }

// Being ready from the start, it is carried out by the next `ApplyPendingChange`.
void Scenes::Load(std::string_view name) { LoadAsync(name)->progress = SceneLoad::kReadyProgress; }

Ref<SceneLoad> Scenes::LoadAsync(std::string_view name) {
  if (!Has(name)) throw Error("There is no scene named '" + std::string(name) + "'");
  scenes->pending = New<SceneLoad>();
  scenes->pending->scene = name;
  return scenes->pending;
}

void Scenes::ApplyPendingChange() {
  const Ref<SceneLoad> load = scenes->pending;
  if (!load) return;
  // An asynchronous load takes two calls at least: the first finds 0, raises it to 0.9 and
  // returns; a later one finds 0.9 and goes on.
  const bool wasReady = std::exchange(load->progress, SceneLoad::kReadyProgress) > 0;
  if (!wasReady || !load->allowActivation) return;

  // Cleared before any handler runs, so that a scene requested during the change stays pending for
  // the next call.
  scenes->pending = nullptr;
  World::Unload(false);
  scenes->active = load->scene;
  Guarded("Building the scene " + load->scene, [&] { BuildThenWake(scenes->builders.At(load->scene)); });
  load->progress = 1;
  Guarded("Scene loaded", [&] { scenes->loaded.Raise(load->scene); });
}

}  // namespace pebblor
