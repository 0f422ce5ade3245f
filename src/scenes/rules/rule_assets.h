#pragma once

namespace pebblor {

/// The icons of overlays and statuses, the markers of stages, the board objects, and the hints of the first run.
void RegisterRuleAssets();

}  // namespace pebblor
