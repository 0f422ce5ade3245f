#pragma once

#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/run/run_phase.h"

namespace pebblor {

class Component;
class Die;
class EncounterDefinition;
class GearDefinition;
class ScriptCommand;
enum class CommandType;

/// One encounter as the controller starts it: what to play, the rewards it carried then, and where it came from.
class EncounterRecord : public Object {
 public:
  Ref<EncounterDefinition> definition;  ///< A record without one is never started.
  Ref<Die> pendingDie;
  List<Ref<Die>> offers;
  Ref<GearDefinition> pendingGear;
  int pendingCoins = 0;

  CommandType origin{};        ///< The kind of node that the encounter belongs to.
  Ref<ScriptCommand> command;  ///< The script command that started it, if one is tracked.
  Ref<Component> sceneObject;  ///< The screen that launched it, and to which a win returns.
  Ref<Object> payload;
  RunPhase runPhase = RunPhase::Fight;
  int tier = 0;
  bool turnLimitEnabled = true;
  bool secondFlag = true;  ///< Clear only for an encounter of `StartDefinitionB`.

  bool isChainContinuation = false;
  int chainStep = 0;     ///< Its place in the chain of fights that it belongs to, from 1; 0 outside a chain.
  int chainLength = 0;   ///< The fights in that chain.
  bool resumed = false;  ///< Entered again: the turn number and the encounter variables carry on.
  int savedTurn = 1;     ///< The turn at which it was resumed.
};

}  // namespace pebblor
