/*
 * Routes the actions, conditions and random draws of data rows to the current RunManager. Each
 * section of the actions is optional and is applied only if its key is present.
 */
#include "runlogic/data/rules/row_actions.h"

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "runlogic/data/rules/condition_evaluator.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_random.h"

namespace pebblor {

bool HasContent(const Json& value) { return !value.IsNull() && value != Json(""); }

void ApplyRunActions(const Json& actions) {
  if (!HasContent(actions)) return;
  if (!actions.IsObject()) throw Error(fmt::format("The actions {} are not an object", actions.Dump()));
  if (actions.Has(kRunVariablesKey)) RunManager::Instance()->ApplyVariableAssignments(actions);
  if (actions.Has(kProfileStringsKey)) RunManager::Instance()->ApplyJsonStrings(actions);
}

void ApplyRunAndEncounterActions(const Json& actions) {
  ApplyRunActions(actions);
  // The object test is needed again because ApplyRunActions returns quietly for null and for the
  // empty text.
  if (actions.IsObject() && actions.Has(kEncounterVariablesKey)) {
    RunManager::Instance()->ApplyVariableAssignmentsB(actions);
  }
}

bool HoldsInRun(const Json& condition) {
  const ConditionEvaluator holds([](const std::string& name) { return RunManager::Instance()->GetVariable(name); });
  // Null is tested first, since the evaluator throws for anything that is not an object.
  return condition.IsNull() || holds(condition);
}

int RollMetaPoints(int lowest, int highest) {
  // The cast drops the fraction: from 2 to 5, a draw of 0.5 gives 2 + 1 = 3.
  return lowest + static_cast<int>(RunManager::Instance()->random->Value(RunStream::Choices) * (highest - lowest));
}

}  // namespace pebblor
