#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class HueRandomizer;

/// The pebbles floating round their home planet at the origin, with other planets far behind. Gives the nearest of
/// those, which may take any hue.
Ref<HueRandomizer> BuildTitleBackdrop();

}  // namespace pebblor
