/*
 * Keeps a tally per destination of the twists given out, seeded with zeros from the place table
 * and saved as one field. NextTwist reads a tally, looks up the twist one above it, and advances
 * the tally if that twist exists.
 */
#include "runlogic/save/sections/location_counters.h"

#include "engine/core/enum_names.h"
#include "runlogic/data/encounters/encounter_twist_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/archive.h"

namespace pebblor {
namespace {

/// The one destination that has no twists to count.
constexpr AssetKind kUncountedPlace = AssetKind::Frontier;
constexpr int kTwistsToMaster = 5;

bool IsCounted(Ref<PlaceDefinition> place) {
  return place->kind == PlaceKind::Destination && place->key != EnumName(kUncountedPlace);
}

bool IsFinale(Ref<PlaceDefinition> place) {
  const AssetKind kind = RunManager::ClassifyPlace(place);
  return kind == AssetKind::Battle || kind == AssetKind::SceneA || kind == AssetKind::SceneB;
}

}  // namespace

void LocationCounters::Reset() {
  counts.Clear();
  AfterLoad();
}

void LocationCounters::AfterLoad() {
  // TryAdd leaves loaded counts alone, so this only fills in destinations for which the save had
  // no entry.
  for (const auto& place : PlaceTable::places.Rows().Where(IsCounted)) counts.TryAdd(place->id, 0);
}

void LocationCounters::Serialize(Archive& archive) { archive.Field("Counts", counts); }

int LocationCounters::Get(Ref<PlaceDefinition> place) { return counts[place->id]; }

Ref<EncounterTwist> LocationCounters::NextTwist(AssetKind placeClass) {
  const auto place = PlaceTable::Get(EnumName(placeClass));
  if (!place) return nullptr;
  const auto twist = EncounterTwistTable::Find(placeClass, Get(place) + 1);
  // A count of 2 asks for twist 3 and becomes 3. If there is no twist 3 the count stays at 2, so
  // it never runs past the last twist found.
  if (twist) ++counts[place->id];
  return twist;
}

bool LocationCounters::AllAtLeastFive() const {
  return PlaceTable::placesInBounds.Rows().Where(IsCounted).Where(IsFinale).All(
      [this](Ref<PlaceDefinition> place) { return counts.Get(place->id) >= kTwistsToMaster; });
}

}  // namespace pebblor
