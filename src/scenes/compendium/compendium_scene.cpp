/*
 * Registers one scene for each compendium tab. Such a scene makes a single object whose opener
 * loads the data and the save in Start, waits in Update until the asset library is loaded, and
 * only then refreshes the menu and shows its tab.
 */
#include <algorithm>

#include "engine/scene/scenes.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/save/game_options.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/ui/screens/compendium/compendium_menu.h"
#include "scenes/compendium/compendium_prefabs.h"

namespace pebblor {
namespace {

/// Loads what the menus would have loaded, with the save that was used last, and then opens the compendium on a tab.
class CompendiumOpener final : public Component {
 public:
  void Start() override {
    const auto game = GameManager::Instance();
    game->ReloadLanguageLabel();
    GameDataRoot::Instance()->LoadAll();
    // A stored slot outside the range moves to the nearest end, so 0 gives slot 1.
    SaveManager::currentSlot = std::clamp(game->options->lastSlot, 1, SaveManager::kSlotCount);
    game->ReloadCurrentSave();
    if (!AssetLibrary::Instance()->IsLoaded()) AssetLibrary::Instance()->BeginLoading();
  }

  void Update() override {
    if (!AssetLibrary::Instance()->IsLoaded()) return;
    // Switched off before the menu opens, so that the opening happens once and not on every later
    // frame.
    SetEnabled(false);
    const auto menu = FindObjectOfType<CompendiumMenu>();
    menu->Refresh();
    menu->ShowTab(tab);
  }

  int tab = 1;
};

}  // namespace

void RegisterCompendiumScenes() {
  for (int tab = 1; tab <= CompendiumMenu::kTabCount; ++tab) {
    Scenes::Register(fmt::format("compendium-{}", tab), Unowned([tab] {
                       // The tab is captured by value, since the loop's variable is gone when the
                       // scene is built later.
                       GameObject::Create("Compendium opener")->AddComponent<CompendiumOpener>()->tab = tab;
                     }));
  }
}

}  // namespace pebblor
