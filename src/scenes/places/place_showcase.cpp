#include "scenes/places/place_showcase.h"

#include <string>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/path_track/path_track.h"
#include "scenes/run/run_scene.h"

namespace pebblor {
namespace {

constexpr int kShowcaseSeed = 11;
constexpr float kLookSeconds = 1.5f;

/// Enters a destination's finale in a run without maps, as its last node does, and may take its first stop.
class PlaceShowcase final : public Component {
 public:
  void Start() override { StartCoroutine(Enter()); }

  Routine Enter() {
    co_yield AssetLibrary::Instance()->WaitUntilLoaded();
    const Ref<RunManager> run = RunManager::Instance();
    run->PrepareMaplessRun(kShowcaseSeed);
    run->AddCoins(RunManager::kStartCoins);
    DiceInventory::Instance()->SetCapacity(DiceInventory::kRunCapacity);
    // Three different dice, since a party takes each die only once.
    for (const char* name : {"DieKind005", "DieKind006", "DieKind007"}) DiceInventory::Instance()->AddDieByName(name);
    run->destination = PlaceTable::Get(EnumName(kind));
    run->currentNode = GameObject::Create("Last node")->AddComponent<RunMapNode>();
    run->currentNode->place = run->destination;
    run->placeSceneActive = true;
    FindObjectOfType<CodexLauncher>()->ShowPageFor(run->destination, kind);
    run->sceneSetupStarting.Raise(kind, false);
    switch (kind) {
      case AssetKind::Battle: EncounterController::Instance()->SetupBattleScene(nullptr); break;
      case AssetKind::SceneA: EncounterController::Instance()->SetupSceneA(nullptr); break;
      case AssetKind::SceneB: EncounterController::Instance()->SetupSceneB(nullptr); break;
      default: EncounterController::Instance()->SetupSceneC(); break;
    }
    if (!takeFirstStop) co_return;
    co_yield Wait::Seconds(kLookSeconds);
    const Ref<PathTrack> track = FindObjectOfType<PathTrack>();
    track->FindStop(1)->Click();
    co_yield Wait::Seconds(kLookSeconds * 2);
    FindObjectOfType<BoardPointerController>()->ShowBoardView();
  }

  AssetKind kind = AssetKind::Battle;
  bool takeFirstStop = false;
};

void BuildPlaceShowcase(AssetKind kind, bool takeFirstStop) {
  GameDataRoot::Instance()->LoadAll();
  ConfigAssetRegistry::Reload();
  const auto game = GameManager::Instance();
  SaveManager::currentSlot = 1;
  game->ReloadCurrentSave();
  game->ApplyUnlocks(game->currentSave->unlockRecords);
  SceneTransition::SetRequest({.runMode = RunMode::None});
  BuildRunScene();
  const auto showcase = GameObject::Create("Place showcase")->AddComponent<PlaceShowcase>();
  showcase->kind = kind;
  showcase->takeFirstStop = takeFirstStop;
}

}  // namespace

void RegisterPlaceShowcases() {
  constexpr std::pair<const char*, AssetKind> kPlaces[] = {
      {"keep", AssetKind::Battle}, {"well", AssetKind::SceneA}, {"orrery", AssetKind::SceneB}};
  for (const auto& [name, kind] : kPlaces) {
    const AssetKind place = kind;
    Scenes::Register("place-" + std::string(name), Unowned([place] { BuildPlaceShowcase(place, false); }));
    Scenes::Register("place-" + std::string(name) + "-fight", Unowned([place] { BuildPlaceShowcase(place, true); }));
  }
}

}  // namespace pebblor
