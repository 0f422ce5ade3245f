#pragma once

#include "scenes/widgets/widget.h"

// The gallery's pages for the widget kit itself.
namespace pebblor {

void BuildWelcomePage(ui::Widget<> page);
void BuildControlsPage(ui::Widget<> page);
void BuildGlyphsPage(ui::Widget<> page);

}  // namespace pebblor
