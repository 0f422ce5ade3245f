#pragma once

namespace pebblor {

/// Developer scenes that open each destination's finale on its track ("place-keep"), or at its first fight
/// ("place-keep-fight").
void RegisterPlaceShowcases();

}  // namespace pebblor
