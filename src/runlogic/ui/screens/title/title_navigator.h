#pragma once

#include "runlogic/ui/framework/scene_navigator.h"
#include "runlogic/ui/screens/title/main_menu.h"

namespace pebblor {

class ContinueCardScreen;
class HueRandomizer;
class MusicCrossFader;

/// Leads from the title card to the main menu, and decides which rows the menu offers.
class TitleNavigator final : public SceneNavigator {
 public:
  void Start() override;
  void ShowHome() override { ShowTitle(); }

  void ShowTitle();
  void GlideToMenu();
  void ShowMainMenu();
  void SetupMainMenu();
  void PrepareBackdrop();
  void SilenceMusic();

  Ref<ContinueCardScreen> titleScreen;
  Ref<MainMenu> mainMenu;
  Ref<HueRandomizer> backdropHue;
  Ref<MusicCrossFader> music;
  float cameraMoveDuration = 3;

 private:
  void TakeFirstSlot();
  void ChooseFirstSlot(Ref<SaveData> save);
};

}  // namespace pebblor
