#include "runlogic/ui/screens/pause/pause_menu.h"

#include "engine/core/time.h"
#include "runlogic/save/settings_data.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/screens/compendium/compendium_menu.h"
#include "runlogic/ui/screens/pause/option_screens.h"
#include "scenes/menus/menu_fixture.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/run/run_scene.h"

namespace pebblor {
namespace {

using enum GamepadButton;

TEST_F(Menus, PausingARunStopsTimeAndAVolumeSetByGamepadIsStored) {
  OpenMenuAsVeteran();
  Press({DpadUp, DpadDown});
  Scenes::Register(scene_names::kRun, [] { CoverRunWithoutMode(BuildRunScene()); });
  SceneTransition::Go({.sceneName = std::string(scene_names::kRun), .runMode = RunMode::AtPlace});
  ASSERT_TRUE(Reaches(scene_names::kRun));
  const auto pause = FindObjectOfType<PauseMenu>();
  RunSeconds(2);
  PressGamepad(Start);
  ASSERT_TRUE(pause->root->ActiveSelf());
  EXPECT_EQ(Time::Scale(), 0);

  Press({DpadDown, DpadDown, South, DpadDown, DpadDown, DpadLeft, DpadLeft, East});
  EXPECT_EQ(pause->CurrentScreen(), pause->mainPage);

  // Back on the main page the focus starts at the top again, three rows above the compendium.
  Press({DpadDown, DpadDown, DpadDown, South});
  const auto book = FindObjectOfType<CompendiumMenu>();
  ASSERT_TRUE(book->root->ActiveSelf());
  EXPECT_FALSE(pause->root->ActiveSelf());
  EXPECT_EQ(Time::Scale(), 0);
  PressGamepad(East);
  EXPECT_FALSE(book->root->ActiveSelf());
  ASSERT_TRUE(pause->root->ActiveSelf());

  PressGamepad(East);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_NEAR(SaveManager::LoadSettings()->musicVolume, 0.9f, 1e-4f);
  EXPECT_EQ(SaveManager::LoadSettings()->masterVolume, 1);
}

TEST_F(Menus, InTheMainMenuTheOptionsLeaveTimeRunningAndOfferNothingOfARun) {
  OpenMenu();
  PressKey(Key::Escape);
  EXPECT_EQ(Time::Scale(), 1);
  for (const char* caption : {"Give up this run", "Main menu", "Compendium"}) EXPECT_FALSE(Captioned(caption));

  Click(Captioned("Game"));
  const auto language = FindObjectOfType<GameOptionsScreen>()->languageRow;
  Click(language->rightButton);
  EXPECT_TRUE(language->noticeLabel->GetGameObject()->ActiveSelf());
  Click(language->rightButton);
  EXPECT_FALSE(language->noticeLabel->GetGameObject()->ActiveSelf());

  PressKey(Key::Escape);
  Click(Captioned("Display"));
  Click(FindObjectOfType<DisplayOptionsScreen>()->screenShakeRow->leftButton);
  PressKey(Key::Escape);
  PressKey(Key::Escape);
  RunSeconds(0.5f);
  EXPECT_FALSE(SaveManager::LoadSettings()->screenShakeOn);
  EXPECT_TRUE(IsReachable(Captioned("Begin")));
}

}  // namespace
}  // namespace pebblor
