#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

class DieDefinition;
class EncounterDefinition;
class Gear;
class GearDefinition;
class PlaceDefinition;
class RelicDefinition;

/// One effect of a run event or a story event.
class RunEventOutcome : public Object {
 public:
  /// A gear's stored price times the price factor, rounded down; nothing when no gear was left to offer.
  int PriceOf(Ref<GearDefinition> gear) const;
  /// The gear of the text cast whose position, from 1, is under this key of the parameters; or null.
  Ref<Gear> FindCastGear(std::string_view positionKey) const;
  /// A random die of the class that the parameters name, new to the party; or null.
  Ref<DieDefinition> PickDieOfClass() const;
  /// How many potions this outcome puts in the pocket.
  int PotionsGiven() const;

  EffectCode code = EffectCode::None;
  std::string params;
  std::string gearKey;
  std::string itemKey;
  float priceFactor = 1;
};

/// One choice at a place that holds events.
class RunEvent : public Object {
 public:
  bool IsAvailable() const;
  bool HasCondition() const { return !condition.IsNull(); }
  bool HasOutcome(EffectCode code) const;
  /// A choice that puts potions in the pocket is closed while the pocket has no slot for each of them: those without
  /// one would be lost, and part of any price paid for nothing.
  bool LacksPocketRoom() const;
  Ref<RunEventOutcome> GetOutcome(EffectCode code) const;
  void RunActions() const;
  /// Settles what the outcomes offer, so that the player gets exactly what is shown.
  void PrepareOutcomes();

  std::string id;
  std::string title;
  bool startsEncounter = false;
  std::string description;
  std::string detail;
  std::string resultText;  ///< Spoken once the event is picked.
  Json condition;
  Json actions;
  List<Ref<RunEventOutcome>> outcomes;
  Ref<EncounterDefinition> encounter;
  int minLevel = 0;  ///< With both bounds 0 the level does not matter.
  int maxLevel = 0;
  bool preferred = false;

  // Written by PrepareOutcomes.
  List<Ref<GearDefinition>> offeredGear;
  Ref<RelicDefinition> offeredRelic;
  List<Ref<Gear>> targetGear;
  Ref<DieDefinition> offeredDie;
  int price = 0;

 private:
  void PrepareGear();
};

/// One view of a place's event screen: a list of events, of which it offers one.
class RunEventPool : public Object {
 public:
  /// The first available event, preferred ones first; or null.
  Ref<RunEvent> PickEvent() const;

  std::string id;
  std::string title;
  Vec2 viewPosition;
  Vec2 viewSize;
  int number = 0;
  Ref<PlaceDefinition> place;
  List<Ref<RunEvent>> events;
};

/// The events that places offer.
class RunEventTable {
 public:
  static void LoadOutcomes();
  static void LoadEvents();
  static void LoadPools();
  static List<Ref<RunEventPool>> ListPoolsForPlace(Ref<PlaceDefinition> place);

  static RowMap<RunEventOutcome> outcomes;
  static RowMap<RunEvent> events;
  static RowMap<RunEventPool> pools;
};

}  // namespace pebblor
