#pragma once

#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class GamepadPrompt;
class HoldButton;
class Image;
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

 private:
  void OnPointsHoldCompleted();
  void OnCurrencyHoldCompleted();
  void OnHoldStateChanged(bool holding);

  BuyHandler onBuyWithPoints;
  BuyHandler onBuyWithCurrency;
  Ref<PerkDefinition> perk;
};

}  // namespace pebblor
