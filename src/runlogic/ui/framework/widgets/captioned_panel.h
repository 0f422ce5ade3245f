#pragma once

#include <string>
#include <string_view>

#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/localized_label.h"

namespace pebblor {

/// A control with a caption: what the two kinds of button share.
class CaptionedPanel : public UiPanel {
 public:
  void SetLabelKey(std::string_view key) { label->SetKey(key); }
  void SetLabelKeyFormat(std::string_view key, const TextArgument& argument) { label->SetKeyFormat(key, argument); }
  void SetLabelText(std::string text) { label->SetText(std::move(text)); }

  Ref<LocalizedLabel> label;
};

}  // namespace pebblor
