#include "runlogic/rules/relic_factory.h"

namespace pebblor {

void AddRelicKinds(RelicKindTable& table) {}  // UNBUILT

}  // namespace pebblor
