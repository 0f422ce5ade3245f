/*
 * Narrows twists in three steps: the rows for the current kind of place, those that the
 * destination's counter has unlocked, and those active in the encounter. RebuildForRun has to come
 * before PickForEncounter, which draws on its unlocked rows. ApplyAll and ApplyAllStatuses then
 * work on whatever the last pick left active.
 */
#include "runlogic/run/encounter_row_picker.h"

#include "runlogic/data/encounters/encounter_twist_table.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/location_counters.h"

namespace pebblor {

void EncounterRowPicker::RebuildForRun() {
  const auto run = RunManager::Instance();
  const int unlockedCount = run->destination ? CurrentSave()->locationCounters->Get(run->destination) : 0;
  placeRows = EncounterTwistTable::ListForKind(run->GetCurrentPlaceKind());
  // With a count of 2, rows of order 2 and below pass. Without a destination the count is 0.
  unlockedRows = placeRows.Where([unlockedCount](Ref<EncounterTwist> twist) { return twist->order <= unlockedCount; });
}

void EncounterRowPicker::PickForEncounter() {
  activeRows.Clear();
  List<Ref<EncounterTwist>> candidates;
  for (Ref<EncounterTwist> twist : unlockedRows) {
    // A chance of 0 marks a twist that needs no roll, only its condition.
    if (twist->chance == 0 && twist->IsConditionMet()) {
      activeRows.Add(twist);
    } else if (twist->RollChance() && twist->IsConditionMet()) {
      candidates.Add(twist);
    }
  }
  if (!candidates.IsEmpty()) activeRows.Add(RunManager::Instance()->random->Take(RunStream::Twists, candidates));
  // The random pick was appended last, so the sort puts it in its place before the effects run.
  activeRows.SortBy([](Ref<EncounterTwist> twist) { return twist->order; });
  for (Ref<EncounterTwist> twist : activeRows) twist->ApplyAtEncounterStart();
}

void EncounterRowPicker::ApplyAll() {
  for (Ref<EncounterTwist> twist : activeRows) twist->Apply();
}

void EncounterRowPicker::ApplyAllStatuses() {
  for (Ref<EncounterTwist> twist : activeRows) twist->ApplyStatuses();
}

}  // namespace pebblor
