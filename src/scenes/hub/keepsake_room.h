#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class InspectScreen;
class MilestonePlacementPanel;

/// The room of keepsakes, with one for each row of the milestone table. Build it after the bar, which it covers.
Ref<InspectScreen> BuildInspectScreen(ui::Parent canvas);
/// The same shelves without the ceremony, and with a full table of keepsakes that are still hidden.
Ref<MilestonePlacementPanel> BuildMilestonePlacement(ui::Parent canvas);

}  // namespace pebblor
