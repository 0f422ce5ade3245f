#pragma once

#include "engine/core/list.h"
#include "runlogic/framework/ui_screen.h"

namespace pebblor {

class ConsumableDefinition;
class Die;
class GearDefinition;
class RelicDefinition;

/// What the repair stop shows. The screen draws the three offers, any of which may be missing.
class KitOverviewRequest : public ScreenRequest {
 public:
  /// The dice whose seals were just lifted.
  List<Ref<Die>> dice;
  Ref<GearDefinition> gear;
  Ref<RelicDefinition> relic;
  Ref<ConsumableDefinition> consumable;
};

}  // namespace pebblor
