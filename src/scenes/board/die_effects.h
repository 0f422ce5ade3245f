#pragma once

namespace pebblor {

/// Files the flashes and cell markers that die kinds fetch by name.
void RegisterDieEffects();

}  // namespace pebblor
