/*
 * Runs the nests, which have neither row nor place and send out dwellers at intervals. Each step a
 * nest checks whether enough dwellers are about, counts through `IntervalIsOver`, and when the
 * interval ends hands its candidate places to `SpawnAtOneOf`. The state links the two: counting
 * sets it to Working, and only a successful spawn sets it back to Idle, which is when the limit is
 * looked at before counting.
 */
#include "runlogic/run/unlocks/spawning_rules.h"

#include "runlogic/data/config/progression_config.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/random_pick.h"
#include "runlogic/run/unlocks/unlock_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/progress_records.h"

namespace pebblor {
namespace {

/// No further creeper is started while more places than this hold one.
constexpr int kCreeperLimit = 5;
constexpr int kWiderCreeperLimit = 8;
constexpr int kWidestCreeperLimit = 12;

constexpr int kDiggerInterval = 10;
constexpr int kMostDiggers = 6;

// Places with a completed entry count here too, while `FreeBramblePlaces` skips them.
int CountPlacesWith(std::string_view key) {
  return CurrentSave()->progress->KeysHolding(UnlockTable::Get(key), false).Count();
}

List<Ref<PlaceDefinition>> FreeBramblePlaces() {
  return CurrentSave()->progress->KeysHolding(UnlockTable::Get(unlock_key::kBramble), true);
}

int CreeperLimit() {
  const FeatureFlags& features = GameManager::Instance()->features;
  if (features.widerSpread) return kWiderCreeperLimit;
  return features.widestSpread ? kWidestCreeperLimit : kCreeperLimit;
}

}  // namespace

// With an interval of 10, the tenth call returns true and the next true comes ten calls later.
bool SpawningRule::IntervalIsOver(int interval) {
  Work();
  if (counter < interval) return false;
  counter = 0;
  return true;
}

void SpawningRule::SpawnAtOneOf(const List<Ref<PlaceDefinition>>& places, std::string_view key) {
  const Ref<PlaceDefinition> target = PickOrNone(places);
  // Unlocking puts the row on the place's list first; a saved rule whose place does not list its
  // row is not restored.
  const Ref<UnlockGroup> spawned = target ? UnlockManager::Unlock(key, target) : nullptr;
  if (!spawned) return;
  state = UnlockRuleState::Idle;
  // As pending, since the manager is walking its active rules right now.
  UnlockManager::Instance()->CreateRule(key, spawned, target, true);
}

void UnlockRule04::OnStep() {
  if (!IntervalIsOver(GetConfig()->rule04Interval)) return;
  SpawnAtOneOf(FreeBramblePlaces(), unlock_key::kStoker);
}

// A nest has no row, and the inherited version reads the key from the row.
std::string UnlockRule04::SavedKey() const { return std::string(unlock_key::kStokerNest); }

void UnlockRule06::OnStep() {
  // The limit is tested only while idle, so an interval that has begun runs to its end even if the
  // number of creepers grows meanwhile.
  if (IsIdle() && CountPlacesWith(unlock_key::kCreeper) > CreeperLimit()) return;
  if (!IntervalIsOver(GetConfig()->rule06Interval)) return;
  SpawnAtOneOf(FreeBramblePlaces(), unlock_key::kCreeper);
}

std::string UnlockRule06::SavedKey() const { return std::string(unlock_key::kCreeperNest); }

void UnlockRule10::OnStep() {
  const bool enough = CountPlacesWith(unlock_key::kDigger) >= kMostDiggers;
  if (IsIdle() && enough) return;
  // The interval is asked first so that the step is counted even when there are enough. If there
  // still are at its end, nothing is spawned and another ten steps begin.
  if (!IntervalIsOver(kDiggerInterval) || enough) return;
  SpawnAtOneOf(CurrentSave()->progress->OpenKeys(), unlock_key::kDigger);
}

std::string UnlockRule10::SavedKey() const { return std::string(unlock_key::kDiggerNest); }

}  // namespace pebblor
