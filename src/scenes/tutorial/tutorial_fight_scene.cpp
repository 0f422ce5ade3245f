#include "scenes/tutorial/tutorial_fight_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "runlogic/board/board_variant.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/camera/camera_rig.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/rules/tutorial/tutorial_motions.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/tutorial/encounter_tutorial.h"
#include "runlogic/tutorial/placement_navigator.h"
#include "runlogic/ui/screens/board/die_placement_screen.h"
#include "scenes/audio/audio_setup.h"
#include "scenes/board/board_prefabs.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/fight/board_screen.h"
#include "scenes/fight/challenge_prefabs.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/run/dialogue_panels.h"
#include "scenes/run/run_managers.h"
#include "scenes/theme.h"
#include "scenes/tutorial/tutorial_prefabs.h"
#include "scenes/widgets/widgets.h"
#include "scenes/world/stage_set.h"

namespace pebblor {
namespace {

/// Where the first die rests while the second one takes its turn: beside the board, in view.
constexpr Vec3 kDieAnchorPlace{-0.55f, 0.05f, -0.2f};

Ref<DiePlacementScreen> BuildPlacementScreen(ui::Parent canvas, Ref<BoardVariant> board) {
  const Ref<GameObject> host = GameObject::Create("Placement screen");
  const auto screen = host->AddComponent<DiePlacementScreen>();
  screen->board = board;
  screen->lineup = BuildLineup(board, host->GetTransform());
  screen->arc = BuildArc(host->GetTransform());
  const auto layer = ui::Layer(canvas, "Fight");
  screen->encounterInfo = BuildEncounterTitle(layer);
  screen->challenges = BuildChallengeRow(layer, host->GetTransform());
  screen->turnCounter = BuildHighlightedEndTurn(layer);
  return screen;
}

Ref<BoardVariant> BuildBoard(const char* name, bool shown) {
  const Ref<BoardVariant> board = BuildBoardVariant(GameObject::Create(name)->GetTransform());
  board->GetGameObject()->SetActive(shown);
  return board;
}

Ref<EncounterTutorial> BuildTutorial(ui::Parent canvas, Ref<PlacementNavigator> navigator,
                                     Ref<DiePlacementScreen> screen, Ref<BoardVariant> firstBoard) {
  const Ref<GameObject> host = GameObject::Create("Fight tutorial");
  const auto tutorial = host->AddComponent<EncounterTutorial>();
  tutorial->placementHost = navigator;
  tutorial->placementScreen = screen;
  tutorial->firstBoard = firstBoard;
  tutorial->secondBoard = BuildBoard("Second board", false);
  tutorial->thirdBoard = BuildBoard("Third board", false);
  tutorial->dieAnchor = GameObject::Create("Die anchor")->GetTransform();
  tutorial->dieAnchor->SetLocalPosition(kDieAnchorPlace);
  tutorial->dieIntro = host->AddComponent<TutorialDieFlight>();
  tutorial->overlay = BuildEncounterTutorialOverlay(canvas);
  tutorial->music = AddMusicSource(host, MusicClip(music::kMap));
  return tutorial;
}

}  // namespace

void BuildTutorialFightScene() {
  const Ref<RunManager> run = BuildRunManagers();
  BuildDialogue();
  BuildSun();

  const auto canvas = Canvas::CreateOnScreen("Fight", nullptr, theme::kHudOrder);
  const auto navigator = canvas->GetGameObject()->AddComponent<PlacementNavigator>();
  navigator->cameraRig = BuildCameraRig();
  AimAtBoard(navigator->cameraRig->GetTransform());
  const Ref<BoardVariant> firstBoard = BuildBoard("First board", true);
  const Ref<DiePlacementScreen> screen = BuildPlacementScreen(canvas, firstBoard);
  navigator->placementScreen = screen;
  navigator->hudScreen16 = BuildTutorialCardScreen(canvas);
  navigator->infoOverlay = BuildDieInfoOverlay(canvas, TraitText::Typed);
  screen->infoOverlay = navigator->infoOverlay;
  const Ref<EncounterTutorial> tutorial = BuildTutorial(canvas, navigator, screen, firstBoard);
  BuildTutorialCanvas(nullptr);
  run->navigator = navigator;

  // The navigator and the tutorial are ready by then; mode 0 leaves the run manager idle, and this starts the
  // script instead. Its end leads on to the tutorial run.
  OnStart(canvas->GetGameObject(), Unowned([run, tutorial] {
            run->runWon.Add({tutorial, &EncounterTutorial::LeaveTutorial});
            run->StartTutorialFight();
          }),
          RunManager::kStartOrder + 1);
}

}  // namespace pebblor
