/*
 * Steps the dwellers that stand at a place, each `OnStep` being one step of their work. An idle
 * rule first looks at the markers of its place and may move on, which uses up the step. Otherwise
 * it calls `Work`, which raises `counter`, and compares the count with the step numbers of the
 * config to clear or leave a marker. The markers live in the save's progress, so one rule's work
 * decides what the next rule at that place does.
 */
#include "runlogic/run/unlocks/place_rules.h"

#include "runlogic/data/config/progression_config.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_record.h"
#include "runlogic/save/sections/progress_records.h"

namespace pebblor {
namespace {

using namespace unlock_key;

// Counts idle steps that find brambles, not distinct places: a creeper that cannot move counts the
// same place again.
constexpr int kVisitsUntilGivingUp = 8;
constexpr int kRunsUntilSleep = 2;
/// What a lantern at the place does to the work of a creeper, and of a beekeeper, given the perk.
constexpr int kLanternDelay = 2;
constexpr int kLanternHelp = 1;

}  // namespace

// Clearing and waiting share one count, so it starts again between them. With a hold of 3 and a
// wait of 4, brambles go on the third step and blossom comes on the seventh.
void UnlockRule01::OnStep() {
  if (IsIdle()) {
    if (HasMarker(kBramble)) {
      counter = 0;
    } else if (HasMarker(kBlossom)) {
      return Relocate();
    }
  }
  Work();
  if (HasMarker(kBramble)) {
    if (ClearWhenDue(kBramble, GetConfig()->rule01HoldSteps)) counter = 0;
  } else if (HasMarker(kBlossom)) {
    state = UnlockRuleState::Idle;
  } else {
    LeaveWhenDue(kBlossom, GetConfig()->rule01WaitSteps);
  }
}

void UnlockRule03::OnStep() { IsPerkHeld(run_perks::kStokersSettle) ? Settle() : ClearAndLeave(); }

// Clearing leaves the state at Working, so the rule stays and counts from 0 towards its cinder at
// the same place.
void UnlockRule03::Settle() {
  const bool mustClear = HasMarker(kBlossom) || HasMarker(kCrystal);
  // Only an idle rule moves on, so cinder that turns up during work does not drive it away.
  if (IsIdle() && !mustClear && HasMarker(kCinder)) return Relocate();
  Work();
  if (!mustClear) {
    LeaveWhenDue(kCinder, GetConfig()->rule03AltWorkSteps);
  } else if (counter >= GetConfig()->rule03ClearSteps) {
    RemoveMarker(kBlossom);
    RemoveMarker(kCrystal);
    counter = 0;
  }
}

// Once working, it no longer looks for brambles: it counts to the end and completes even if they
// have gone meanwhile.
void UnlockRule03::ClearAndLeave() {
  if (IsIdle() && !HasMarker(kBramble)) return Relocate();
  Work();
  if (counter < GetConfig()->rule03WorkSteps) return;
  FinishClearing(kBramble);
  Complete();
}

void UnlockRule05::OnStep() {
  if (IsIdle()) {
    // The eighth such step ends the rule instead of moving it.
    if (HasMarker(kBramble)) return ++visits == kVisitsUntilGivingUp ? Complete() : Relocate();
    counter = 0;
  }
  Work();
  const bool delayed = GameManager::Instance()->features.longerWork && HasMarker(kLantern);
  if (HasMarker(kBlossom)) {
    // The count starts again, so the work on brambles takes its full number of steps after the
    // blossom has gone.
    if (ClearWhenDue(kBlossom, GetConfig()->rule05ClearSteps)) counter = 0;
  } else if (counter >= GetConfig()->rule05WorkSteps + (delayed ? kLanternDelay : 0)) {
    AddMarker(kBramble);
    Complete();
  }
}

void UnlockRule05::Relocate() {
  const Ref<UnlockGroup> bramble = UnlockTable::Get(kBramble);
  const List<Ref<PlaceDefinition>> free = FreeLinkedPlaces();
  // Falls back to all free places when each has brambles; those visits then bring the rule closer
  // to giving up.
  const List<Ref<PlaceDefinition>> untouched =
      free.Where([&](Ref<PlaceDefinition> linked) { return !CurrentSave()->progress->Contains(linked, bramble); });
  MoveToOneOf(untouched.IsEmpty() ? free : untouched);
}

Ref<SaveRecord> UnlockRule05::ToSaveRecord() const {
  const Ref<SaveRecord> record = CountingRule::ToSaveRecord();
  record->entries.Set(kVisitsEntry, visits);
  return record;
}

void UnlockRule05::FromSaveRecord(Ref<SaveRecord> record) {
  CountingRule::FromSaveRecord(record);
  ReadCount(record, kVisitsEntry, visits);
}

void UnlockRule07::OnStep() {
  if (!PerkTable::Get(run_perks::kGrazerTamed)) return;
  // Brambles get a dormant rule past this test, and `Work` then wakes it. Without them a dormant
  // rule stays put, as does an idle one whose perk is held.
  if (state != UnlockRuleState::Working && !HasMarker(kBramble)) {
    if (IsIdle() && !IsPerkHeld(run_perks::kGrazerTamed)) Relocate();
    return;
  }
  Work();
  if (counter >= GetConfig()->rule07WorkSteps) FinishClearing(kBramble);
}

void UnlockRule07::Toggle() {
  // Working counts as awake, so a toggle also breaks off a clearing, which later starts from 0.
  state = state == UnlockRuleState::Dormant ? UnlockRuleState::Idle : UnlockRuleState::Dormant;
  counter = 0;
}

void UnlockRule07::CountRuns() {
  // A dormant rule skips the increment and wakes at once. From awake with a count of 0, the first
  // run gives 1, the second puts it to sleep, and the third wakes it.
  if (state != UnlockRuleState::Dormant && ++runCount < kRunsUntilSleep) return;
  Toggle();
  runCount = 0;
}

Ref<SaveRecord> UnlockRule07::ToSaveRecord() const {
  const Ref<SaveRecord> record = CountingRule::ToSaveRecord();
  record->entries.Set(kRunCountEntry, runCount);
  return record;
}

void UnlockRule07::FromSaveRecord(Ref<SaveRecord> record) {
  CountingRule::FromSaveRecord(record);
  ReadCount(record, kRunCountEntry, runCount);
}

void UnlockRule08::OnStep() {
  if (IsIdle()) {
    if (HasMarker(kBramble) || HasMarker(kCrystal) || HasMarker(kCinder)) {
      counter = 0;
    } else if (HasMarker(kBlossom)) {
      return Relocate();
    }
  }
  Work();
  const Ref<ProgressionConfig> steps = GetConfig();
  const bool helped = GameManager::Instance()->features.fasterWork && HasMarker(kLantern);
  // Both results are kept and the count is reset only at the end, so that bramble and crystal are
  // measured against the same count. With 2 steps for bramble and 3 for crystal, bramble goes on
  // step 2 and crystal on step 5.
  const bool clearedBramble = ClearWhenDue(kBramble, steps->rule08ClearASteps);
  const bool clearedCrystal = ClearWhenDue(kCrystal, steps->rule08ClearCSteps);
  if (!HasMarker(kCinder)) {
    LeaveWhenDue(kBlossom, steps->rule08WorkSteps - (helped ? kLanternHelp : 0));
  } else if (ClearWhenDue(kCinder, steps->rule08ClearDSteps)) {
    counter = 0;
  }
  if (clearedBramble || clearedCrystal) counter = 0;
}

void UnlockRule09::OnStep() {
  if (!CurrentSave()->progress->IsA(UnlockTable::Get(kCrystal))) return Relocate();
  if (IsIdle()) {
    if (HasMarker(kBlossom) || HasMarker(kCinder)) {
      counter = 0;
    } else if (HasMarker(kCrystal)) {
      return Relocate();
    }
  }
  Work();
  const Ref<ProgressionConfig> steps = GetConfig();
  // Held back until cinder has been tested too, as a reset here would hide that cinder is due in
  // the same step.
  const bool clearedBlossom = ClearWhenDue(kBlossom, steps->rule09ClearBSteps);
  if (!HasMarker(kCinder)) {
    LeaveWhenDue(kCrystal, steps->rule09WorkSteps);
  } else if (ClearWhenDue(kCinder, steps->rule09ClearDSteps)) {
    counter = 0;
  }
  if (clearedBlossom) counter = 0;
}

void UnlockRule12::OnStep() {
  if (!HasMarker(kBramble)) {
    // Only unbroken steps with brambles count, so a new growth gets the full time even if
    // something else removed the last one.
    counter = 0;
    return;
  }
  if (IsIdle()) counter = 0;
  Work();
  if (ClearWhenDue(kBramble, GetConfig()->rule12ClearSteps)) counter = 0;
}

}  // namespace pebblor
