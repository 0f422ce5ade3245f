#pragma once

#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

/// A panel that the tutorial run starts without.
/// The run's scene holds none: every panel of ours is needed in a first run as much as in any other.
class TutorialRunHiddenPanel final : public UiPanel {};

/// The spot of the run map that the tutorial points out: where the run is headed.
class RunMapTargetObject final : public CachedBehaviour {};

}  // namespace pebblor
