#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "runlogic/rules/gear.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class GameObject;
class HoverCaption;
class Image;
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
  /// Why a slot is shown that cannot be bought.
  static constexpr std::string_view kNotForSaleNoteKey = "ShopNotForSaleNote";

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

  /// The focus also brings up the note, as the pointer does.
  void SetSelected(bool focused) override;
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
  /// Says why the slot cannot be had, while the pointer or the focus is on it, where the slot has one. It says nothing
  /// of a slot that can be bought, or that was.
  Ref<HoverCaption> note;
  /// What the note says while the shop does not offer the slot, if the shop can tell why.
  std::string unavailableNoteKey;
  /// The sold sign, where the slot colours it: a slot kept back is not in the colour of "Sold", which reads as good
  /// news.
  Ref<Image> soldOutChip;
  Color soldColour;
  Color notForSaleColour;
  /// Why a slot kept back is not for sale, on the card itself, where the slot has room for it: the sign alone reads as
  /// a refusal without a reason, and a note that waits for the pointer is never found.
  Ref<GameObject> notForSaleReason;

 private:
  /// The note's words for the slot as it stands; empty for none.
  std::string_view NoteKey() const;
  void RefreshNote();

  bool available = false;
  bool soldOut = false;
  bool notForSale = false;
};

}  // namespace pebblor
