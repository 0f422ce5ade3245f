#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class DieActor;
class Transform;

/// The body of a party die. It takes its look when it learns which die it belongs to.
Ref<DieActor> BuildDieBody(Ref<Transform> parent);
/// The body of a die that belongs to the encounter: the same, on a ring that tells it from the player's.
Ref<DieActor> BuildSpecialDieBody(Ref<Transform> parent);
/// The body of the guided scenes.
Ref<DieActor> BuildAlternateDieBody(Ref<Transform> parent);

}  // namespace pebblor
