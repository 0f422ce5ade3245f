/*
 * Enters a light in the list of active lights while it is enabled.
 */
#include "engine/graphics/light.h"

#include "engine/graphics/active_list.h"

namespace pebblor {

void Light::OnEnable() { ActiveList<Light>::Add(this); }

void Light::OnDisable() { ActiveList<Light>::Remove(this); }

}  // namespace pebblor
