/*
 * Words the log lines of the turn change and the queued routine.
 */
#include "runlogic/actions/flow_actions.h"

namespace pebblor {

std::string TurnAction::Describe() const { return "Next turn"; }

std::string CoroutineAction::Describe() const { return parameters.empty() ? "Routine" : "Routine " + parameters; }

}  // namespace pebblor
