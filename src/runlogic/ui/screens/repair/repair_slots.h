#pragma once

#include "runlogic/ui/screens/shop/shop_slot.h"

namespace pebblor {

class ConsumableDefinition;
class FeedbackPlayer;
class GearDefinition;
class Image;
class KeywordLabel;
class RelicDefinition;
class RelicIcon;
class TextLabel;

/// A slot of the repair stop. It is bought with its button, and sounds when pressed.
class RepairSlot : public ShopSlot {
 public:
  void OnClick() override;
  void PlaySlotSound();
  /// The focus explains the keywords of the slot's words, as the pointer on them does.
  void SetSelected(bool focused) override;

  Ref<KeywordLabel> descriptionLabel;

 protected:
  /// Shows or hides the price and the button.
  void ShowControls(bool shown);
  /// Offers the slot afresh. A price of 0 or less hides the tag, and nothing can then be paid.
  void OfferAt(int price);
};

/// The repair stop's gear.
class GearShopSlot : public RepairSlot {
 public:
  void Init() override;
  /// A `priceGate` of 0 or less withholds the price.
  void Setup(Ref<GearDefinition> row, int priceGate, float discount);
  void Hide();

  Ref<Image> icon;
  Ref<TextLabel> titleText;
  Ref<GearDefinition> gear;
};

/// The repair stop's relic, at the price of its tier.
class RelicShopSlot : public RepairSlot {
 public:
  void Init() override;
  void Setup(Ref<RelicDefinition> row);
  void Hide();
  /// Pays for the relic, unless it is sold out, has no price shown or is too dear.
  bool CanPay() { return ShopSlot::TryBuy(); }

  Ref<RelicIcon> relicIcon;
  Ref<TextLabel> titleText;
  Ref<RelicDefinition> relic;
};

/// The repair stop's consumable. It refuses while the player can carry no more.
class ConsumableShopSlot : public RepairSlot {
 public:
  void Setup(Ref<ConsumableDefinition> offered, int price);
  /// Shows a row without putting it on offer.
  void Display(Ref<ConsumableDefinition> shown, int price);
  void Hide();
  bool TryBuy() override;

  Ref<Image> icon;
  Ref<TextLabel> titleText;
  Ref<FeedbackPlayer> purchaseFeedback;
  Ref<ConsumableDefinition> row;
};

}  // namespace pebblor
