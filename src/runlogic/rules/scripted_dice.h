#pragma once

#include <string_view>

#include "engine/core/ref.h"

// Dice that a stage or a tutorial stands on the board without a throw.

namespace pebblor {

class Cell;
class DieActor;

/// A new die of the catalogue, with a body that is set up and registered but stands nowhere yet.
Ref<DieActor> SpawnScriptedDie(std::string_view name);
void ShowFirstFace(Ref<DieActor> body);
/// Makes the body the cell's occupant, whoever was before.
void StandOn(Ref<DieActor> body, Ref<Cell> cell);
/// Unregisters the body, and destroys it if it is still there.
void RemoveScriptedBody(Ref<DieActor> body);

}  // namespace pebblor
