/*
 * Keeps an open-or-closed flag per destination. Reset empties the map and refills it through
 * AfterLoad, so fresh and loaded data both end with an entry for each destination row.
 */
#include "runlogic/save/sections/location_unlocks.h"

#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/archive.h"

namespace pebblor {

void LocationUnlocks::Reset() {
  unlocked.Clear();
  AfterLoad();
}

void LocationUnlocks::AfterLoad() {
  for (const auto& place : PlaceTable::places) {
    if (place->kind != PlaceKind::Destination) continue;
    const AssetKind kind = RunManager::ClassifyPlace(place);
    // A flag that is already there stays as it is; of the entries made here, Battle ones start
    // open.
    unlocked.TryAdd(place->id, kind == AssetKind::Battle);
    // Open from the start, whatever an older file says.
    if (kind == AssetKind::SceneB) Unlock(place);
  }
}

void LocationUnlocks::Serialize(Archive& archive) { archive.Field("Unlocked", unlocked); }

void LocationUnlocks::Unlock(Ref<PlaceDefinition> place) { unlocked.Set(place->id, true); }

bool LocationUnlocks::IsUnlocked(Ref<PlaceDefinition> place) {
  // At is reached only for an entry that was there before the call.
  return !unlocked.TryAdd(place->id, RunManager::ClassifyPlace(place) == AssetKind::Battle) && unlocked.At(place->id);
}

}  // namespace pebblor
