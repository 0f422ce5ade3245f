#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/list.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

/// Six spare channels that scene views and a status listen on. The game itself raises none of them.
class AuxEventHub : public Singleton<AuxEventHub> {
 public:
  List<std::string> texts;

  /// The first four are followed by the fight's event animator, and `signal4` by a status that seals dice.
  Event<void(Ref<Object>)> objectSignal1;
  Event<void()> signal1;
  Event<void()> signal2;
  Event<void()> signal3;
  Event<void()> signal4;
  Event<void(Ref<Object>)> objectSignal2;
};

}  // namespace pebblor
