#pragma once

#include <string>

#include "engine/core/ref.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"

namespace pebblor {

class GameAction;

/// The priority of statuses, relics and dice that are not on the board.
inline constexpr int kEarlyPriority = 99;
/// The priority of the board and of everything that stands on it but dice.
inline constexpr int kLatePriority = 999;

/// Something that answers actions. For each action the queue goes through its reactors three times: before, for and
/// after the action. It asks each reactor once per phase, and awaits the coroutine of one that accepts before it asks
/// the next. By default a reactor accepts nothing and its coroutines end at once.
class IActionReactor {
 public:
  virtual ~IActionReactor() = default;

  /// Lower values are asked first; statuses come before all others. Read anew before every action.
  virtual int Priority() = 0;

  virtual bool AcceptsPre(Ref<GameAction> action);
  virtual FloatCoroutine PreReact(Ref<GameAction> action);
  virtual bool Accepts(Ref<GameAction> action);
  virtual FloatCoroutine React(Ref<GameAction> action);
  virtual bool AcceptsPost(Ref<GameAction> action);
  virtual FloatCoroutine PostReact(Ref<GameAction> action);

  /// A status that this reactor gave has fired on `action`. Called by the status, never by the queue.
  virtual void StatusTriggered(Ref<GameAction> action, const std::string& kindName);
};

}  // namespace pebblor
