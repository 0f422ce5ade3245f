#pragma once

#include <gtest/gtest.h>

#include "engine/core/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/save/game_options.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/title/title_navigator.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/run/run_scene.h"
#include "scenes/scenes.h"
#include "support/engine_test.h"
#include "support/user_input.h"

namespace pebblor {

/// Whether the object shows, in sight, the prompt of the pad's button for the action.
inline bool ShowsPrompt(Ref<Component> owner, InputActionId action) {
  const Ref<GamepadPrompt> prompt = owner->GetComponentInChildren<GamepadPrompt>();
  const auto sprite =
      AssetLibrary::Instance()->GetPromptSprite(std::string(GamepadPrompt::kSpritePrefix) + EnumName(action));
  return prompt && prompt->GetGameObject()->ActiveInHierarchy() && prompt->icon->IsEnabled() &&
         prompt->icon->sprite == sprite;
}

/// The real game from its boot scene on, but with an empty scene in the place of the run.
class Menus : public testing::Test {
 protected:
  void SetUp() override {
    RegisterScenes();
    Scenes::Register(scene_names::kRun, [] {});
  }

  static bool Reaches(std::string_view scene) {
    const bool reached = RunUntil([scene] { return Scenes::ActiveName() == scene; }, 20);
    RunFrames(2);
    return reached;
  }

  static void AwaitMenu() {
    ASSERT_TRUE(Reaches(scene_names::kMainMenu));
    const auto navigator = FindObjectOfType<TitleNavigator>();
    ASSERT_TRUE(RunUntil([navigator] { return navigator->CurrentScreen() == navigator->mainMenu; }, 5));
    RunSeconds(0.5f);
  }

  static void OpenMenu() {
    LoadFirstScene(scene_names::kMainMenu);
    AwaitMenu();
  }

  /// Opens the menu on a stored save that has the tutorial behind it.
  static void OpenMenuAsVeteran() {
    OpenMenu();
    Save()->tutorial->completed = true;
    SaveManager::Save();
    GameManager::Instance()->options->tutorialDone = true;
    GameManager::Instance()->SaveGameOptions();
    ReturnToMenu();
  }

  static void ReturnToMenu() {
    SceneTransition::Go({.sceneName = std::string(scene_names::kMainMenu)});
    RunFrames(2);
    AwaitMenu();
  }

  /// Enters a run at a place, with the game's own menus over a scene that holds no mode, and lets it settle there.
  static bool EnterRunAtPlace() {
    Scenes::Register(scene_names::kRun, [] { CoverRunWithoutMode(BuildRunScene()); });
    SceneTransition::Go({.sceneName = std::string(scene_names::kRun), .runMode = RunMode::AtPlace});
    const bool reached = Reaches(scene_names::kRun);
    RunSeconds(2);
    return reached;
  }

  static Ref<SaveData> Save() { return GameManager::Instance()->currentSave; }

  /// The visible button with this caption.
  template <class Button = UiButton>
  static Ref<Button> Captioned(std::string_view caption) {
    for (const auto& button : FindObjectsOfType<Button>()) {
      if (button->label && button->label->text->GetText() == caption) return button;
    }
    return nullptr;
  }

  static void HoldFor(SceneTarget button, float seconds) {
    Hover(button);
    HoldMouse();
    RunSeconds(seconds);
    ReleaseMouse();
  }

  static void Press(std::initializer_list<GamepadButton> buttons) {
    for (const GamepadButton button : buttons) PressGamepad(button);
  }
};

}  // namespace pebblor
