#pragma once

#include <string_view>

#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class GamepadPrompt;
class HoldButton;
class Image;
class LocalizedLabel;
class PerkDefinition;
class TextLabel;

/// A hold button with its surroundings.
class BuyButtonPanel final : public UiPanel {
 public:
  Ref<HoldButton> button;
};

/// The perk shop's counter: it shows the selected perk, and reports when one of its two buy buttons has been held.
class CounterPanel final : public UiPanel {
 public:
  using BuyHandler = Callback<void(Ref<PerkDefinition>)>;
  /// Why a press on a price that cannot be paid buys nothing, for each of the two prices.
  static constexpr std::string_view kShortOfCoinsKey = "PerkShortOfCoins";
  static constexpr std::string_view kShortOfStardustKey = "PerkShortOfStardust";

  void Init();
  void SetSources(BuyHandler withPoints, BuyHandler withCurrency);
  void SetPerk(Ref<PerkDefinition> newPerk);
  void Refresh(int points, int currency);
  void SetBuyable(bool buyable);
  void Clear();
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<Image> icon;
  Ref<TextLabel> titleLabel;
  Ref<TextLabel> descriptionLabel;
  Ref<BuyButtonPanel> pointsBuyPanel;
  Ref<GamepadPrompt> pointsPrompt;
  Ref<BuyButtonPanel> currencyBuyPanel;
  Ref<GamepadPrompt> currencyPrompt;
  /// These two come and go with the buy buttons.
  Ref<GameObject> buyObjectA;
  Ref<GameObject> buyObjectB;
  Ref<GameObject> ownedObject;
  /// Shown at a press on a price that cannot be paid, until another perk is picked or the prices change.
  Ref<LocalizedLabel> refusalLabel;

 private:
  void OnPointsHoldCompleted();
  void OnCurrencyHoldCompleted();
  void OnHoldStateChanged(bool holding, std::string_view refusalKey);
  void ShowRefusal(std::string_view key);

  BuyHandler onBuyWithPoints;
  BuyHandler onBuyWithCurrency;
  Ref<PerkDefinition> perk;
};

}  // namespace pebblor
