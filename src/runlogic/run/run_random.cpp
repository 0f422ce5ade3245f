/*
 * Gives each kind of draw its own counter, whose next value seeds a single draw, so a run repeats
 * from its seed and a saved one continues from its positions.
 */
#include "runlogic/run/run_random.h"

#include "runlogic/framework/game_utils.h"
#include "runlogic/save/archive.h"

namespace pebblor {
namespace {

/// A stream starts below this fraction of its seed.
constexpr int kStartDivisor = 100;

}  // namespace

void RunRandomStream::Serialize(Archive& archive) { archive.Field("Seed", seed).Field("Position", position); }

RunRandom::RunRandom(int seed) {
  for (int i = 0; i < kStreamCount; ++i) {
    // Seed 1995 gives streams 0 to 4 a bound of 19 and streams 5 to 9 a bound of 20.
    streams.Add(RunRandomStream(GameUtils::SeededRange(seed + i, (seed + i) / kStartDivisor)));
  }
}

RunRandom::RunRandom(Ref<RunRandom> source) {
  if (source) streams = source->streams;
  streams.Resize(kStreamCount);
}

int RunRandom::Range(RunStream stream, int count) { return GameUtils::SeededRange(Next(stream), count); }

double RunRandom::Value(RunStream stream) { return GameUtils::SeededValue(Next(stream)); }

void RunRandom::Serialize(Archive& archive) {
  archive.Field("Streams", streams);
  streams.Resize(kStreamCount);
}

}  // namespace pebblor
