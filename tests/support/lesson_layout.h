#pragma once

#include <string>

#include "engine/core/list.h"

namespace pebblor {

/// What would keep a newcomer from following the tutorial's lesson now on show: an arrow whose point misses the
/// element it marks or lies on words, or a message over what the arrow marks. Empty when the lesson reads well.
List<std::string> LessonLayoutFaults();

}  // namespace pebblor
