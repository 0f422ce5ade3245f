// The run's variables, and the texts and markers that it writes into the save.

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "runlogic/data/rules/condition_evaluator.h"
#include "runlogic/data/rules/row_actions.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/unlocks/unlock_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/profile_values.h"
#include "runlogic/save/sections/progress_records.h"

namespace pebblor {
namespace {

/// Conditions compare the exact text, so a truth value always gets the one spelling.
std::string TextOf(const Json& value) {
  return value.IsBool() ? std::string(value.AsBool() ? GameUtils::kTrue : GameUtils::kFalse) : value.AsText();
}

// The empty value is static because the caller gets a reference into it.
const std::vector<Json::Member>& SectionOf(const Json& actions, std::string_view key) {
  static const Json kNothing;
  return (actions.IsObject() ? actions[key] : kNothing).Members();
}

}  // namespace

// Raises no notice; the callers do so after the store, each with a number of its own meaning. A
// value of encounter scope lives in the controller and is not among those that
// BuildVariablesRecord writes.
void RunManager::StoreVariable(std::string_view key, std::string value, VariableScope scope) {
  if (scope == VariableScope::Encounter) {
    EncounterController::Instance()->SetFlagValue(key, value);
  } else {
    variables.Set(key, std::move(value));
  }
}

void RunManager::SetVariable(std::string_view key, std::string_view value, VariableScope scope) {
  StoreVariable(key, std::string(value), scope);
  variableChanged.Raise(std::string(key), 0);
}

void RunManager::SetIntVariable(std::string_view key, int value, VariableScope scope) {
  StoreVariable(key, ToText(value), scope);
  variableChanged.Raise(std::string(key), value);
  // Only a score above 0 is kept as the last one, so after 5 and then 0 the last score is still 5.
  if (key == run_variables::kScore && value > 0) SetIntVariable(run_variables::kLastScore, value);
}

// In encounter scope an empty flag counts as not held by the fight, and the run's value is read
// instead.
std::optional<std::string> RunManager::HeldVariable(std::string_view key, VariableScope scope) const {
  if (scope == VariableScope::Encounter) {
    std::string value = EncounterController::Instance()->GetFlagValue(key);
    if (!value.empty()) return value;
  }
  const std::string* value = variables.Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

// An addition to the fight's own copy of a variable starts from that copy, as reading it does; were it to start
// from the run's value alone, a count kept for one fight would never rise past its last step.
void RunManager::AddToVariable(std::string_view key, int delta, VariableScope scope) {
  const std::string name(key);
  int value = delta;
  // A held value that is no number counts as 0, and the sum never falls below 0: 5 and +3 give 8,
  // 2 and -5 give 0. The filter is asked only when there is a value to add to.
  if (const std::optional<std::string> held = HeldVariable(name, scope)) {
    if (variableDeltaFilter.HasHandlers()) delta = variableDeltaFilter.Raise(name, delta);
    value = std::max(0, TryParseInt(*held).value_or(0) + delta);
  }
  StoreVariable(name, ToText(value), scope);
  // Listeners get the step after the filter here, while SetIntVariable sends the new value.
  variableChanged.Raise(name, delta);
}

bool RunManager::HasVariable(std::string_view key) const { return variables.Contains(key); }

std::string RunManager::GetVariable(std::string_view key) const {
  Log::Debug("Reading the variable {}", key);
  // The fight's own copy is read first, so that a fight may hold a value of its own for as long as it lasts.
  const std::string value = EncounterController::Instance()->GetFlagValue(key);
  return value.empty() ? GetVariableOrDefault(key) : value;
}

// ResolveVariable is asked only for a key that the run does not hold. Empty text from either
// source becomes kMissingVariable, so a caller cannot tell an empty variable from a lacking one.
std::string RunManager::GetVariableOrDefault(std::string_view key) const {
  const std::string value = HasVariable(key) ? variables.At(key) : GameUtils::ResolveVariable(std::string(key));
  return value.empty() ? std::string(kMissingVariable) : value;
}

int RunManager::GetIntVariable(std::string_view key) const { return TryParseInt(GetVariable(key)).value_or(0); }

bool RunManager::IsVariableTrue(std::string_view key) const { return TryParseBool(GetVariable(key)).value_or(false); }

void RunManager::ApplyVariableAssignments(const Json& actions) {
  for (const auto& [key, value] : SectionOf(actions, kRunVariablesKey)) Assign(key, TextOf(value), VariableScope::Run);
}

void RunManager::ApplyVariableAssignmentsB(const Json& actions) {
  for (const auto& [key, value] : SectionOf(actions, kEncounterVariablesKey)) {
    Assign(key, TextOf(value), VariableScope::Encounter);
  }
}

// A sign makes a number a step: "+2" adds 2, "-2" takes 2 away, while "2" stores 2. A negative
// number is therefore always a step and never a value to set. Text that is no number is stored as
// it stands.
void RunManager::Assign(std::string_view key, std::string_view text, VariableScope scope) {
  const std::optional<int> number = TryParseInt(text);
  if (!number) {
    SetVariable(key, text, scope);
  } else if (Contains(text, "+") || Contains(text, "-")) {
    AddToVariable(key, *number, scope);
  } else {
    SetIntVariable(key, *number, scope);
  }
}

// These go into the current save's profile, not among the run's variables, and are stored as text
// without the sign rule of Assign.
void RunManager::ApplyJsonStrings(const Json& actions) {
  for (const auto& [key, value] : SectionOf(actions, kProfileStringsKey)) SetSavedString(key, TextOf(value));
}

void RunManager::SetSavedString(std::string_view key, std::string_view value) {
  CurrentSave()->profile->Set(key, std::string(value));
  savedStringChanged.Raise(std::string(key), std::string(value));
}

void RunManager::RecordPlaceProgress(Ref<UnlockGroup> row) { RecordProgressAt(CurrentPlace(), row, CurrentSave()); }

// Undoes both sides: the record in the save, and the unlock manager's rule for this row and place.
void RunManager::RemovePlaceProgress(Ref<UnlockGroup> row) {
  CurrentSave()->progress->Remove(CurrentPlace(), row);
  UnlockManager::Instance()->RemoveRuleFor(row, CurrentPlace());
}

// Without a row or a current node the answer is no, and neither the place nor the save is
// consulted.
bool RunManager::HasPlaceProgress(Ref<UnlockGroup> row) const {
  return row && currentNode && CurrentSave()->progress->Contains(CurrentPlace(), row);
}

void RunManager::RecordProgressAt(Ref<PlaceDefinition> place, Ref<UnlockGroup> row, Ref<SaveData> save) {
  save->progress->Add(place, row);
}

}  // namespace pebblor
