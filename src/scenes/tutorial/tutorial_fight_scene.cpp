#include "scenes/tutorial/tutorial_fight_scene.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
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
#include "runlogic/tutorial/tutorial_keys.h"
#include "runlogic/ui/framework/tutorial_overlays.h"
#include "runlogic/ui/screens/board/die_placement_screen.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "scenes/art/glyphs.h"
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
/// The lights that come on once the guide has said hello: a small row over the fight's title, which they dress; alone
/// at the screen's edge they would look like something there to attend to.
constexpr int kWelcomeLights = 5;
constexpr Vec2 kWelcomeLightsInset{32, 34};
constexpr float kWelcomeLightSize = 26;
/// The trail that leads the eye to the lineup: arrows at its height, just left of its first place, pointing in.
constexpr int kTrailLights = 3;
constexpr Vec2 kTrailInset{150, 72};
constexpr float kTrailLightSize = 36;
constexpr float kCheerSeconds = 0.8f;
constexpr float kCheerScale = 1.25f;

/// A few gold signs in a row.
Ref<GameObject> BuildLights(const ui::Widget<>& line, int count, float size, Glyph glyph) {
  for (int i = 0; i < count; ++i) ui::Icon(line, size, glyph).Colored(theme::kGold);
  return line;
}

/// The row of lights, with the animator that makes it cheer when the fights are over.
Ref<GameObject> BuildWelcomeLights(ui::Parent canvas, Ref<Animator>& cheer) {
  const auto row = ui::Row(ui::Layer(canvas, "Welcome lights"), "Lights")
                       .Gap(theme::kSmallGap)
                       .At(ui::Anchor::TopLeft, kWelcomeLightsInset);
  const Ref<Transform> lights = Ref<RectTransform>(row);
  cheer = row.Add<Animator>();
  cheer->AddState("Still", AnimationClip(kCheerSeconds).Scale(lights, {{0, 1}}));
  cheer->AddState(
      "Cheer",
      AnimationClip(kCheerSeconds).Scale(lights, {{0, 1}, {kCheerSeconds / 2, kCheerScale}, {kCheerSeconds, 1}}));
  cheer->AddTransition("Still", "Cheer", When::Trigger(fight_tutorial_keys::kAnimatorTrigger));
  cheer->AddTransition("Cheer", "Still", When::ClipEnded());
  return BuildLights(row, kWelcomeLights, kWelcomeLightSize, Glyph::Sparkle);
}

/// The screen, and in `fightLayer` the layer of its title, challenges and end-turn button.
Ref<DiePlacementScreen> BuildPlacementScreen(ui::Parent canvas, Ref<BoardVariant> board, Ref<GameObject>& fightLayer) {
  const Ref<GameObject> host = GameObject::Create("Placement screen");
  const auto screen = host->AddComponent<DiePlacementScreen>();
  screen->board = board;
  screen->lineup = BuildLineup(board, host->GetTransform());
  screen->arc = BuildArc(host->GetTransform());
  const auto layer = ui::Layer(canvas, "Fight");
  fightLayer = layer;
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
  tutorial->introObjectA = BuildWelcomeLights(canvas, tutorial->sceneAnimator);
  tutorial->introObjectB =
      BuildLights(ui::Row(ui::Layer(canvas, "Trail"), "Trail").At(ui::Anchor::BottomLeft, kTrailInset), kTrailLights,
                  kTrailLightSize, Glyph::ChevronRight);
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
  Ref<GameObject> fightLayer;
  const Ref<DiePlacementScreen> screen = BuildPlacementScreen(canvas, firstBoard, fightLayer);
  navigator->placementScreen = screen;
  navigator->hudScreen16 = BuildTutorialCardScreen(canvas);
  // The first run's sheet turns like a page of the guide's book.
  navigator->infoOverlay = BuildPagedDieInfoOverlay(canvas, TraitText::Typed);
  screen->infoOverlay = navigator->infoOverlay;
  const Ref<EncounterTutorial> tutorial = BuildTutorial(canvas, navigator, screen, firstBoard);
  // The held die's card opens over the lights down the right side, which would hide its words and buttons.
  navigator->infoOverlay->GetTransform()->SetAsLastSibling();
  // The lessons' messages go over both, where a message may stand: a message is what the player must read and put
  // away before anything else, and one under the card could not be clicked.
  tutorial->overlay->GetTransform()->SetAsLastSibling();
  // The fight's interface goes before the card that ends the tutorial.
  tutorial->outroObject = fightLayer;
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
