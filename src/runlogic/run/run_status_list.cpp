/*
 * Keeps the statuses of a fight and passes the encounter's turns and rounds on to them. Setup
 * hooks the list to the encounter controller, whose events empty it, flush its notices and drive
 * each status. Adds and removals raise the change event at once unless the controller is busy;
 * then a shared flag marks the notice as pending until a flush, such as the one at a round change.
 */
#include "runlogic/run/run_status_list.h"

#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/rules/statuses/status_effect.h"
#include "runlogic/rules/statuses/status_effect_factory.h"

namespace pebblor {

void RunStatusList::SubscribeToEncounter() {
  // Setting up twice must not make every status hear each turn twice.
  UnsubscribeFromEncounter();
  if (!EncounterController::HasInstance()) return;
  const auto encounter = EncounterController::Instance();
  encounter->encounterStarting.Add({this, &RunStatusList::OnEncounterStarting});
  encounter->encounterEntered.Add({this, &RunStatusList::OnEncounterEntered});
  encounter->turnStarted.Add({this, &RunStatusList::OnTurnStarted});
  encounter->encounterFinished.Add({this, &RunStatusList::OnEncounterFinished});
  encounter->roundChanged.Add({this, &RunStatusList::OnRoundChanged});
}

void RunStatusList::UnsubscribeFromEncounter() {
  if (!EncounterController::HasInstance()) return;
  const auto encounter = EncounterController::Instance();
  encounter->encounterStarting.Remove({this, &RunStatusList::OnEncounterStarting});
  encounter->encounterEntered.Remove({this, &RunStatusList::OnEncounterEntered});
  encounter->turnStarted.Remove({this, &RunStatusList::OnTurnStarted});
  encounter->encounterFinished.Remove({this, &RunStatusList::OnEncounterFinished});
  encounter->roundChanged.Remove({this, &RunStatusList::OnRoundChanged});
}

void RunStatusList::AddWithSource(Ref<StatusEffect> status, Ref<IActionReactor> source) {
  // A status that the factory could not make, or one without its row, has nothing to apply.
  if (!status || !status->definition) return;
  const Ref<StatusEffectDefinition> row = status->definition;
  const Ref<StatusEffect> present = FindByKey(row->key);
  // For a key already present the new object is dropped, and the old one takes the source and a
  // stack. A flagged row changes nothing then, not even the source.
  if (present && row->flag) return;

  (present ? present : status)->SetSource(source);
  if (present) {
    present->AddStack();
  } else {
    statuses.Add(status);
    status->OnAdded();
  }
  // The row stays listed after the notice, until a flush: adding A and then B with nothing busy
  // sends A, then A and B.
  changedRows.Add(row);
  if (PostponeIfBusy()) return;

  if (!present) status->OnSettled();
  changed.Raise(changedRows);
}

void RunStatusList::AddFromRow(Ref<StatusEffectDefinition> row) {
  if (!row) return;
  const Ref<StatusEffect> status = StatusEffectFactory::Create(row->key);
  if (!status) return;
  status->definition = row;
  Add(status);
}

// The rows sent are those of earlier adds, so a listener learns which status went only by looking
// at the list itself.
void RunStatusList::Remove(Ref<StatusEffect> status) {
  statuses.Remove(status);
  status->OnRemoved();
  if (!PostponeIfBusy()) changed.Raise(changedRows);
}

void RunStatusList::RemoveById(std::string_view key) {
  if (const Ref<StatusEffect> status = FindByKey(key)) Remove(status);
}

void RunStatusList::ClearAll() {
  // Walks a copy, so that a status may change the list while it reacts.
  for (Ref<StatusEffect> status : List(statuses)) status->OnRemoved();
  statuses.Clear();
}

void RunStatusList::FlushRefresh() {
  refreshPending = false;
  changed.Raise(changedRows);
  // The event lends this very list to its handlers, so it is cleared only after they return.
  changedRows.Clear();
}

Ref<StatusEffect> RunStatusList::FindByKey(std::string_view key) const {
  // Reads each definition untested, and relies on AddWithSource to refuse a status without one.
  return statuses.Find([key](Ref<StatusEffect> status) { return status->definition->key == key; });
}

bool RunStatusList::ContainsKey(Ref<StatusEffectDefinition> row) const { return FindByKey(row->key).Exists(); }

void RunStatusList::OnTurnStarted(int) {
  for (Ref<StatusEffect> status : List(statuses)) status->OnTurnStarted();
}

void RunStatusList::OnRoundChanged(int round) {
  for (Ref<StatusEffect> status : List(statuses)) status->OnRoundChanged(round);
  // Flushed after the statuses have reacted, so that rows they add go out in the same notice.
  if (refreshPending) FlushRefresh();
}

bool RunStatusList::PostponeIfBusy() {
  if (!EncounterController::Instance()->IsBusy()) return false;
  refreshPending = true;
  return true;
}

}  // namespace pebblor
