#pragma once

#include "runlogic/devtools/log_viewer/log_viewer.h"

namespace pebblor {

/// The log viewer's pictures: its icons, and the plain colours of its buttons and rows.
LogViewerIcons DrawLogViewerIcons();

}  // namespace pebblor
