#pragma once

#include <type_traits>

#include "engine/core/callback.h"
#include "engine/core/list.h"

namespace pebblor {

template <class Signature>
class Event;

/// A list of callbacks that are called in the order they were added. Handlers that are added or removed while it is
/// being raised take effect from the next time. A handler that throws ends the raise, and the raiser's call with it.
template <class Result, class... Args>
class Event<Result(Args...)> {
 public:
  using Handler = Callback<Result(Args...)>;

  /// The same handler may be added twice. What it returns is the token by which a lambda can be removed.
  Handler Add(Handler handler) {
    handlers.RemoveIf([](const Handler& other) { return !other; });
    if (handler) handlers.Add(handler);
    return handler;
  }

  /// Takes out the newest handler with this owner and method, or the one of this token.
  void Remove(const Handler& handler) {
    for (int i = handlers.Count() - 1; i >= 0; --i) {
      if (handlers[i] == handler) return void(handlers.RemoveAt(i));
    }
  }

  void Clear() { handlers.Clear(); }

  bool HasHandlers() const {
    return handlers.Any([](const Handler& handler) { return static_cast<bool>(handler); });
  }

  /// Gives the last handler's result, or a default value when there is no handler.
  Result Raise(Args... args) const {
    const List<Handler> snapshot = handlers;
    if constexpr (std::is_void_v<Result>) {
      for (const Handler& handler : snapshot) handler(args...);
    } else {
      Result result{};
      for (const Handler& handler : snapshot) {
        if (handler) result = handler(args...);
      }
      return result;
    }
  }

 private:
  List<Handler> handlers;
};

}  // namespace pebblor
