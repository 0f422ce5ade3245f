#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class EncounterRewardAdapter;

/// The card that shows what a fight gives, for the column at the side of the board.
Ref<EncounterRewardAdapter> BuildRewardPreview(ui::Parent side);

}  // namespace pebblor
