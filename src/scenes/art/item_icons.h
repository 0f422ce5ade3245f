#pragma once

namespace pebblor {

/// Draws an icon for every row of gear and every relic, from its `icon` column, and files it under the row's key.
void RegisterItemIcons();

}  // namespace pebblor
