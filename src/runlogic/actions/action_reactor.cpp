/*
 * Lets a reactor override just the phases it answers, in pairs: the queue awaits a phase's
 * coroutine only if that phase's test returned true, so a coroutine overridden alone never runs.
 */
#include "runlogic/actions/action_reactor.h"

namespace pebblor {

bool IActionReactor::AcceptsPre(Ref<GameAction>) { return false; }

FloatCoroutine IActionReactor::PreReact(Ref<GameAction>) { co_return; }

bool IActionReactor::Accepts(Ref<GameAction>) { return false; }

FloatCoroutine IActionReactor::React(Ref<GameAction>) { co_return; }

bool IActionReactor::AcceptsPost(Ref<GameAction>) { return false; }

FloatCoroutine IActionReactor::PostReact(Ref<GameAction>) { co_return; }

void IActionReactor::StatusTriggered(Ref<GameAction>, const std::string&) {}

}  // namespace pebblor
