#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class EntryViewList;
class Transform;

/// The three challenge slots along the top of the screen. Their effects start above the far edge of the board.
Ref<EntryViewList> BuildChallengeRow(ui::Parent screen, Ref<Transform> world);

}  // namespace pebblor
