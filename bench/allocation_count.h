#pragma once

namespace pebblor {

/// How often this thread has called operator new.
long AllocationCount();

}  // namespace pebblor
