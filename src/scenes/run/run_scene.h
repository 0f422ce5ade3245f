#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class HudNavigator;

/// The scene of a run: its managers, the table, the map, the flight between planets, and every screen of the HUD. The
/// run starts in the mode of the pending scene request.
Ref<HudNavigator> BuildRunScene();

}  // namespace pebblor
