#include "runlogic/ui/screens/title/title_navigator.h"

#include "engine/animation/tweens.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/movement/movable_object.h"
#include "runlogic/platform/hue_randomizer.h"
#include "runlogic/presentation/audio/music_cross_fader.h"
#include "runlogic/save/game_options.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/ui/screens/title/continue_card_screen.h"

namespace pebblor {
namespace {

constexpr int kFirstSlot = 1;

MainMenuLayout LayoutFor(Ref<SaveData> save) {
  // A guided run that was left is continued too: starting the first play again would throw it away.
  if (save->savedRun) return MainMenuLayout::Continue;
  return save->tutorial->completed ? MainMenuLayout::NewGame : MainMenuLayout::FirstPlay;
}

}  // namespace

void TitleNavigator::Start() {
  mainMenu->Init();
  mainMenu->SetSlotChosenCallback({this, &TitleNavigator::SetupMainMenu});
  mainMenu->SetActiveIfChanged(false);
  titleScreen->Appear();
  titleScreen->SetOnFinished({this, &TitleNavigator::GlideToMenu});
  InputManager::Instance()->AddListener(this);
  if (SceneTransition::Pending().showTips) return ShowHome();
  GlideToMenu();
  titleScreen->SetActiveIfChanged(false);
}

void TitleNavigator::ShowTitle() {
  Show(titleScreen);
  SetupMainMenu();
}

void TitleNavigator::GlideToMenu() {
  const Ref<Transform> camera = cursorMover->CachedTransform();
  const Ref<Transform> anchor = mainMenu->FocusTarget();
  Tweens::NewSequence()
      ->Append(Tweens::Move(camera, anchor->Position(), cameraMoveDuration))
      ->Join(Tweens::Rotate(camera, anchor->Rotation(), cameraMoveDuration))
      ->SetTarget(this)
      ->OnComplete({this, &TitleNavigator::ShowMainMenu});
}

void TitleNavigator::ShowMainMenu() {
  if (currentScreen) {
    currentScreen->SetActiveIfChanged(false);
    currentScreen->Close();
  }
  mainMenu->SetActiveIfChanged(true);
  Show(mainMenu);
  SetupMainMenu();
}

void TitleNavigator::SetupMainMenu() {
  const auto game = GameManager::Instance();
  if (SaveManager::HasCurrentSlot()) {
    mainMenu->Setup(New<MainMenuRequest>(LayoutFor(game->currentSave)));
  } else if (game->options->firstStart) {
    TakeFirstSlot();
  } else {
    mainMenu->Setup(New<MainMenuRequest>(MainMenuLayout::SlotChoice));
  }
}

void TitleNavigator::TakeFirstSlot() {
  const Ref<SaveData> save = SaveManager::LoadAllSlots()[kFirstSlot - 1];
  if (!save) return ChooseFirstSlot(nullptr);

  const auto game = GameManager::Instance();
  if (save->tutorial->completed) game->options->tutorialDone = true;
  game->options->firstStart = false;
  // Choosing the slot writes the options, and only then is there a slot to save into: before it, the save would go
  // to a slot that no menu lists.
  ChooseFirstSlot(save);
  SaveManager::Save();
}

// Choosing a slot shows the menu and sets it up, through SetupMainMenu. Behind the title it must stay hidden.
void TitleNavigator::ChooseFirstSlot(Ref<SaveData> save) {
  mainMenu->SelectSlot(save, kFirstSlot);
  if (currentScreen != mainMenu) mainMenu->SetActiveIfChanged(false);
}

void TitleNavigator::PrepareBackdrop() {
  ResetState();
  backdropHue->RandomizeHue();
}

void TitleNavigator::SilenceMusic() { music->Silence(); }

}  // namespace pebblor
