#include "runlogic/rules/modifier_factory.h"

namespace pebblor {

void AddModifierKinds(ModifierKindTable& table) {}  // UNBUILT

}  // namespace pebblor
