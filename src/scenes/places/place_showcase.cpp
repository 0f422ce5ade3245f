/*
 * Registers developer scenes that drop straight into a destination's last encounter. Each scene
 * builds the showcase run scene and adds a component whose coroutine waits for the assets, fills
 * in the run state that playing through maps would have left behind, and then asks the encounter
 * controller for the matching setup. The fight variants go on to click a stop on the track and
 * turn to the board.
 */
#include "scenes/places/place_showcase.h"

#include <string>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/path_track/path_track.h"
#include "scenes/run/showcase_runs.h"

namespace pebblor {
namespace {

constexpr int kShowcaseSeed = 11;
constexpr float kLookSeconds = 1.5f;

/// Enters a destination's finale in a run without maps, as its last node does, and may take its first stop.
class PlaceShowcase final : public Component {
 public:
  void Start() override { StartCoroutine(Enter()); }

  // The run's destination, node and active flag are set before sceneSetupStarting is raised, so
  // its listeners and the setup call after it find them in place.
  Routine Enter() {
    co_yield AssetLibrary::Instance()->WaitUntilLoaded();
    PrepareShowcaseRun(kShowcaseSeed);
    const Ref<RunManager> run = RunManager::Instance();
    run->AddCoins(RunManager::kStartCoins);
    // The row is looked up by the enumerator's name, so that name and the table's key must stay
    // the same.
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
    // Without a first stop the routine ends here and leaves the track in view.
    if (!takeFirstStop) co_return;
    co_yield Wait::Seconds(kLookSeconds);
    const Ref<PathTrack> track = FindObjectOfType<PathTrack>();
    track->FindStop(1)->Click();
    // Twice the look time, so 3 seconds pass between the click and the turn to the board.
    co_yield Wait::Seconds(kLookSeconds * 2);
    FindObjectOfType<BoardPointerController>()->ShowBoardView();
  }

  AssetKind kind = AssetKind::Battle;
  bool takeFirstStop = false;
};

void BuildPlaceShowcase(AssetKind kind, bool takeFirstStop) {
  BuildShowcaseRunScene();
  // Both fields are filled in after the component is added, which is in time because Enter reads
  // them after its first wait.
  const auto showcase = GameObject::Create("Place showcase")->AddComponent<PlaceShowcase>();
  showcase->kind = kind;
  showcase->takeFirstStop = takeFirstStop;
}

}  // namespace

void RegisterPlaceShowcases() {
  constexpr std::pair<const char*, AssetKind> kPlaces[] = {
      {"keep", AssetKind::Battle}, {"well", AssetKind::SceneA}, {"orrery", AssetKind::SceneB}};
  for (const auto& [name, kind] : kPlaces) {
    // The lambdas outlive this loop and the local array, so they hold the kind by value. The
    // "well" row, for example, gives "place-well" and "place-well-fight", both with SceneA.
    const AssetKind place = kind;
    Scenes::Register("place-" + std::string(name), Unowned([place] { BuildPlaceShowcase(place, false); }));
    Scenes::Register("place-" + std::string(name) + "-fight", Unowned([place] { BuildPlaceShowcase(place, true); }));
  }
}

}  // namespace pebblor
