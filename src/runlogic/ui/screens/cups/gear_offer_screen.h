#pragma once

#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/hud_screen.h"

namespace pebblor {

class CupOfferPanel;
class GearOfferEntry;

/// Asks for the cup game. The upper tier offers the better prizes.
class GearOfferRequest : public ScreenRequest {
 public:
  Ref<UiScreen> previousScreen;
  bool upperTier = false;
};

/// The dealer's shell game: one of three cups hides a gear or a relic, drawn from the run's seeded luck.
class GearOfferScreen : public HudScreen {
 public:
  static constexpr int kCups = 3;
  /// A roll from 0 to 99 at or above this gives a relic.
  static constexpr int kRelicRoll = 50;
  static constexpr int kLowerGearTierLimit = 20;
  static constexpr int kUpperGearTierFloor = 10;
  static constexpr int kMiddleRelicTier = 2;

  void Init() override;
  void Setup(Ref<ScreenRequest> newRequest) override;
  void Hide() override;
  /// There is no way back from the game but its own continue button.
  void OnArrow(NavDirection) override {}
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  /// The prize of a cup, or nothing.
  void OnCupPicked(Ref<GearOfferEntry> entry);

  Ref<CupOfferPanel> panel;

 private:
  Ref<GearOfferEntry> DrawPrize() const;

  Ref<GearOfferRequest> request;
};

}  // namespace pebblor
