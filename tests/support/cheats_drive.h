#pragma once

namespace pebblor {

class Checks;

/// A developer's run with its cheats: every button, field, switch and page of the panel once, and the action tree.
void DriveCheats(Checks& checks);

}  // namespace pebblor
