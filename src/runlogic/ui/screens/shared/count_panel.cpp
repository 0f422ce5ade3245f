/*
 * Shows a count in a small box, and lets the optional close button hide that box before the close
 * slot is called.
 */
#include "runlogic/ui/screens/shared/count_panel.h"

#include "engine/core/text.h"
#include "engine/ui/text_label.h"
#include "runlogic/ui/framework/widgets/ui_button.h"

namespace pebblor {

void CountPanel::Start() {
  if (closeButton) closeButton->SetClickHandler({this, &CountPanel::Close});
}

void CountPanel::ShowCount(int count) { countLabel->SetText(FormatText(kCountFormat, count)); }

void CountPanel::Close() {
  SetShown(false);
  onClose();
}

}  // namespace pebblor
