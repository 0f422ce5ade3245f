#pragma once

#include <optional>
#include <string>

namespace pebblor {

class RunRecord;

/// Looks a saved run over before it is continued, for values that play never gives and that would leave the player
/// where nothing moves: no die to play with, no room in the party, a level past the run's end, a stop that does
/// nothing once entered. Says what it found first, or nothing when the run can go on. Values that the restore passes
/// over, such as an unknown gear or relic, are left to it.
std::optional<std::string> FindDeadEnd(const RunRecord& record);

}  // namespace pebblor
