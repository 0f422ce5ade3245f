#pragma once

namespace pebblor {

/// A picture of its gamepad button for every input that has one.
void RegisterPadPrompts();

}  // namespace pebblor
