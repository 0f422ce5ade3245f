#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace pebblor {

class Archive;
class DieDefinition;
class GearDefinition;
class PlaceDefinition;
class RunEventPool;

/// How the player's dice have been used, over all runs of a slot. Counting with a missing row does nothing.
class DieStatistics final : public Object {
 public:
  using Counts = OrderedMap<std::string, int>;

  void Reset();
  void Serialize(Archive& archive);

  void CountAcquired(Ref<DieDefinition> die);
  int GetAcquired(Ref<DieDefinition> die);
  void CountEventPoolVisit(Ref<RunEventPool> pool);
  int GetEventPoolVisits(Ref<RunEventPool> pool);
  void CountGearPairing(Ref<GearDefinition> gear, Ref<DieDefinition> die);
  int GetGearPairings(Ref<GearDefinition> gear, Ref<DieDefinition> die);
  void CountPlaceVisit(Ref<PlaceDefinition> place, Ref<DieDefinition> die);
  int GetPlaceVisits(Ref<PlaceDefinition> place, Ref<DieDefinition> die);
  void CountPlaceWin(Ref<PlaceDefinition> place, Ref<DieDefinition> die);
  int GetPlaceWins(Ref<PlaceDefinition> place, Ref<DieDefinition> die);
  /// How often the event screen has opened at the place.
  int GetEventVisitsAt(Ref<PlaceDefinition> place);

  /// The die that has worn this gear most often, and at least twice.
  Ref<DieDefinition> FavouriteDieForGear(Ref<GearDefinition> gear) const;
  /// The current save's most often acquired dice, with some swapped out so that Ember, Dew and Moss are all there.
  List<Ref<DieDefinition>> TopDice(int count) const;
  /// All places that share the die's highest count.
  List<Ref<PlaceDefinition>> PlacesWithMostVisits(Ref<DieDefinition> die) const;
  List<Ref<PlaceDefinition>> PlacesWithMostWins(Ref<DieDefinition> die) const;

  Counts timesAcquired;
  Counts eventPoolVisits;
  /// These three are keyed by a pair of ids: the gear's or the place's, and the die's.
  Counts gearPairings;
  Counts placeVisits;
  Counts placeWins;
};

}  // namespace pebblor
