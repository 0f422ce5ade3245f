#pragma once

#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

/// A panel that the tutorial run starts without.
class TutorialRunHiddenPanel final : public UiPanel {};

/// The spot of the run map that the tutorial points out: where the run is headed.
class RunMapTargetObject final : public CachedBehaviour {};

}  // namespace pebblor
