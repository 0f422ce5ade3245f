#pragma once

#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace pebblor {

class Archive;

/// The kinds of content that a run draws from its seed. Each has a stream of its own, so that a draw of one kind never
/// shifts the outcome of another.
enum class RunStream {
  Dice = 0,
  Encounters = 1,
  StoryEvents = 2,
  Gear = 3,
  Consumables = 4,
  TextCast = 5,
  RelicOffers = 6,
  RelicTiers = 7,
  Choices = 8,
  Twists = 9,
};

/// A counter whose values each seed one draw.
struct RunRandomStream {
  RunRandomStream() = default;
  explicit RunRandomStream(int start) : seed(start), position(start) {}

  int Next() { return ++position; }
  void Serialize(Archive& archive);

  int seed = 0;
  int position = 0;  ///< The last value handed out.
};

/// The seeded streams of one run. A saved run keeps a copy, and goes on from where every stream stood.
class RunRandom : public Object {
 public:
  static constexpr int kStreamCount = 10;

  /// The streams of seed 0, which all start from 0.
  RunRandom() { streams.Resize(kStreamCount); }
  /// Reseeds the engine's generator on the way.
  explicit RunRandom(int seed);
  /// Copies the streams of `source`; without one, those of seed 0.
  explicit RunRandom(Ref<RunRandom> source);

  /// The stream's next value, to be used as the seed of exactly one draw.
  int Next(RunStream stream) { return streams[static_cast<int>(stream)].Next(); }
  /// One draw from 0 to `count` - 1. Reseeds the engine's generator.
  int Range(RunStream stream, int count);
  /// One draw from [0, 1).
  double Value(RunStream stream);
  /// Takes a drawn element out of a list that is not empty.
  template <class T>
  T Take(RunStream stream, List<T>& items) {
    const int index = Range(stream, items.Count());
    const T taken = items[index];
    items.RemoveAt(index);
    return taken;
  }

  /// A stream that the saved form lacks starts from 0.
  void Serialize(Archive& archive);

  List<RunRandomStream> streams;
};

}  // namespace pebblor
