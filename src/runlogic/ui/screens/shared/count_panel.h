#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class TextLabel;
class UiButton;

/// A number in a small box that the player can close; whoever owns the box hears of it through its close slot.
class CountPanel : public UiPanel {
 public:
  /// How the count reads: a multiplication sign before the number.
  static constexpr std::string_view kCountFormat = "\u00d7{0}";

  void Start() override;
  void ShowCount(int count);
  /// Hides the box and tells the close slot.
  void Close();

  Ref<TextLabel> countLabel;
  Ref<UiButton> closeButton;
  Callback<void()> onClose;
};

}  // namespace pebblor
