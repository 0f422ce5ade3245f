#include "scenes/persistent_managers.h"

#include "engine/core/error.h"
#include "engine/ui/canvas.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/json_lookup_table.h"
#include "runlogic/platform/display_settings.h"
#include "runlogic/platform/playtest_sdk_bridge.h"
#include "runlogic/platform/steam_bootstrap.h"
#include "scenes/asset_catalog.h"
#include "scenes/audio/audio_setup.h"
#include "scenes/input_bindings.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

template <class Manager>
Ref<Manager> BuildManager(std::string name) {
  return GameObject::Create(std::move(name))->AddComponent<Manager>();
}

/// A small mark in a corner, which shows while files are written and never takes a click.
Ref<GameObject> BuildSavingMark(Ref<Transform> parent) {
  const auto canvas = Canvas::CreateOnScreen("Saving", parent, theme::kTransitionOrder);
  ui::Icon(canvas, theme::kSmallIcon, Glyph::Hourglass)
      .Colored(theme::kMist)
      .At(ui::Anchor::BottomRight, {theme::kGap, theme::kGap})
      .ClickThrough();
  return canvas->GetGameObject();
}

}  // namespace

void BuildPersistentManagers() {
  BuildThenWake([] {
    const auto game = BuildManager<GameManager>("Game manager");
    game->loadingOverlay = BuildSavingMark(game->GetTransform());
    BuildInputManager();
    BuildAudioManager();
    BuildAssetLibrary();
    BuildManager<GameDataRoot>("Game data");
    BuildManager<JsonLookupTable>("Curves");
    BuildManager<DisplaySettings>("Display settings");
    BuildManager<SteamBootstrap>("Steam");
  });
  if (PlaytestSdkBridge::IsInstalled()) Guarded("starting the playtest SDK", PlaytestSdkBridge::Initialize);
}

}  // namespace pebblor
