#pragma once

#include "scenes/widgets/widget.h"

namespace pebblor {

/// The gallery's page for the menu widgets that no screen uses yet, and for the tutorials' pointers.
void BuildMenusPage(ui::Widget<> page);

}  // namespace pebblor
