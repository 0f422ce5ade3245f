#include "runlogic/rules/gear_factory.h"

namespace pebblor {

void AddGearKinds(GearKindTable& table) {}  // UNBUILT

}  // namespace pebblor
