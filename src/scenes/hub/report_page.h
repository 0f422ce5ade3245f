#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class CommandReportPanel;

/// The report of a finished command, switched off. It reveals its figures whenever it is switched on.
Ref<CommandReportPanel> BuildCommandReport(ui::Parent screen);

}  // namespace pebblor
