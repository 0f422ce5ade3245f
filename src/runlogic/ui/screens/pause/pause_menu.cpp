#include "runlogic/ui/screens/pause/pause_menu.h"

#include "engine/application.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/platform/display_settings.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/compendium/compendium_menu.h"
#include "runlogic/ui/screens/inspect/inspect_screen.h"
#include "runlogic/ui/screens/pause/option_screens.h"
#include "runlogic/ui/screens/pause/pause_texts.h"

namespace pebblor {
namespace {

constexpr float kClickVolume = 0.3f;

bool IsBackInput(InputActionId id) { return id == InputActionId::Back || id == InputActionId::Cancel; }

bool InMainMenu() { return Scenes::ActiveName() == scene_names::kMainMenu; }

/// The scene tutorial's scene is the run scene with the guide's steps in it, and its run is left in the same way.
bool InRun() {
  const std::string_view scene = Scenes::ActiveName();
  return scene == scene_names::kRun || scene == scene_names::kSceneTutorial;
}

/// A run is written down only when it offers the next stops and as a map or a path track opens, never in the middle
/// of a fight or a stop, so what Continue brings back is the run as it stood then: the whole run only while nothing
/// has changed since.
std::string_view KeptNoteKey() {
  const auto run = RunManager::Instance();
  // An ended run has been written with all it earned, and there is none left to continue; only the coins that a won
  // run takes to the perk shop are not written until they get there or are kept as stardust, and those of a run with
  // no way to the perk shop (the guided one, the ending) stay behind, as the run's last screen says.
  if (run->HasEnded()) {
    const auto hud = FindObjectOfType<HudNavigator>();
    const Ref<InspectRequest> credited = hud ? hud->creditedRun : nullptr;
    if (credited && credited->CoinsAwaitPerkShop()) return pause_texts::kKeptRunOverCoinsAsStardust;
    if (credited && credited->CoinsStayBehind()) return pause_texts::kKeptRunOverCoinsStay;
    return pause_texts::kKeptRunOver;
  }
  // A visit on the way to the fight comes after the choice that is kept, so it goes with the fight.
  if (run->encounterState == EncounterState::Running) {
    return run->visitedSinceKept ? pause_texts::kKeptBeforeVisitAndFight : pause_texts::kKeptBeforeFight;
  }
  if (!SaveManager::HasSavedRun()) return pause_texts::kKeptNothing;
  return SaveManager::SavedRunIsCurrent() ? pause_texts::kKeptAll : pause_texts::kKeptLastChoice;
}

}  // namespace

void PauseMainPage::Build() {
  gameOptionsButton->button->SetLabelKey(pause_texts::kGameOptions);
  displayOptionsButton->button->SetLabelKey(pause_texts::kDisplayOptions);
  audioOptionsButton->button->SetLabelKey(pause_texts::kAudioOptions);
  compendiumButton->button->SetLabelKey(pause_texts::kCompendium);
  abandonRunButton->button->SetLabelKey(pause_texts::kAbandonRun);
  quitToMainMenuButton->button->SetLabelKey(pause_texts::kQuitToMainMenu);
  resumeButton->button->SetLabelKey(pause_texts::kBack);
  selection = New<SelectionGroup>();
  selection->Configure({.wrap = false, .columns = 1});
}

void PauseMainPage::SetHandlers(const Handlers& handlers) {
  gameOptionsButton->SetAction(handlers.gameOptions, kClickVolume);
  displayOptionsButton->SetAction(handlers.displayOptions, kClickVolume);
  audioOptionsButton->SetAction(handlers.audioOptions, kClickVolume);
  abandonRunButton->SetAction(handlers.abandonRun, kClickVolume);
  quitToMainMenuButton->SetAction(handlers.quitToMainMenu, kClickVolume);
  compendiumButton->SetAction(handlers.compendium, kClickVolume);
  resumeButton->SetAction({this, [this] { onResume(); }}, kClickVolume);
  onResume = handlers.resume;
}

void PauseMainPage::OnShown() {
  SetActiveIfChanged(true);
  // Opened from the main menu the page is the options, named as the menu's row that opens it.
  title->SetKey(InMainMenu() ? pause_texts::kOptionsTitle : pause_texts::kPauseTitle);
  SelectionGroup::Items items{gameOptionsButton, displayOptionsButton, audioOptionsButton};
  const auto offer = [&items](Ref<SelectableButton> button, bool offered) {
    button->SetActiveIfChanged(offered);
    if (offered) items.Add(button);
  };
  const bool inRun = InRun();
  offer(compendiumButton, inRun);
  // A run that has not begun or has ended has nothing to give up; the button would fill and do nothing.
  offer(abandonRunButton, inRun && RunManager::Instance()->isActive);
  offer(quitToMainMenuButton, !InMainMenu());
  keptNote->SetActiveIfChanged(inRun);
  if (inRun) keptNote->SetKey(KeptNoteKey());
  items.Add(resumeButton);
  // The quit button stands below the page, and a pad could not reach it among the seven: it comes after them, where
  // a move down from the last one looks for it.
  if (quitGameButton) items.Add(quitGameButton);
  selection->SetItems(items);
  if (InputManager::Instance()->GamepadMode()) selection->Focus();
}

void PauseMainPage::Hide() {
  SetActiveIfChanged(false);
  // The quit button stays in sight beside the other pages, and should not look focused there; the focus still
  // remembers it for the page's return.
  if (quitGameButton) quitGameButton->SetSelected(false);
}

bool PauseMainPage::OnInput(InputActionId id, Vec2, bool pressed, float) {
  // The release too, which ends the hold of a button that must be held.
  if (id == InputActionId::Submit) {
    selection->Submit(pressed);
    return true;
  }
  if (!pressed) return true;
  if (IsBackInput(id)) {
    onResume();
  } else if (id == InputActionId::Up || id == InputActionId::Down) {
    selection->Navigate(DirectionOf(id));
  }
  return true;
}

void PauseMenu::Awake() {
  KeepAcrossScenes(GetGameObject());
  root->SetActive(false);
}

void PauseMenu::Init() {
  if (std::exchange(initialised, true)) return;
  const List<Ref<OptionsScreen>> optionPages{gameOptionsPage, audioOptionsPage, displayOptionsPage};
  for (const auto& page : optionPages) page->SetActiveIfChanged(false);
  mainPage->SetActiveIfChanged(false);
  gameOptionsPage->Build();
  audioOptionsPage->Build();
  displayOptionsPage->Build();
  mainPage->Build();
  mainPage->SetHandlers({
      .gameOptions = {this, [this] { ShowGameOptions(); }},
      .displayOptions = {this, [this] { ShowDisplayOptions(); }},
      .audioOptions = {this, [this] { ShowAudioOptions(); }},
      .abandonRun = {this, &PauseMenu::AbandonRun},
      .quitToMainMenu = {this, &PauseMenu::QuitToMainMenu},
      .compendium = {this, &PauseMenu::OpenCompendium},
      .resume = {this, &PauseMenu::Resume},
  });
  for (const auto& page : optionPages) page->SetBackHandler({this, &PauseMenu::ShowHome});
}

void PauseMenu::Open() {
  root->SetActive(true);
  rootRectangle->SetLocalPosition(kZero);
  rootRectangle->SetSizeDelta({0, 0});
  Init();
  // The menu lies over every screen, so a lesson's message or a sheet that comes up behind it while it is open must
  // not take the pad from it.
  InputManager::Instance()->AddListenerOnTop(this);
  overlay->SetActive(!InMainMenu());
  Time::SetScale(InMainMenu() ? 1 : 0);
}

void PauseMenu::OnClose() {
  if (!root->ActiveSelf()) return;
  root->SetActive(false);
  gameOptionsPage->Close();
  audioOptionsPage->Close();
  displayOptionsPage->Close();
  Time::SetScale(1);
  std::exchange(onClosed, nullptr)();
  InputManager::Instance()->RemoveListener(this);
  DisplaySettings::Instance()->SaveSettings();
}

bool PauseMenu::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  if (!currentScreen) return true;
  if (!pressed || !IsBackInput(id)) return currentScreen->OnInput(id, value, pressed, amount);
  if (currentScreen == mainPage) {
    Close();
  } else {
    ShowHome();
  }
  return true;
}

Ref<UiScreen> PauseMenu::TurnTo(Ref<UiScreen> page) {
  Show(page);
  return page;
}

Ref<UiScreen> PauseMenu::ShowMain() { return TurnTo(mainPage); }
Ref<UiScreen> PauseMenu::ShowGameOptions() { return TurnTo(gameOptionsPage); }
Ref<UiScreen> PauseMenu::ShowDisplayOptions() { return TurnTo(displayOptionsPage); }
Ref<UiScreen> PauseMenu::ShowAudioOptions() { return TurnTo(audioOptionsPage); }

void PauseMenu::ShowPage(OptionPageKind kind) {
  switch (kind) {
    case OptionPageKind::Main: ShowMain(); break;
    case OptionPageKind::Game: ShowGameOptions(); break;
    case OptionPageKind::Audio: ShowAudioOptions(); break;
    case OptionPageKind::Display: ShowDisplayOptions(); break;
  }
}

void PauseMenu::OpenCompendium() {
  DisplaySettings::Instance()->SaveSettings();
  compendium->SetOnClosed({this, &PauseMenu::Reopen});
  Close();
  Time::SetScale(0);
  compendium->Refresh();
}

void PauseMenu::AbandonRun() {
  RunManager::Instance()->EndSceneTutorialRun();
  Close();
}

void PauseMenu::QuitToMainMenu() {
  DisplaySettings::Instance()->SaveSettings();
  Close();
  SceneTransition::Go({.sceneName = std::string(scene_names::kMainMenu)});
}

void PauseMenu::QuitGame() {
  DisplaySettings::Instance()->SaveSettings();
  Application::Quit();
}

void PauseMenu::ResetAndQuit() {
  SaveManager::currentSlot = 0;
  SaveManager::DeleteFilesExceptSettings();
  const auto game = GameManager::Instance();
  game->ReloadCurrentSave();
  game->ReloadOptions();
  game->lastRunRecord = nullptr;
  QuitToMainMenu();
}

}  // namespace pebblor
