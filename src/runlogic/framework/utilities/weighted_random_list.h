/*
 * Keeps weighted items in numbered places and draws one by walking along their running sum.
 * Removing an item leaves its place empty and notes the index, so that the other items keep their
 * places and a later addition can fill the gap. Totals and probabilities are worked out anew at
 * each call, so a changed weight counts from the next draw on.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/list.h"
#include "engine/core/random.h"
#include "runlogic/framework/utilities/subtractive_random.h"

namespace pebblor {

/// Distinct items with positive weights, from which one is drawn in proportion to its weight. Draws walk the items in
/// the order they were added, except that a new item takes the place of the one removed last.
template <class T>
class WeightedRandomList {
 public:
  using Entry = std::pair<T, double>;

  WeightedRandomList() : generator(Random::FreshSeed()) {}
  explicit WeightedRandomList(int seed) : generator(seed) {}

  bool Add(T item, double weight) {
    // Both checks come before any change, so a refused item leaves the list as it was. Failure is
    // told by the throw, never by the result.
    if (IndexOf(item) >= 0) throw Error("The weighted list already holds this item");
    RequirePositive(weight);
    if (freePlaces.IsEmpty()) {
      places.Add(Entry{std::move(item), weight});
    } else {
      places[freePlaces.Last()] = Entry{std::move(item), weight};
      freePlaces.RemoveAt(freePlaces.Count() - 1);
    }
    return true;
  }

  void AddRange(const List<Entry>& entries) {
    // Entries go in one at a time, so a throw midway leaves the earlier ones in the list.
    for (const auto& [item, weight] : entries) Add(item, weight);
  }

  bool SetWeight(const T& item, double weight) {
    const int index = RequireIndex(item);
    RequirePositive(weight);
    places[index]->second = weight;
    return true;
  }

  void Remove(const T& item) {
    const int index = RequireIndex(item);
    // Erasing the place instead would shift the later ones and make the indices in freePlaces
    // point at the wrong items.
    places[index].reset();
    freePlaces.Add(index);
  }

  // Each empty place has its index in freePlaces exactly once.
  int Count() const { return places.Count() - freePlaces.Count(); }
  double GetWeight(const T& item) const { return places[RequireIndex(item)]->second; }
  double GetProbability(const T& item) const { return GetWeight(item) / TotalWeight(); }

  double TotalWeight() const {
    double total = 0;
    for (const auto& place : places) total += place ? place->second : 0;
    return total;
  }

  List<Entry> Weights() const { return EntriesDividedBy(1); }
  List<Entry> Probabilities() const { return EntriesDividedBy(TotalWeight()); }

  /// The item whose share of 0 to TotalWeight holds the position. A position outside that range is clamped.
  T PickAt(double position) const {
    constexpr double kJustBelow = 1e-8;
    const double total = TotalWeight();
    // The walk compares strictly, so a position equal to the total would fall past the last item.
    // With weights 2 and 3, position 1.9 gives the first item, 2 gives the second, and 7 becomes
    // just under 5 and gives the second. An empty list ends in the throw.
    position = position >= total ? total - kJustBelow : std::max(position, 0.0);
    double sum = 0;
    for (const auto& place : places) {
      if (!place) continue;
      sum += place->second;
      if (position < sum) return place->first;
    }
    throw Error(fmt::format("Nothing lies at {} of a weighted list whose weights add up to {}", position, sum));
  }

  T Next() { return PickAt(generator.NextDouble() * TotalWeight()); }
  void Reseed(int seed) { generator = SubtractiveRandom(seed); }

 private:
  static void RequirePositive(double weight) {
    if (weight <= 0) throw Error("A weight must be greater than zero");
  }

  int IndexOf(const T& item) const {
    // Empty places are passed over before their item is read.
    return places.FindIndex([&](const auto& place) { return place && place->first == item; });
  }

  int RequireIndex(const T& item) const {
    const int index = IndexOf(item);
    if (index < 0) throw Error("The weighted list does not hold this item");
    return index;
  }

  List<Entry> EntriesDividedBy(double divisor) const {
    List<Entry> entries;
    for (const auto& place : places) {
      if (place) entries.Add({place->first, place->second / divisor});
    }
    return entries;
  }

  SubtractiveRandom generator;
  List<std::optional<Entry>> places;
  List<int> freePlaces;
};

}  // namespace pebblor
