/*
 * Declares the shop's two rows of offers, which turn a request into filled slots and keep those
 * slots' prices and availability up to date. Each row holds its slots, the handler they report
 * clicks to, and the selection group that steers the focus among them.
 */
#pragma once

#include "engine/core/list.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/screens/shop/shop_slot.h"

namespace pebblor {

class ConsumableDefinition;
class ConsumableOfferSlot;
class DieChoiceRequest;
class GearDefinition;
class GearOfferSlot;

/// The shop's row of gear.
class GearOfferRow : public UiPanel {
 public:
  // A fraction of the price; the row's adjustment is added to it for the one slot on sale.
  static constexpr float kSaleDiscount = 0.3f;
  /// For a shop at a place in blossom.
  static constexpr float kPlaceDiscount = 0.1f;
  static constexpr float kSpecialShopSurcharge = 0.2f;

  void Init();
  // Needs Init to have run, since the selection group is created there.
  void SetNavigateOut(NavigateOutHandler handler) { selection->ReplaceHandlers(handler, nullptr); }
  void BindKeywordLists(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);
  void ResetSlots();
  void ShowGiven(Ref<DieChoiceRequest> request);
  void ShowDraw(Ref<DieChoiceRequest> request);
  /// Withdraws every offer but this one.
  void DeselectOthers(Ref<ShopSlot> slot);
  void RefreshPrices();
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  List<Ref<GearOfferSlot>> slots;
  ShopSlotHandler onBuy;
  Ref<SelectionGroup> selection;

 private:
  // A sale index of -1 matches no slot. The adjustment is a fraction to take off, and a negative
  // one makes gear dearer.
  void Fill(const List<Ref<GearDefinition>>& offers, int saleIndex, float adjustment);
};

/// The shop's row of consumables, all at one price.
class ConsumableOfferRow : public UiPanel {
 public:
  void Init();
  void SetNavigateOutHandler(NavigateOutHandler handler) { selection->ReplaceHandlers(handler, nullptr); }
  void SetTooltipHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);
  void ShowDrawn(Ref<DieChoiceRequest> request);
  void ShowGiven(Ref<DieChoiceRequest> request);
  void HideAll();
  void RefreshPriceColours();
  void SetAllAvailable(bool available);

  List<Ref<ConsumableOfferSlot>> slots;
  ShopSlotHandler onSlotClicked;
  Ref<SelectionGroup> selection;

 private:
  void Fill(const List<Ref<ConsumableDefinition>>& offers, int price);
};

}  // namespace pebblor
