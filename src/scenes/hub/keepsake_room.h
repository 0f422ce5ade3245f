#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class InspectScreen;

/// The room of keepsakes, with one for each row of the milestone table. Build it after the bar, which it covers.
Ref<InspectScreen> BuildInspectScreen(ui::Parent canvas);

}  // namespace pebblor
