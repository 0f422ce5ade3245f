/*
 * Lays out a plain scene for choosing how a run starts, and a cover for a run that was opened
 * without a mode. BuildRunSetupScene sets the options and the buttons side by side and gives both
 * to one RunSetupScreen. CoverRunWithoutMode is called with the run's gameplay component, looks at
 * the pending scene request, and builds its panel only if that request names the run scene with no
 * mode.
 */
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/ui/screens/run_setup/run_setup_screen.h"
#include "runlogic/ui/screens/run_setup/run_start_panel.h"
#include "runlogic/ui/screens/run_setup/scene_exit_panel_b.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/world/stage_set.h"

// Only developers come here, perhaps before the text tables are loaded, so the captions stand in the code.
namespace pebblor {
namespace {

constexpr float kPanelWidth = 760;
constexpr float kDropdownWidth = 300;
constexpr float kIntroSeconds = 1;

// The caption grows and the box keeps its 300 units, so the boxes line up at the panel's right
// side. Called without options, as for the mode, it makes a box with an empty list.
Ref<Dropdown> Choice(ui::Parent panel, std::string caption, const List<std::string>& options = {}) {
  const auto row = ui::Row(panel);
  ui::Text(row, theme::kStrong, std::move(caption)).Grow();
  return ui::DropdownBox(row, options).Width(kDropdownWidth);
}

Ref<RunSetupOptions> BuildOptions(ui::Parent parent) {
  const auto panel = ui::Panel(parent, "Options").Width(kPanelWidth);
  const auto options = panel.Add<RunSetupOptions>();
  ui::Text(panel, theme::kTitle, "Run set-up").Centered();
  options->modeDropdown = Choice(panel, "Mode");
  ui::Divider(panel);
  ui::Text(panel, theme::kCaption, "Spare choices, which no run reads");
  options->firstDropdown = Choice(panel, "First");
  options->secondDropdown = Choice(panel, "Second");
  options->thirdDropdown = Choice(panel, "Third");
  options->extraDropdownA = Choice(panel, "Extra A", {"Off", "On"});
  options->extraDropdownB = Choice(panel, "Extra B", {"Off", "On"});
  options->extraDropdownC = Choice(panel, "Extra C", {"Off", "On"});
  const auto presets = ui::Row(panel).Centered();
  options->resetButton = ui::PlainButton(presets, "Reset");
  options->selectLastButton = ui::PlainButton(presets, "Highest");
  return options;
}

Ref<RunSetupButtons> BuildButtons(ui::Parent parent) {
  const auto column = ui::Column(parent, "Buttons");
  const auto buttons = column.Add<RunSetupButtons>();
  // The fields' numbers run against the order on the screen: thirdButton stands on top and
  // firstButton below the other two.
  buttons->thirdButton = ui::PlainButton(column, "Start with this mode", ui::Look::Primary);
  buttons->secondButton = ui::PlainButton(column, "Tutorial run");
  buttons->firstButton = ui::PlainButton(column, "Tutorial fight");
  // This button is built even where its scene is absent and only switched off, so the field is set
  // either way. The scene tutorial's button below is kept in no field and can be left out
  // altogether.
  buttons->firstButton->GetGameObject()->SetActive(Scenes::Has(scene_names::kTutorialFight));
  if (Scenes::Has(scene_names::kSceneTutorial)) {
    // The scene tutorial starts its own run, on the authored map.
    ui::PlainButton(column, "Scene tutorial")->onClick.Add([] {
      SceneTransition::Go({.sceneName = std::string(scene_names::kSceneTutorial), .runMode = RunMode::None});
    });
  }
  const auto exit = ui::PlainButton(column, "Main menu");
  // The component that leaves the scene sits on the button itself, so the two live and go
  // together.
  exit->onClick.Add({exit.Add<SceneExitPanelB>(), &SceneExitPanelB::Leave});
  return buttons;
}

}  // namespace

void BuildRunSetupScene() {
  BuildCamera();
  const auto canvas = Canvas::CreateOnScreen("Run set-up");
  const auto row = ui::Row(canvas, "Set-up").At(ui::Anchor::Center).Gap(theme::kLargeGap);
  const auto screen = row.Add<RunSetupScreen>();
  screen->options = BuildOptions(row);
  screen->buttons = BuildButtons(row);
  // Built after the row, so it lies over it. Both fields name this one sky.
  screen->loadingObject = ui::NightSky(canvas);
  screen->startHiddenObject = screen->loadingObject;
}

void CoverRunWithoutMode(Ref<Component> gameplay) {
  const SceneTransitionRequest& request = SceneTransition::Pending();
  // A request for the run with RunMode::None goes on to build the cover; the run with a mode, or
  // another scene, returns here with nothing made.
  if (request.sceneName != scene_names::kRun || request.runMode != RunMode::None) return;

  const auto canvas = Canvas::CreateOnScreen("Run start", nullptr, theme::kTutorialOrder);
  const auto panel = canvas->GetGameObject()->AddComponent<RunStartPanel>();
  panel->gameplayRoot = gameplay->GetGameObject();
  panel->gameplayBehaviour = gameplay;
  // The whole sky is the skip button. The column is built after it and so lies on top, which lets
  // its own buttons take their presses first.
  panel->skipButton = ui::Clickable(ui::NightSky(canvas));
  panel->skipButton->swell = 0;

  const auto column = ui::Column(canvas).Width(kPanelWidth).At(ui::Anchor::Center).Gap(theme::kLargeGap);
  panel->buttonA = ui::Clickable(HoppingMascots(column, theme::kLargeIcon));
  panel->newRunButton = ui::PlainButton(column, "New run", ui::Look::Primary);
  panel->continueButton = ui::PlainButton(column, "Continue");
  panel->deleteSavesButton = ui::PlainButton(column, "Delete saves", ui::Look::Danger);
  panel->animator = column.Add<Animator>();
  // Fades in the column alone, over one second; the sky behind it covers the run from the start.
  panel->animator->AddState(RunStartPanel::kIntroState, FadeIn(column.Fader(), kIntroSeconds));
}

}  // namespace pebblor
