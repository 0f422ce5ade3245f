#pragma once

namespace pebblor {

/// What the showcases of a run's parts share: the run scene on the first slot's save with its unlocks, entered
/// without a mode, so that the showcase starts what it shows itself.
void BuildShowcaseRunScene();

/// A run without maps, drawn from `seed`, whose party is three different dice (a party takes each die only once).
void PrepareShowcaseRun(int seed);

}  // namespace pebblor
