#pragma once

namespace pebblor {

/// Draws which of its two forms the destination's finale shows, unless the run has drawn it already.
void SeedSceneVariant();

}  // namespace pebblor
