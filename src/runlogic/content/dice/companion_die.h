#pragma once

#include "runlogic/board/die/die.h"

namespace pebblor {

/// The companion, which follows the party from run to run. Continuing a saved run always makes one.
class DieKind002 final : public Die {};  // UNBUILT

}  // namespace pebblor
