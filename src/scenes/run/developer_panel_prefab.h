#pragma once

#include "scenes/widgets/widget.h"

namespace pebblor {

class DeveloperPanel;

/// The developers' cheats of a run; it starts hidden.
Ref<DeveloperPanel> BuildDeveloperPanel(ui::Parent canvas);

}  // namespace pebblor
