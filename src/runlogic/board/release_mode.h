#pragma once

namespace pebblor {

/// How long a body stays out of sight after its cell has let it go.
enum class ReleaseMode {
  Plain = 0,  ///< Until someone shows it again.
  UntilNextTurn = 2,
  UntilCleared = 3,  ///< Until the encounter finishes, or a rule brings it back.
};

}  // namespace pebblor
