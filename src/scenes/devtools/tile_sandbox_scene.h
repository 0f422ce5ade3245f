#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class TileSandbox;

/// The tile sandbox, with its tiles and movers, and the screen test. Both are developer scenes.
void RegisterDevtoolScenes();

/// The sandbox and its panel on a canvas of their own, before the tables are needed.
Ref<TileSandbox> BuildTileSandbox();

}  // namespace pebblor
