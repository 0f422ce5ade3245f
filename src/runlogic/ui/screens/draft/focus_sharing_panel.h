#pragma once

#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

/// A panel of the die choice screen. It shares the gamepad's focus with the lineup below it.
class FocusSharingPanel : public UiPanel {
 public:
  virtual void Focus() = 0;
  virtual void Unfocus() = 0;
};

}  // namespace pebblor
