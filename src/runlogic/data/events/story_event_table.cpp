/*
 * Reads the choices, result texts and scenes of the story from their table files, and carries out
 * what a choice offers and does. LoadEvents and LoadTexts must run before LoadPools, and the
 * linked encounters, outcomes and unlock groups must be filled earlier still, because a link to a
 * row that does not exist yet is dropped rather than refused. Prepare writes a choice's offers,
 * price and roll into the row itself. IsAvailable then reads the price, and RunActions hands the
 * same row to the effects.
 */
#include "runlogic/data/events/story_event_table.h"

#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/actions/effects/effect_engine.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/events/run_event_table.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/rules/row_actions.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/item_records.h"

namespace pebblor {

namespace {

Ref<ItemRecords> SavedItems() { return GameManager::Instance()->currentSave->itemRecords; }

// Links leaves out ids without a row, so the loop logs them first. Of three ids with the second
// unknown, the list holds the first and the third.
List<Ref<RunEventOutcome>> ReadOutcomes(const Record& record) {
  for (const std::string& id : record.Ids(column::kOutcomes)) {
    if (!RunEventTable::outcomes.Contains(id)) Log::Info("A story event names the unknown outcome {}", id);
  }
  return record.Links(column::kOutcomes, RunEventTable::outcomes);
}

Ref<StoryEvent> ReadEvent(const Record& record) {
  const auto event = New<StoryEvent>();
  event->id = record.Id();
  event->title = GameUtils::ReplaceTextTokens(record.LocalTitle(Segments::FirstOrEmpty));
  event->leadsToEncounter = record.Checked(column::kStartsEncounter);
  event->encounter = record.Link(column::kEncounter, EncounterTable::definitions);
  event->note = record.OptionalText(column::kNote);
  event->description = GameUtils::ReplaceTextTokens(record.LocalText(column::kDescription));
  event->conditionText = GameUtils::ReplaceTextTokens(record.LocalText(column::kConditionText));
  event->value = record.OptionalInt(column::kValue);
  event->condition = record.EmbeddedObject(column::kCondition);
  event->extraText = record.OptionalLocalText(column::kExtraText);
  event->outcomes = ReadOutcomes(record);
  event->repeatable = record.Checked(column::kRepeatable);
  event->resultKey = record.Text(column::kResult);
  // EmbeddedValue throws when the column is absent, so this check lets a record leave it out. The
  // columns of the condition and the requirement may be empty but must be there.
  if (record.Has(column::kActions)) event->actions = record.EmbeddedValue(column::kActions);
  event->choiceSpeech = record.OptionalLocalText(column::kSpeech);
  event->requirement = record.EmbeddedObject(column::kRequirement);
  event->locked = record.Checked(column::kLocked);
  event->narrow = record.Checked(column::kNarrow);
  return event;
}

Ref<StoryEventText> ReadText(const Record& record) {
  const auto text = New<StoryEventText>();
  text->id = record.Id();
  text->key = record.Text(column::kKey);
  // The result texts are written with the same tags as the choices, and a player read "worth 4 [coin]" where they
  // were left as they stood.
  text->text = GameUtils::ReplaceTextTokens(record.LocalText(column::kText));
  return text;
}

Ref<StoryEventPool> ReadPool(const Record& record) {
  // The tick is read before anything else, so a record that is left out may lack the other columns
  // without an error.
  if (!record.Checked(column::kInclude)) return nullptr;
  const auto pool = New<StoryEventPool>();
  pool->id = record.Id();
  pool->title = record.Title(Segments::FirstOrEmpty);
  pool->events = record.Links(column::kEvents, StoryEventTable::events);
  pool->texts = record.Links(column::kTexts, StoryEventTable::texts);
  pool->text = GameUtils::ReplaceTextTokens(record.LocalText(column::kText));
  pool->unlockGroups = record.Links(column::kGroups, UnlockTable::groups);
  pool->minLevel = record.Int(column::kMinLevel, 0);
  pool->maxLevel = record.Int(column::kMaxLevel, 0);
  // A scene without an upper level gets the range 0 to 0. With a lower level of 3 and no upper
  // one, LevelSpan would otherwise be 0 - 3 + 1 = -2; here it is 1.
  if (pool->maxLevel == 0) pool->minLevel = 0;
  pool->pictureKey = record.OptionalText(column::kPicture);
  pool->excluded = record.Checked(column::kExcluded);
  pool->extraFlag = record.Checked(column::kFlag);
  pool->condition = record.EmbeddedObject(column::kCondition);
  return pool;
}

}  // namespace

RowMap<StoryEvent> StoryEventTable::events;
RowMap<StoryEventText> StoryEventTable::texts;
RowMap<StoryEventPool> StoryEventTable::pools;

bool StoryEvent::IsConditionMet() const { return GameUtils::EvaluateCondition(condition); }

// A cost other than 0 decides alone, and the requirement is not looked at: with a cost of 30, 29
// coins are too few and 30 are enough. The cost is written by Prepare, so the answer before that
// rests on the requirement.
bool StoryEvent::IsAvailable() const {
  return cost != 0 ? RunManager::Instance()->coins >= cost : HoldsInRun(requirement);
}

bool StoryEvent::HasEntry(EffectCode code) const { return GetOutcome(code) != nullptr; }

// Null when no outcome has the code. Prepare settles one outcome per code, while RunActions
// executes the whole list.
Ref<RunEventOutcome> StoryEvent::GetOutcome(EffectCode code) const {
  return outcomes.Find([&](const auto& outcome) { return outcome->code == code; });
}

void StoryEvent::Prepare() {
  PrepareItems();
  if (HasEntry(EffectCode::OfferStoryDie)) offeredDie = DiceInventory::Instance()->PickPoolDefinition();
  if (const auto outcome = GetOutcome(EffectCode::OfferRewardDie)) {
    const auto die = outcome->PickDieOfClass();
    if (!die) return;
    offeredDie = die;
  }
  if (const auto outcome = GetOutcome(EffectCode::AddMetaPoints)) {
    rolledValue = RollMetaPoints(GameUtils::GetTaggedValue<int>(outcome->params, EffectParam::kMin),
                                 GameUtils::GetTaggedValue<int>(outcome->params, EffectParam::kMax));
  }
}

// Three of the branches write offeredGear, and they do not exclude each other: when a choice has
// more than one of these outcomes, the later branch here wins, whatever the order of the list.
void StoryEvent::PrepareItems() {
  if (const auto outcome = GetOutcome(EffectCode::BuyEventGear)) {
    offeredGear = GearInventory::Instance()->PickRandomRow(0, false);
    cost = outcome->PriceOf(offeredGear);
    // The gear counts as seen from the moment it is offered, whether or not the choice is taken.
    if (offeredGear) SavedItems()->MarkGearSeen(offeredGear);
  }
  if (const auto outcome = GetOutcome(EffectCode::AddGear)) {
    offeredGear = GearTable::Get(outcome->gearKey);
    if (offeredGear) SavedItems()->MarkGearSeen(offeredGear);
  }
  if (const auto outcome = GetOutcome(EffectCode::AddRelicOffer)) {
    offeredRelic = RelicTable::Get(outcome->itemKey);
    if (offeredRelic) SavedItems()->MarkRelicSeen(offeredRelic);
  }
  if (const auto outcome = GetOutcome(EffectCode::ReleaseCastGear)) {
    // Assigned only when a gear is found, so a failed search leaves targetGear as it was.
    if (const auto gear = outcome->FindCastGear(EffectParam::kAmount)) targetGear = gear;
  }
  if (const auto outcome = GetOutcome(EffectCode::GiveGearToPartyDice)) offeredGear = GearTable::Get(outcome->gearKey);
}

void StoryEvent::RunActions() {
  RunActionsOnly();
  // The row goes along with the parameters, so that an effect can reach the offers that Prepare
  // stored in it.
  for (const auto& outcome : outcomes) EffectEngine::Execute(outcome->code, outcome->params, {.storyEvent = this});
}

void StoryEvent::RunActionsOnly() const {
  if (HasContent(actions)) Log::Debug("Running the actions of the story event {}", id);
  ApplyRunActions(actions);
}

Ref<StoryEventText> StoryEventPool::FindEntry(std::string_view key) const {
  return texts.Find([&](const auto& entry) { return entry->key == key; });
}

// Groups are compared by key rather than by row, so two rows with one key match. A group must be
// given unless the scene is tied to none, since its key is read.
bool StoryEventPool::MatchesAny(Ref<UnlockGroup> group) const {
  return unlockGroups.IsEmpty() || unlockGroups.Any([&](const auto& own) { return own->key == group->key; });
}

bool StoryEventPool::IsConditionMet() const { return GameUtils::EvaluateCondition(condition); }

void StoryEventTable::LoadEvents() { TableFile::Localized("story_events").Fill(events, ReadEvent); }

void StoryEventTable::LoadTexts() { TableFile::Localized("story_texts").Fill(texts, ReadText); }

void StoryEventTable::LoadPools() { TableFile::Localized("story_pools").Fill(pools, ReadPool); }

}  // namespace pebblor
