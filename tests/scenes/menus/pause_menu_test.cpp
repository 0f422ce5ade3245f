#include "runlogic/ui/screens/pause/pause_menu.h"

#include "engine/core/time.h"
#include "runlogic/save/settings_data.h"
#include "runlogic/ui/screens/pause/option_screens.h"
#include "scenes/menus/menu_fixture.h"

namespace pebblor {
namespace {

using enum GamepadButton;

TEST_F(Menus, PausingARunStopsTimeAndAVolumeSetByGamepadIsStored) {
  OpenMenuAsVeteran();
  Press({DpadUp, DpadDown});
  SceneTransition::Go({.sceneName = std::string(scene_names::kRun)});
  ASSERT_TRUE(Reaches(scene_names::kRun));
  const auto pause = FindObjectOfType<PauseMenu>();
  pause->Refresh();
  EXPECT_EQ(Time::Scale(), 0);

  Press({DpadDown, DpadDown, South, DpadDown, DpadDown, DpadLeft, DpadLeft, East});
  EXPECT_EQ(pause->CurrentScreen(), pause->mainPage);

  Click(Captioned("Compendium"));
  EXPECT_EQ(Time::Scale(), 0);
  if (!pause->root->ActiveSelf()) PressGamepad(East);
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
