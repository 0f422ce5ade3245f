#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/coroutine.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/screens/repair/shop_panel.h"
#include "runlogic/ui/screens/shared/display_panels.h"

namespace pebblor {

class Animator;
class ConsumableBar;
class GamepadPrompt;
class GearRemovalPanel;
class KitOverviewRequest;
class LocalizedLabel;
class UiButton;

/// The two pages of the repair stop, and the one button that leads back from the second and out of the first.
/// As a pair it holds the shop page first and the removal page second.
class ShopFlowPanel : public PanelPair {
 public:
  static constexpr std::string_view kLeaveKey = "ShopLeave";
  static constexpr std::string_view kBackKey = "ShopBack";
  /// The hut's line under its name, and what it says once its gear is bought: as at the stall, the gear reaches a
  /// die only as the hut is left, and nothing else shows it meanwhile.
  static constexpr std::string_view kHelpKey = "RepairHelp";
  static constexpr std::string_view kGearBoughtKey = "ShopGearBought";

  void Init();
  void SetLeaveHandler(Callback<void()> handler) { onLeave = handler; }
  void Show(Ref<KitOverviewRequest> offer);
  /// Brings back the page that `HidePages` hid, as it was.
  void RestorePage();
  void ShowShopPage();
  void ShowRemovalPage();
  void SwitchPage(ShopPage page);
  void RefreshPrices();
  void UpdateConsumableAvailability() { shopPage->UpdateConsumableAvailability(); }
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<ShopPanel> shopPage;
  Ref<GearRemovalPanel> removalPage;
  Ref<UiButton> modeButton;
  Ref<GamepadPrompt> prompt;
  Ref<Animator> animator;
  Ref<ConsumableBar> consumableBar;
  Ref<LocalizedLabel> helpLabel;
  Callback<void()> onLeave;

 private:
  void TurnTo(ShopPage page);
  InputActionId ModeButtonInput() const;
  void OnModeButton();
  void OnRemovalCompleted();
  void ShowHelp();

  Ref<UiPanel> currentPage;
  ShopPage mode = ShopPage::None;
};

}  // namespace pebblor
