#pragma once

#include "engine/scene/component.h"

namespace pebblor {

/// The developers' window onto the log, inside the running game.
class LogViewer : public Component {};  // UNBUILT

}  // namespace pebblor
