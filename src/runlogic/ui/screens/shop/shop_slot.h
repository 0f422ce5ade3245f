#pragma once

#include "engine/core/callback.h"
#include "runlogic/rules/gear.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class GameObject;
class LocalizedLabel;
class PriceTag;
class UiButton;

class ShopSlot;

using ShopSlotHandler = Callback<void(Ref<ShopSlot>)>;

enum class ShopItemCategory { None = 0, Gear = 1, Consumable = 2 };

/// One thing for sale, with its price. The panel that owns the slot decides what a purchase does.
class ShopSlot : public UiPanel, public ISelectableItem {
 public:
  /// Binds the button, if there is one, to `OnClick`.
  virtual void Init();
  /// Pays, unless the slot is sold out or too dear.
  virtual bool TryBuy();
  virtual bool CanBuy() const;
  virtual void OnClick() { onClicked(this); }

  int Price() const;
  void ShowPrice(int price);
  void UpdatePriceColour();
  static constexpr std::string_view kSoldKey = "ShopSold";
  static constexpr std::string_view kNotForSaleKey = "ShopNotForSale";

  bool IsSoldOut() const { return soldOut; }
  void SetSoldOut(bool sold);
  /// Closed like a sold slot, but saying that it is kept back: nothing was bought here.
  void MarkNotForSale();
  void ResetState();
  /// The button works only if the slot can also be bought.
  void RefreshButton(bool enable);
  bool IsAvailable() const { return available; }
  /// Whether the shop offers the slot just now. This is apart from the focus, so that looking round with the gamepad
  /// neither opens nor closes an offer.
  void SetAvailable(bool offered);
  void SetDetailsShown(bool shown);
  void PressButton();

  void SetSelected(bool focused) override { SetDetailsShown(focused); }
  void Submit(bool pressed) override;

  Ref<PriceTag> priceTag;
  Ref<GameObject> soldOutObject;
  /// The words on the sold sign, where the slot has one.
  Ref<LocalizedLabel> soldOutLabel;
  /// Shown while the slot is not available.
  Ref<GameObject> idleObject;
  /// Shown while it is available and not sold.
  Ref<GameObject> buyObject;
  Ref<UiButton> button;
  /// Shown while it has the focus.
  Ref<GameObject> detailsObject;
  ShopItemCategory itemCategory = ShopItemCategory::None;
  ShopSlotHandler onClicked;

 private:
  bool available = false;
  bool soldOut = false;
};

}  // namespace pebblor
