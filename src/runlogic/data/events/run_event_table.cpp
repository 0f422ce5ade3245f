/*
 * Loads the events that places offer, and settles what a chosen event will give. Pools link to
 * events and events to outcomes, so the tables load in the reverse order, after the encounters and
 * places they also refer to. A pool picks one available event; PrepareOutcomes then draws its
 * dice, gear and relic and stores them in the event. Events are shared rows, so these results last
 * until the next preparation writes over them.
 */
#include "runlogic/data/events/run_event_table.h"

#include <algorithm>

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/actions/effects/effect_engine.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/rules/row_actions.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/gear.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/text_cast.h"

namespace pebblor {

namespace {

Ref<RunEventOutcome> ReadOutcome(const Record& record) {
  const auto outcome = New<RunEventOutcome>();
  if (record.Has(column::kEffect)) {
    outcome->code = record.Parsed(record.FirstId(column::kEffect), EffectEngine::ParseEffectName);
  }
  outcome->params = record.OptionalText(column::kParams);
  // The two ids are taken out of the parameter text once, here, so that preparing an event need
  // not parse them again.
  outcome->gearKey = GameUtils::GetTaggedValue<std::string>(outcome->params, EffectParam::kGearId);
  outcome->itemKey = GameUtils::GetTaggedValue<std::string>(outcome->params, EffectParam::kId);
  const auto priceFactor = GameUtils::GetTaggedValue<float>(outcome->params, EffectParam::kPriceFactor);
  // A factor of 0 counts as not given and leaves the default of 1, so a row cannot make gear free
  // this way.
  if (priceFactor != 0) outcome->priceFactor = priceFactor;
  return outcome;
}

Ref<RunEvent> ReadEvent(const Record& record) {
  const auto event = New<RunEvent>();
  event->id = record.Id();
  event->title = record.LocalTitle(Segments::FirstOrEmpty);
  event->startsEncounter = record.Checked(column::kStartsEncounter);
  event->encounter = record.Link(column::kEncounter, EncounterTable::definitions);
  event->description = GameUtils::ReplaceTextTokens(record.LocalText(column::kDescription));
  event->detail = GameUtils::ReplaceTextTokens(record.LocalText(column::kDetail));
  event->resultText = record.LocalText(column::kResult);
  // The condition stays null when the cell is empty, and HasCondition relies on that to tell an
  // event without one.
  if (record.Has(column::kCondition)) event->condition = record.EmbeddedObject(column::kCondition);
  event->actions = record.EmbeddedValue(column::kActions);
  event->outcomes = record.Links(column::kOutcomes, RunEventTable::outcomes);
  event->minLevel = record.OptionalInt(column::kMinLevel);
  event->maxLevel = record.OptionalInt(column::kMaxLevel);
  event->preferred = record.Checked(column::kPreferred);
  return event;
}

Ref<RunEventPool> ReadPool(const Record& record) {
  const auto pool = New<RunEventPool>();
  pool->id = record.Id();
  pool->title = record.LocalTitle(Segments::FirstOrEmpty);
  pool->events = record.Links(column::kEvents, RunEventTable::events);
  pool->place = record.Link(column::kPlace, PlaceTable::places);
  pool->viewPosition = {record.OptionalFloat(column::kX), record.OptionalFloat(column::kY)};
  pool->viewSize = {record.OptionalFloat(column::kWidth), record.OptionalFloat(column::kHeight)};
  pool->number = record.OptionalInt(column::kNumber);
  return pool;
}

}  // namespace

RowMap<RunEventOutcome> RunEventTable::outcomes;
RowMap<RunEvent> RunEventTable::events;
RowMap<RunEventPool> RunEventTable::pools;

// A random draw of no stated amount gives one, as the effect that carries it out does.
int RunEventOutcome::PotionsGiven() const {
  if (code == EffectCode::AddConsumable) return 1;
  if (code != EffectCode::AddRandomConsumables) return 0;
  return std::max(GameUtils::GetTaggedValue<int>(params, EffectParam::kAmount), 1);
}

// The cast drops the fraction: a price of 15 at a factor of 0.5 is 7.5 and gives 7.
int RunEventOutcome::PriceOf(Ref<GearDefinition> gear) const {
  if (!gear) return 0;
  return static_cast<int>(static_cast<float>(gear->price) * priceFactor);
}

// Positions count from 1 and the list from 0, so position 2 reads index 1. A position of 0 becomes
// -1, which HasIndex turns away, as it does a position beyond the cast.
Ref<Gear> RunEventOutcome::FindCastGear(std::string_view positionKey) const {
  const int index = GameUtils::GetTaggedValue<int>(params, positionKey) - 1;
  return TextCast::GearOrder().HasIndex(index) ? TextCast::GearOrder()[index] : nullptr;
}

Ref<DieDefinition> RunEventOutcome::PickDieOfClass() const {
  const DieClass dieClass =
      DieCatalogue::ParseDieClass(GameUtils::GetTaggedValue<std::string>(params, EffectParam::kDieClass));
  // A class name that parses to None stops here, before the inventory is asked for a die.
  return dieClass == DieClass::None ? nullptr : DiceInventory::Instance()->PickRandomDefinitionOfClass(dieClass);
}

// Both bounds are inclusive: 2 and 4 admit levels 2, 3 and 4. Only a pair of zeros lifts the
// limit; a single 0 is still a bound, so a minimum of 3 with a maximum of 0 admits no level at
// all. The run is asked for its level only when there are bounds to check.
bool RunEvent::IsAvailable() const {
  if (HasCondition() && !GameUtils::EvaluateCondition(condition)) return false;
  if (minLevel == 0 && maxLevel == 0) return true;
  const int level = RunManager::Instance()->level;
  return minLevel <= level && level <= maxLevel;
}

bool RunEvent::HasOutcome(EffectCode code) const { return GetOutcome(code) != nullptr; }

// Adds up all the outcomes before comparing. A fixed potion and a random draw of 2 need 3 slots,
// so 2 free slots close the choice and 3 leave it open.
bool RunEvent::LacksPocketRoom() const {
  int potions = 0;
  for (const Ref<RunEventOutcome>& outcome : outcomes) potions += outcome->PotionsGiven();
  return potions > ConsumableInventory::Instance()->FreeSlots();
}

// Gives the first outcome with this code. PrepareOutcomes goes through here, so a second outcome
// with the same code gets no offer of its own.
Ref<RunEventOutcome> RunEvent::GetOutcome(EffectCode code) const {
  return outcomes.Find([&](const auto& outcome) { return outcome->code == code; });
}

// Actions that are no object name none of the keys that would act on the run.
void RunEvent::RunActions() const {
  if (actions.IsObject()) ApplyRunActions(actions);
}

// Draws anew at each call, so it must not run again between showing an offer and carrying it out.
void RunEvent::PrepareOutcomes() {
  PrepareGear();
  // There is a single slot for a die. If an event has both kinds of die offer, the reward die
  // drawn below replaces this one.
  if (HasOutcome(EffectCode::OfferStoryDie)) offeredDie = DiceInventory::Instance()->PickPoolDefinition();
  if (const auto outcome = GetOutcome(EffectCode::OfferRewardDie)) {
    const auto die = outcome->PickDieOfClass();
    if (!die) return;
    offeredDie = die;
  }
  if (const auto outcome = GetOutcome(EffectCode::AddRelicOffer)) offeredRelic = RelicTable::Get(outcome->itemKey);
}

void RunEvent::PrepareGear() {
  // The event may have been prepared before, and without clearing, the gear of earlier visits
  // would pile up in front of the new.
  offeredGear.Clear();
  targetGear.Clear();
  if (const auto outcome = GetOutcome(EffectCode::BuyEventGear)) {
    offeredGear.Add(GearInventory::Instance()->PickRandomRow(0, false));
    // The draw may have found no gear. The list then holds a null entry, and PriceOf makes the
    // price 0.
    price = outcome->PriceOf(offeredGear.Last());
  }
  // The gear joins the list in the order of these codes, behind any gear for sale, and not in the
  // order of the event's outcomes.
  for (const EffectCode code : {EffectCode::AddGear, EffectCode::GiveGearToPartyDice, EffectCode::GiveGearToCastDie}) {
    if (const auto outcome = GetOutcome(code)) offeredGear.Add(GearTable::Get(outcome->gearKey));
  }
  if (const auto outcome = GetOutcome(EffectCode::ReleaseCastGear)) {
    if (const auto gear = outcome->FindCastGear(TextCast::kGearMarker)) targetGear.Add(gear);
  }
}

Ref<RunEvent> RunEventPool::PickEvent() const {
  const auto available = events.Where([](const auto& event) { return event->IsAvailable(); });
  const auto preferred = available.Find([](const auto& event) { return event->preferred; });
  // When nothing is available `preferred` is null too and is returned as it is, which keeps First
  // away from an empty list. With A, B and C available and B and C preferred the pick is B; with
  // only A available it is A.
  return preferred || available.IsEmpty() ? preferred : available.First();
}

void RunEventTable::LoadOutcomes() { TableFile("outcomes").Fill(outcomes, ReadOutcome); }

void RunEventTable::LoadEvents() { TableFile::Localized("run_events").Fill(events, ReadEvent); }

void RunEventTable::LoadPools() { TableFile::Localized("run_event_pools").Fill(pools, ReadPool); }

// Compares places by id, and leaves out pools that have no place. The argument must not be null.
List<Ref<RunEventPool>> RunEventTable::ListPoolsForPlace(Ref<PlaceDefinition> place) {
  return pools.Rows().Where([&](const auto& pool) { return pool->place && pool->place->id == place->id; });
}

}  // namespace pebblor
