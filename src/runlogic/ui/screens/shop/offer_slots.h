#pragma once

#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/screens/shop/shop_slot.h"

namespace pebblor {

class ConsumableDefinition;
class FeedbackPlayer;
class GameObject;
class GearDefinition;
class Image;
class TextLabel;

/// A slot of the shop's rows: a card that is bought by a click anywhere on it, and explains its keywords on focus.
class OfferSlot : public ShopSlot, public IPointerClickHandler, public IPointerEnterHandler {
 public:
  bool TryBuy() override;
  void OnClick() override;
  void SetKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);
  void SetTooltipShown(bool shown);
  virtual void PlayHoverSound() = 0;

  void OnPointerClick(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent&) override { PlayHoverSound(); }
  void SetSelected(bool focused) override { SetTooltipShown(focused); }
  void Submit(bool) override { OnClick(); }

  Ref<Image> icon;
  Ref<TextLabel> titleText;
  Ref<KeywordLabel> descriptionLabel;
  Ref<FeedbackPlayer> purchaseFeedback;
};

/// What is taken off a gear's price, as fractions. A discount is shown as a sale; a factor is not, and may be negative.
struct GearPricing {
  float discount = 0;
  float priceFactor = 0;
};

/// A gear for sale.
class GearOfferSlot : public OfferSlot {
 public:
  void Setup(Ref<GearDefinition> row, ShopSlotHandler clicked, GearPricing newPricing = {});
  /// Only displays the offer.
  void SetupQuiet(Ref<GearDefinition> row, GearPricing newPricing = {});
  void RefreshPrice();
  bool Pay();
  void PlayHoverSound() override;

  /// Shown the first time that a save is offered this gear.
  Ref<GameObject> newMarker;
  Ref<GameObject> discountMarker;
  Ref<GearDefinition> gear;

 private:
  GearPricing pricing;
};

/// A consumable for sale. It refuses while the player can carry no more.
class ConsumableOfferSlot : public OfferSlot {
 public:
  void Setup(Ref<ConsumableDefinition> offered, int price);
  /// Only displays the offer.
  void SetupQuiet(Ref<ConsumableDefinition> offered, int price);
  bool TryBuy() override;
  void PlayHoverSound() override;

  Ref<ConsumableDefinition> row;
};

}  // namespace pebblor
