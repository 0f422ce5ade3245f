#pragma once

#include "engine/core/time.h"

namespace pebblor {

/// Advances everything by one frame that comes `realSeconds` after the last. It draws nothing.
void RunFrame(float realSeconds = Time::kNominalFrame);

/// Takes down every object and puts all static state back as it was when the process started.
void ResetEngine();

}  // namespace pebblor
