#pragma once

#include "runlogic/framework/screen_navigator.h"
#include "runlogic/ui/screens/pause/option_widgets.h"

namespace pebblor {

class AudioOptionsScreen;
class CompendiumMenu;
class LocalizedLabel;
class DisplayOptionsScreen;
class GameOptionsScreen;
class SelectableButton;
class SelectionGroup;

/// The pause menu's first page. Which of its buttons it offers depends on the scene.
class PauseMainPage final : public UiScreen {
 public:
  struct Handlers {
    Callback<void()> gameOptions;
    Callback<void()> displayOptions;
    Callback<void()> audioOptions;
    Callback<void()> abandonRun;
    Callback<void()> quitToMainMenu;
    Callback<void()> compendium;
    Callback<void()> resume;
  };

  void Build();
  void SetHandlers(const Handlers& handlers);
  void OnShown() override;
  void Hide() override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<SelectableButton> gameOptionsButton;
  Ref<SelectableButton> displayOptionsButton;
  Ref<SelectableButton> audioOptionsButton;
  Ref<SelectableButton> compendiumButton;
  Ref<SelectableButton> abandonRunButton;
  Ref<SelectableButton> quitToMainMenuButton;
  Ref<SelectableButton> resumeButton;
  /// Quits the game; the scene sets it below the page and gives it its action.
  Ref<SelectableButton> quitGameButton;
  Ref<LocalizedLabel> title;
  /// In a run, says what of it a player who leaves now finds again at Continue.
  Ref<LocalizedLabel> keptNote;

 private:
  Ref<SelectionGroup> selection;
  Callback<void()> onResume;
};

/// Stops the game's time and takes all input while it is open; in the main menu it serves as the options. It outlives
/// scene changes. Open it with `Refresh`.
class PauseMenu : public ScreenNavigator, public IInputListener {
 public:
  void Awake() override;
  bool IsBlocking() const override { return true; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  void ResetState() override { Init(); }
  void PrepareRefresh() override { Open(); }
  void ShowHome() override { ShowMain(); }
  void OnClose() override;

  Ref<UiScreen> ShowMain();
  Ref<UiScreen> ShowGameOptions();
  Ref<UiScreen> ShowDisplayOptions();
  Ref<UiScreen> ShowAudioOptions();
  void ShowPage(OptionPageKind kind);

  void Resume() { Close(); }
  void Reopen() { Refresh(); }
  void OpenCompendium();
  void AbandonRun();
  void QuitToMainMenu();
  void QuitGame();
  /// Erases every save, but not the settings, and returns to the main menu.
  void ResetAndQuit();

  /// Dims the game behind the menu.
  Ref<GameObject> overlay;
  Ref<GameObject> root;
  Ref<RectTransform> rootRectangle;
  Ref<PauseMainPage> mainPage;
  Ref<GameOptionsScreen> gameOptionsPage;
  Ref<AudioOptionsScreen> audioOptionsPage;
  Ref<DisplayOptionsScreen> displayOptionsPage;
  Ref<CompendiumMenu> compendium;
  /// Runs once, when the menu next closes.
  Callback<void()> onClosed;

 private:
  void Init();
  void Open();
  Ref<UiScreen> TurnTo(Ref<UiScreen> page);

  bool initialised = false;
};

}  // namespace pebblor
