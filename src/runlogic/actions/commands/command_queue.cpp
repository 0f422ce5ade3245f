/*
 * Keeps the record of a run in static state: one current command, the list of filed ones, the
 * offers of the step and an entry for each die. `CreateCommand` opens a step, the report and log
 * methods hand what happens to the current command, and `Advance` files it and sends the run on to
 * the hub or back to the dialogue. The offers are emptied at the start of a step and stay readable
 * after `Advance`. The die entries live apart from the commands, though the log methods for dice
 * and gear also update them.
 */
#include "runlogic/actions/commands/command_queue.h"

#include "engine/core/reset.h"
#include "engine/core/text.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/events/run_event_table.h"
#include "runlogic/data/events/story_event_table.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/rules/gear.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/archive.h"

namespace pebblor {

// `history` holds the same object as `current` once a step is filed, so whatever is reported
// before the next command still lands in the filed one.
Ref<Command> CommandQueue::current;
List<Ref<Command>> CommandQueue::history;
List<Ref<DieEntry>> CommandQueue::dieEntries;
Ref<Die> CommandQueue::offeredDie;
List<Ref<Gear>> CommandQueue::offeredGear;
RelicOfferGroup CommandQueue::relicOffers;
bool CommandQueue::dialogueBypass = false;

namespace {

constexpr int kRelicDrawSize = 3;

// `Reset` leaves `dialogueBypass` alone, so the hook has to clear it as well.
const OnReset resetQueue([] {
  CommandQueue::Reset();
  CommandQueue::dialogueBypass = false;
});

template <class Row>
List<std::string> IdsOf(const List<Ref<Row>>& rows) {
  return rows.Map([](const Ref<Row>& row) { return row->id; });
}

/// False when the mode asks for no draw.
bool DrawRelicChoice(RelicOfferGroup& offers) {
  switch (offers.mode) {
    case RelicOfferMode::AnyTier:
    case RelicOfferMode::HigherTier:
      // Both modes share one weighted draw; the flag is true for `HigherTier` alone.
      offers.drawn =
          RelicInventory::Instance()->DrawWeightedOffers(kRelicDrawSize, offers.mode == RelicOfferMode::HigherTier);
      // The mode decides the answer, not the number of relics drawn: even an empty draw counts and
      // rules out the bonus relic.
      return true;
    case RelicOfferMode::FirstTier: offers.drawn = RelicInventory::Instance()->DrawOffers(kRelicDrawSize); return true;
    default: return false;
  }
}

// The chance is rolled before a row is picked, and a pick that yields no row adds nothing. The
// relic goes to `relics`, where it is offered on its own, not among the `drawn`.
void RollBonusRelic(RelicOfferGroup& offers) {
  const Ref<RelicInventory> inventory = RelicInventory::Instance();
  if (!inventory->RollRelicChance()) return;
  if (const Ref<RelicDefinition> row = inventory->PickRandomRow()) offers.relics.Add(row);
}

}  // namespace

// Takes the gear's key as it is at this moment; later changes reach the entry through
// `LogItemEvent`.
DieEntry::DieEntry(Ref<Die> die) : dieId(die->Key()), gearId(die->gear ? die->gear->definition->key : ""), die(die) {}

// The `die` reference is not written, so an entry read back is known by its `dieId` alone.
void DieEntry::Serialize(Archive& archive) {
  archive.Field("DieId", dieId)
      .Field("GearId", gearId)
      .Field("SealCount", sealCount)
      .Field("UnsealCount", unsealCount)
      .Field("Marker", marker)
      .Field("ExtraCount", extraCount)
      .Field("ExtraFlag", extraFlag);
}

void CommandQueue::Reset() {
  dieEntries.Clear();
  history.Clear();
  ResetOfferGroup();
  current = nullptr;
}

void CommandQueue::CreateCommand(CommandType type, int value, const std::string& target) {
  // The offers go first, so they are emptied even when no command can be made and the previous one
  // stays current.
  ResetOfferGroup();
  if (const Ref<Command> command = Command::Create(type, value, target)) current = command;
}

void CommandQueue::Advance() {
  if (current) {
    history.Add(current);
    // The draw depends on the mode set during the step and takes place whether or not the command
    // has a result.
    const bool drew = DrawRelicChoice(relicOffers);
    if (current->HasResult()) {
      // The bonus is rolled only for a step with nothing else to give. With mode `None` and no
      // relics the roll takes place; with `FirstTier`, or with one relic already in the list, it
      // does not.
      if (relicOffers.relics.IsEmpty() && !drew) RollBonusRelic(relicOffers);
      // Returns before the hub is requested, so the run goes to one place only. A visit without a
      // result goes on to the hub.
      if (current->type == CommandType::CharacterVisit && !dialogueBypass) return ContinueAfterDialogue();
    }
  }
  RunManager::Instance()->RequestHub();
}

// Unlike `Advance`, this prepares no relics and requests no next scene. The summary is refreshed
// before filing because `TotalTurnsTaken` reads the turns from the filed outcomes.
void CommandQueue::FinishLostRun() {
  if (!current) return;
  current->RefreshSummary();
  current->OnRunLost();
  history.Add(current);
}

void CommandQueue::ClearCurrent() {
  ResetOfferGroup();
  current = nullptr;
  dialogueBypass = false;
}

void CommandQueue::ResetOfferGroup() {
  offeredDie = nullptr;
  offeredGear.Clear();
  // This also puts the mode back to `None`, so a draw has to be asked for anew in each step.
  relicOffers = {};
}

void CommandQueue::RestoreHistory(List<Ref<Command>> commands) { history = std::move(commands); }

void CommandQueue::ContinueAfterDialogue() { RunManager::Instance()->RequestCharacterDialogueEmpty(); }

Ref<CommandOutcome> CommandQueue::CurrentOutcome() { return current ? current->outcome : nullptr; }

// The step in progress does not count until it is filed: with filed commands of 4 and 6 turns and
// a current one of 3, the total is 10, and 13 after `Advance`.
int CommandQueue::TotalTurnsTaken() {
  int total = 0;
  for (const Ref<Command> command : history) total += command->outcome->turnsTaken;
  return total;
}

void CommandQueue::OfferDie(Ref<Die> die) {
  offeredDie = die;
  RefreshCurrent();
}

void CommandQueue::ForwardEvent(Ref<EncounterDefinition> definition) {
  if (current) current->OnEncounterStarted(definition);
}

void CommandQueue::RecordChallenges(int turn, int round, const List<Ref<ChallengeDefinition>>& challenges) {
  if (current) current->AddChallengeEntry(challenges, turn, round);
}

void CommandQueue::RecordTurnReached(int turn, int round) { RecordChallenges(turn, round, {}); }

// Without a command even the offers are left untouched. With one they are dropped first, since
// this ending pays no rewards.
void CommandQueue::CloseEncounter(int turn, int round) {
  if (!current) return;
  ResetOfferGroup();
  current->RefreshSummary();
  RecordTurnReached(turn, round);
  current->OnEncounterClosed();
}

void CommandQueue::RefreshCurrent() {
  if (current) current->RefreshSummary();
}

void CommandQueue::NotifyEncounterSetup(const std::string& name, const std::string& valueText) {
  if (current) current->OnEncounterSetup(name, TryParseInt(valueText).value_or(0));
}

// Like the other offer reports, this passes ids instead of objects, so the command receives plain
// text.
void CommandQueue::ReportDiceOffered(const List<Ref<Die>>& dice) {
  if (current) current->SetDiceOffered(dice.Map([](const Ref<Die>& die) { return die->Key(); }));
}

void CommandQueue::ReportGearOffered(const List<Ref<GearDefinition>>& rows) {
  if (current) current->SetGearOffered(IdsOf(rows));
}

void CommandQueue::ReportConsumablesOffered(const List<Ref<ConsumableDefinition>>& rows) {
  if (current) current->SetConsumablesOffered(IdsOf(rows));
}

void CommandQueue::ReportStoryEventChoices(Ref<StoryEventPool> pool, const List<Ref<StoryEvent>>& choices) {
  if (current) current->SetStoryEventChoices(pool->id, IdsOf(choices));
}

void CommandQueue::ReportStoryEventChosen(Ref<StoryEvent> choice) {
  if (current) current->OnStoryEventChosen(choice->id);
}

void CommandQueue::ReportRunEventChoices(Ref<RunEventPool> pool, const List<Ref<RunEvent>>& choices) {
  if (current) current->SetRunEventChoices(pool->id, IdsOf(choices));
}

void CommandQueue::ReportRunEventChosen(Ref<RunEvent> choice) {
  if (current) current->OnRunEventChosen(choice->id);
}

void CommandQueue::ReportDealsOffered(Ref<CharacterOffer> source, const List<Ref<CharacterDeal>>& deals) {
  // A source without a profile is reported with an empty key.
  if (current) current->SetDealsOffered(source->id, source->profile ? source->profile->key : "", IdsOf(deals));
}

void CommandQueue::ReportDealChosen(Ref<CharacterDeal> deal) {
  if (current) current->OnDealChosen(deal->id);
}

void CommandQueue::LogCoins(int amount) {
  if (current) current->AddGainTotal(amount);
}

void CommandQueue::LogCoinsGained(int amount) {
  if (current) current->AddCoinsGained(amount);
}

void CommandQueue::LogCoinsSpent(int amount) {
  if (current) current->AddCoinsSpent(amount);
}

void CommandQueue::LogTurnCoinsSpent(int amount) {
  if (current) current->AddTurnCoinsSpent(amount);
}

void CommandQueue::LogMetaPointsGained(int amount) {
  if (current) current->AddMetaPointsGained(amount);
}

void CommandQueue::LogMetaPointsLost(int amount) {
  if (current) current->AddMetaPointsLost(amount);
}

void CommandQueue::LogUpgradePointsGained(int amount) {
  if (current) current->AddUpgradePointsGained(amount);
}

void CommandQueue::LogUpgradePointsSpent(int amount) {
  if (current) current->AddUpgradePointsSpent(amount);
}

void CommandQueue::LogConsumableGained(Ref<ConsumableDefinition> item) {
  if (current) current->LogConsumableGained(item->id);
}

void CommandQueue::LogConsumableUsed(Ref<ConsumableDefinition> item) {
  if (current) current->LogConsumableUsed(item->id);
}

void CommandQueue::LogProgressEvent(const std::string& rowId, OutcomeEventCode code) {
  if (current) current->LogProgressEvent(rowId, code);
}

void CommandQueue::LogRelicEvent(const std::string& relicId, OutcomeEventCode code) {
  if (current && RelicTable::relics.Contains(relicId)) current->LogRelicEvent(relicId, code);
}

void CommandQueue::LogDieEvent(Ref<DieDefinition> definition, OutcomeEventCode code) {
  if (!current) return;
  current->LogDieEvent(definition->name, code);
  if (code != OutcomeEventCode::Upgraded && code != OutcomeEventCode::Evolved) return;
  // The marker goes from 0 to 1 and then to 2, where it stays. A `Transformed` die has already
  // returned above and keeps its marker.
  if (const Ref<DieEntry> entry = FindDieEntry(definition->name)) entry->marker = entry->marker <= 0 ? 1 : 2;
}

void CommandQueue::LogItemEvent(const std::string& itemId, const std::string& dieId, OutcomeEventCode code) {
  if (!current) return;
  current->LogItemEvent(itemId, dieId, code);
  const Ref<DieEntry> entry = dieId.empty() ? nullptr : FindDieEntry(dieId);
  if (!entry) return;
  if (code == OutcomeEventCode::Gained) entry->gearId = itemId;
  // The gear is cleared without a look at `itemId`, so a swap has to log the loss before the gain;
  // the other order would leave the entry without gear.
  if (code == OutcomeEventCode::Lost) entry->gearId.clear();
}

void CommandQueue::CountProgressFirst() {
  if (current) ++current->progress.first;
}

void CommandQueue::CountProgressSecond() {
  if (current) ++current->progress.second;
}

void CommandQueue::AddDieEntry(Ref<Die> die) { dieEntries.Add(New<DieEntry>(die)); }

// The entry is found by key, so it need not have been made from this very `Die` object.
void CommandQueue::RemoveDieEntry(Ref<Die> die) { dieEntries.Remove(FindDieEntry(die->Key())); }

Ref<DieEntry> CommandQueue::FindDieEntry(const std::string& dieId) {
  return dieEntries.Find([&](const Ref<DieEntry>& entry) { return entry->dieId == dieId; });
}

// Counts even when no command is current. The result is null when the die has no entry.
Ref<DieEntry> CommandQueue::CountDieSeal(Ref<Die> die) {
  const Ref<DieEntry> entry = FindDieEntry(die->Key());
  if (entry) ++entry->sealCount;
  return entry;
}

Ref<DieEntry> CommandQueue::CountDieEntryUnseal(Ref<Die> die) {
  const Ref<DieEntry> entry = FindDieEntry(die->Key());
  if (entry) ++entry->unsealCount;
  return entry;
}

}  // namespace pebblor
