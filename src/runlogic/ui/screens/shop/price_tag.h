#pragma once

#include <string_view>

#include "engine/core/coroutine.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class TextLabel;

/// A price, coloured by whether the run can afford it. Only a tag that is shown can pay.
class PriceTag : public UiPanel {
 public:
  static constexpr std::string_view kPriceFormat = "<icon=coin>{0}";
  static constexpr std::string_view kSecondaryFormat = "<icon=arrow_right><icon=coin>{0}";

  int Price() const { return price; }
  void ShowPrice(int amount);
  /// Shows the full price, and beside it the amount that is charged.
  void ShowDiscountedPrice(int amount, int fullPrice);
  void SetPriceText(int value);
  void SetSecondaryText(int value);
  void SetActiveIfChanged(bool active) override;

  bool CanAfford() const;
  bool TryPay();
  void UpdateColour(bool unavailable);

  Ref<TextLabel> priceLabel;
  Ref<TextLabel> secondaryLabel;
  Color affordableColour{0, 1, 0, 1};
  Color tooDearColour{1, 0, 0, 1};
  Color unavailableColour{0.5f, 0.5f, 0.5f, 1};

 private:
  int price = 0;
  bool shown = false;
};

}  // namespace pebblor
