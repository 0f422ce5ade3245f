#pragma once

#include <string>

#include "engine/core/coroutine.h"
#include "engine/core/list.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/framework/ui_screen.h"

namespace pebblor {

class ConsumableDefinition;
class Die;
class DieDefinition;
class EncounterDefinition;
class GearDefinition;

/// What the die choice screen is to show: a draft, the preview of one, or the shop.
class DieChoiceRequest : public ScreenRequest {
 public:
  /// Whether it names the candidates rather than leaving them to a draw.
  bool HasGivenDice() const { return !dice.IsEmpty() || !definitions.IsEmpty(); }

  /// The kind of step that asks.
  CommandType mode = CommandType::None;
  /// How many candidates there are when nothing else says.
  int count = 0;
  /// The player picks a die now, rather than seeing which ones the next fight is for.
  bool pick = false;

  int stockCount = 0;  ///< The number of gear offers.
  int stockRows = 0;   ///< The number of consumable offers.
  int stockValue = 0;
  int stockColumns = 0;  ///< The price of a consumable.

  /// The id and the tier of the encounter that the step names.
  std::string text;
  int source = 0;

  /// What is on offer. Where a list is empty, the offers are drawn.
  List<Ref<Die>> dice;
  List<Ref<DieDefinition>> definitions;
  List<Ref<GearDefinition>> gear;
  List<Ref<ConsumableDefinition>> consumables;
  Ref<Object> extra;

  /// The fight that is previewed.
  Ref<EncounterDefinition> encounter;
  /// One candidate, on the middle card.
  bool single = false;
  /// Something lives at this place that keeps the special shop.
  bool placeReached = false;
};

}  // namespace pebblor
