#pragma once

#include <string>
#include <string_view>

#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/framework/ui_screen.h"

namespace pebblor {

class AnimatorCallbackRelay;
class AudioSource;
class CompendiumMenu;
class CutsceneOverlay;
class HoldButton;
class HoverCaption;
class MenuRowButton;
class PauseMenu;
class RectTransform;
class SaveData;
class SaveSlotPanel;
class SelectionGroup;
class Sequence;
class UiButton;
class UiPanel;

/// Which rows the main menu offers.
enum class MainMenuLayout { FirstPlay = 1, SlotChoice = 2, Continue = 3, NewGame = 4 };

class MainMenuRequest final : public ScreenRequest {
 public:
  explicit MainMenuRequest(MainMenuLayout layout) : layout(layout) {}

  MainMenuLayout layout;
};

/// Where every run starts. It also leads to the save slots, the options, the compendium and the credits.
class MainMenu final : public UiScreen {
 public:
  static constexpr int kRowCount = 7;
  static constexpr std::string_view kShowTrigger = "Show";
  static constexpr std::string_view kHideTrigger = "Hide";
  static constexpr std::string_view kExitTrigger = "Exit";
  /// The row that leads to the save slots.
  static constexpr std::string_view kSaveSlotsKey = "MenuSaveSlots";
  static constexpr std::string_view kOverlayLinkKey = "MenuStorePage";
  static constexpr std::string_view kOverlayMissingKey = "MenuStorePageNeedsClient";

  /// Wires the menu and restores the slot that was used last. Its navigator calls this once.
  void Init();
  void Setup(Ref<ScreenRequest> request) override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  void BuildModeList(MainMenuLayout layout);
  void ResetModeButtons();
  void ClearRowHighlights();
  void PlayShowTrigger();
  void PlayClickSound();

  // These take their step once the menu has animated out.
  void OnFirstPlaySceneClicked() { ExitThen(&MainMenu::GoFirstPlaySceneAndMark); }
  void OnFirstPlayClicked() { ExitThen(&MainMenu::StartFirstPlay); }
  void OnContinueClicked() { ExitThen(&MainMenu::ChooseContinue); }
  void OnNewRunClicked() { ExitThen(&MainMenu::ChooseRunAtPlace); }
  void OnBonusClicked() { ExitThen(&MainMenu::GoBonusScene); }

  // The steps that leave the scene. Those that choose or mark also note their mode for StartPendingMode.
  void GoFirstPlayScene();
  void GoFirstPlaySceneAndMark();
  void StartFirstPlay();
  void StartFirstPlayUnmarked();
  void ChooseContinue();
  void ContinueRun();
  void StartNewRun();
  void ChooseRunAtPlace();
  void StartRunAtPlace();
  void ChooseRunOfSix();
  void StartRunOfSix();
  void ChooseRunOfEight();
  void StartRunOfEight();
  void GoBonusScene() { Go(scene_names::kPerkShop); }
  void GoSideScene() { Go(scene_names::kRunSetup); }
  void StartPendingMode();

  void ShowSlots();
  /// Makes the slot current. Without a save, it gets a fresh one.
  void SelectSlot(Ref<SaveData> save, int slot);
  void SetSlotChosenCallback(Callback<void()> callback) { onSlotChosen = callback; }
  /// Files the saved run in the history, as one that was not won.
  void AbandonSavedRun();

  void OpenOptions();
  void OnOptionsClosed() { ComeBack(); }
  void OpenCompendium();
  void OnCompendiumClosed() { ComeBack(); }
  void PlayCutscene();
  void OnCutsceneClosed();
  void FadeMusicOut() { FadeMusicTo(0); }
  void FadeMusicIn() { FadeMusicTo(1); }

  void OpenLinkA();
  void OpenLinkB();
  void OpenOverlayPage();
  void Quit();

  /// A button whose address is empty is hidden.
  std::string linkAddressA;
  std::string linkAddressB;
  std::string overlayPageAddress;
  Ref<AnimatorCallbackRelay> animatorRelay;
  Ref<RectTransform> rowContainer;
  List<Ref<MenuRowButton>> modeRows;
  Ref<UiPanel> startHiddenPanel;
  Ref<UiButton> linkButton;
  Ref<UiButton> overlayLinkButton;
  /// Gives up the saved run once held; the pad's alternate button holds it as the pointer does.
  Ref<HoldButton> abandonButton;
  /// Names the page that the overlay link opens, and says why it does not open without the platform's client.
  Ref<HoverCaption> overlayLinkCaption;
  Ref<SaveSlotPanel> saveSlotPanel;
  Ref<PauseMenu> pauseMenu;
  Ref<CompendiumMenu> compendiumMenu;
  Ref<CutsceneOverlay> cutsceneOverlay;
  float primaryRowScale = 1.3f;
  Ref<AudioSource> musicSource;

 private:
  using Step = void (MainMenu::*)();

  struct Row {
    std::string_view labelKey;
    Step action;
  };

  static List<Row> RowsOf(MainMenuLayout layout);
  void BindLinks();
  void HoldAbandon(bool pressed);
  void RestoreLastSlot();
  void ExitThen(Step step);
  void Go(std::string_view scene, RunMode mode = RunMode::None, bool tutorialNext = false);
  void ComeBack();
  void FadeMusicTo(float volume);

  Ref<SelectionGroup> selection;
  Callback<void()> onSlotChosen;
  std::string targetScene{scene_names::kRun};
  RunMode pendingMode = RunMode::None;
  Ref<Sequence> musicFade;
};

}  // namespace pebblor
