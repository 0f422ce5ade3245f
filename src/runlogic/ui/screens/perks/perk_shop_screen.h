#pragma once

#include "runlogic/ui/framework/scene_navigator.h"

namespace pebblor {

class AnimatorTogglePanel;
class AudioSource;
class CounterPanel;
class GamepadPrompt;
class PauseMenu;
class PerkDefinition;
class PerkListPanel;
class TextLabel;
class UiButton;

class PerkShopRequest final : public ScreenRequest {
 public:
  explicit PerkShopRequest(int points) : points(points) {}

  int points;
};

/// The shop between runs. The points of the last run buy perks at once, or turn into the profile's lasting currency.
class PerkShopScreen final : public UiScreen {
 public:
  static constexpr int kCurrencyPerPoint = 10;

  void Init();
  void Setup(Ref<ScreenRequest> request) override;
  bool BlocksInput() const override { return true; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  void ConvertPoints();
  void BuyWithPoints(Ref<PerkDefinition> perk);
  void BuyWithCurrency(Ref<PerkDefinition> perk);
  void OnPerkSelected(Ref<PerkDefinition> perk);
  /// Converts what is left, saves, and fades out into the next run.
  void Continue();
  void StartNextRun();
  /// Keeps what was bought, as leaving for the next run does, and goes back to the main menu.
  void BackToMenu();
  void GoToMenu();
  /// A shop left through the pause menu, or by quitting, keeps what was bought as its own buttons do.
  void OnDestroy() override;

  Ref<TextLabel> pointsLabel;
  Ref<TextLabel> currencyLabel;
  /// These two show what converting would take and give.
  Ref<TextLabel> pointsLabel2;
  Ref<TextLabel> convertedLabel;
  Ref<UiButton> convertButton;
  Ref<PerkListPanel> perkList;
  Ref<CounterPanel> perkDetail;
  Ref<GameObject> noSelectionHint;
  Ref<UiButton> spareButton;
  Ref<UiButton> continueButton;
  Ref<UiButton> backButton;
  Ref<AudioSource> music;
  Ref<AnimatorTogglePanel> fader;
  Ref<GamepadPrompt> convertPrompt;
  Ref<GamepadPrompt> continuePrompt;
  Ref<GamepadPrompt> backPrompt;

 private:
  void Buy(Ref<PerkDefinition> perk, int price, int& purse);
  void KeepWhatWasBought();
  void DisableConverting();
  void RefreshAll();
  void RefreshLabels();
  void RefreshPerkList();
  void RefreshDetail();

  int points = 0;
  bool kept = false;
};

/// The navigator of the perk shop's scene.
class MusicRoomNavigator final : public SceneNavigator {
 public:
  void Start() override;
  void PrepareRefresh() override;
  void ShowHome() override { Show(shopScreen); }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<PerkShopScreen> shopScreen;

 private:
  Ref<PauseMenu> pauseMenu;
};

}  // namespace pebblor
