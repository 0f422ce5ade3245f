/*
 * Creates the long-lived managers, one game object each, together with two small canvases that
 * report on saving. The game manager comes first because both canvases are hung beneath it and so
 * share its lifetime. The playtest SDK is started last, outside the callback that builds the
 * managers.
 */
#include "scenes/persistent_managers.h"

#include "engine/core/error.h"
#include "engine/ui/canvas.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/json_lookup_table.h"
#include "runlogic/platform/display_settings.h"
#include "runlogic/platform/playtest_sdk_bridge.h"
#include "runlogic/platform/steam_bootstrap.h"
#include "runlogic/ui/framework/widgets/save_failure_notice.h"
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
  // A click on the mark passes through to whatever lies below, which matters because this canvas
  // is ordered with the transitions.
  ui::Icon(canvas, theme::kSmallIcon, Glyph::Hourglass)
      .Colored(theme::kMist)
      .At(ui::Anchor::BottomRight, {theme::kGap, theme::kGap})
      .ClickThrough();
  return canvas->GetGameObject();
}

constexpr float kNoticeWidth = 760;
constexpr float kNoticePadding = 22;

/// A word at the top of the screen when the game could not be saved, over every scene, which never takes a click.
void BuildSaveFailureNotice(Ref<Transform> parent) {
  const auto canvas = Canvas::CreateOnScreen("Save failure", parent, theme::kTransitionOrder);
  // The component sits on the canvas object and the hidden panel is a child of it. Hiding the
  // panel thus leaves the component active, able to switch it on again.
  const auto notice = canvas->GetGameObject()->AddComponent<SaveFailureNotice>();
  const auto panel = ui::DarkPanel(canvas, "Save failure notice")
                         .Width(kNoticeWidth)
                         .Pad(kNoticePadding)
                         .At(ui::Anchor::Top, {0, theme::kGap})
                         .ClickThrough();
  notice->label = ui::Label(panel, SaveFailureNotice::kTextKey).Centered();
  notice->panel = panel.Frame()->GetGameObject();
  notice->panel->SetActive(false);
}

}  // namespace

void BuildPersistentManagers() {
  BuildThenWake([] {
    const auto game = BuildManager<GameManager>("Game manager");
    game->loadingOverlay = BuildSavingMark(game->GetTransform());
    BuildSaveFailureNotice(game->GetTransform());
    BuildInputManager();
    BuildAudioManager();
    BuildAssetLibrary();
    BuildManager<GameDataRoot>("Game data");
    BuildManager<JsonLookupTable>("Curves");
    BuildManager<DisplaySettings>("Display settings");
    BuildManager<SteamBootstrap>("Steam");
  });
  // Skipped where the SDK is not installed. The call goes through Guarded, with a phrase that says
  // what was being attempted.
  if (PlaytestSdkBridge::IsInstalled()) Guarded("starting the playtest SDK", PlaytestSdkBridge::Initialize);
}

}  // namespace pebblor
