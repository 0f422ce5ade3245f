#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class ConsumableShopSlot;
class Die;
class GameObject;
class GearShopSlot;
class Image;
class KeywordTooltipStack;
class KitOverviewRequest;
class RelicShopSlot;
class SelectionGroup;
class ShopSlot;

/// The pages of the repair stop.
enum class ShopPage { None = 0, Offers = 1, Removal = 3 };

/// A portrait for each of some dice, in a frame that shows only when there are any.
class DieIconRow : public UiPanel {
 public:
  void Show(const List<Ref<Die>>& dice);
  void HideAll();
  void DisableIcons();

  List<Ref<Image>> icons;
  Ref<GameObject> frame;
};

/// The repair stop's offers: a gear, a relic, a consumable, and the service of taking a stuck gear off a die.
class ShopPanel : public UiPanel {
 public:
  static constexpr int kConsumablePrice = 4;
  static constexpr int kServicePrice = 8;

  void Init();
  void Show(Ref<KitOverviewRequest> offer);
  void ShowDice(const List<Ref<Die>>& dice) { dieRow->Show(dice); }
  void UpdateConsumableAvailability();
  void UpdatePriceColours();
  void DisableService();
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  /// The tips hang on the stop's screen, which stays up once the stop is left: they go with the offers.
  void OnDisable() override;

  Ref<DieIconRow> dieRow;
  Ref<GearShopSlot> gearSlot;
  Ref<RelicShopSlot> relicSlot;
  Ref<ConsumableShopSlot> consumableSlot;
  Ref<ShopSlot> serviceSlot;
  /// Explains the keywords of the offers' words, under the pointer or the focus.
  Ref<KeywordTooltipStack> tooltips;

  Callback<void()> onPurchased;
  /// The service is paid for on its own page.
  Callback<void(ShopPage)> onService;
  Callback<void()> onConsumableRefused;

 private:
  void OnGearBought(Ref<ShopSlot> slot);
  void OnRelicBought(Ref<ShopSlot> slot);
  void OnConsumableBought(Ref<ShopSlot> slot);
  void OnServiceBought(Ref<ShopSlot> slot);

  Ref<SelectionGroup> selection;
};

}  // namespace pebblor
