/*
 * Records what the steps of a run offer and how their fights go. Kinds built on `SingleLogCommand`
 * hold the log of at most one fight, and those built on `BattleCommand` a list of logs. In both,
 * `OnEncounterStarted` makes the log that challenge entries and a lost run are then written to,
 * and `RefreshSummary` reads the turns back from it. Each `Serialize` calls its base's first and
 * then adds its own fields.
 */
#include "runlogic/actions/commands/command_kinds.h"

#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/save/archive.h"

namespace pebblor {
namespace {

// Copies the id and level out of the definition, which must not be empty.
EncounterLog LogOf(Ref<EncounterDefinition> definition) {
  return {.definitionId = definition->id, .level = definition->level};
}

ChallengeEntry EntryOf(const List<Ref<ChallengeDefinition>>& challenges, int turn, int round) {
  return {turn, round, challenges.Map([](const Ref<ChallengeDefinition>& challenge) { return challenge->id; })};
}

}  // namespace

void SingleLogCommand::RefreshSummary() {
  // Without a fight the outcome keeps the counts it has; they are not set to 0 as in the base.
  if (!log) return;
  outcome->turnsTaken = log->HighestTurn();
  outcome->turnsTakenAlt = outcome->turnsTaken;
}

void SingleLogCommand::OnRunLost() {
  if (log) log->succeeded = false;
}

// A second fight replaces the log of the first, challenge entries included.
void SingleLogCommand::OnEncounterStarted(Ref<EncounterDefinition> definition) { log = LogOf(definition); }

void SingleLogCommand::AddChallengeEntry(const List<Ref<ChallengeDefinition>>& challenges, int turn, int round) {
  if (log) log->AddEntry(EntryOf(challenges, turn, round));
}

void SingleLogCommand::Serialize(Archive& archive) {
  Command::Serialize(archive);
  archive.Field("Log", log);
}

void DiceOfferCommand::Serialize(Archive& archive) {
  SingleLogCommand::Serialize(archive);
  archive.Field("DiceOffered", diceOffered);
}

// Replaces the earlier offer as a whole but leaves `chosen` as it was.
void ChoiceCommand::SetChoices(const std::string& id, const Ids& choiceIds) {
  eventId = id;
  choices = choiceIds;
}

void ChoiceCommand::Serialize(Archive& archive) {
  SingleLogCommand::Serialize(archive);
  archive.Field("EventId", eventId).Field("Choices", choices).Field("Chosen", chosen);
}

void DialogueCommand::SetDealsOffered(const std::string& sourceId, const std::string& key, const Ids& dealIds) {
  dealSourceId = sourceId;
  dealKey = key;
  dealsOffered = dealIds;
}

void DialogueCommand::Serialize(Archive& archive) {
  SingleLogCommand::Serialize(archive);
  archive.Field("DealSourceId", dealSourceId)
      .Field("DealKey", dealKey)
      .Field("DealsOffered", dealsOffered)
      .Field("DealsChosen", dealsChosen);
}

void SupplyOfferCommand::Serialize(Archive& archive) {
  Command::Serialize(archive);
  archive.Field("GearOffered", gearOffered).Field("ConsumablesOffered", consumablesOffered);
}

void IdListCommand::Serialize(Archive& archive) {
  Command::Serialize(archive);
  archive.Field("Ids", ids);
}

void BattleCommand::OnRunLost() {
  // `CurrentLog` can be null, and then there is no fight to mark as lost.
  if (EncounterLog* log = CurrentLog()) log->succeeded = false;
}

void BattleCommand::OnEncounterStarted(Ref<EncounterDefinition> definition) { logs.Add(LogOf(definition)); }

void BattleCommand::AddChallengeEntry(const List<Ref<ChallengeDefinition>>& challenges, int turn, int round) {
  if (EncounterLog* log = CurrentLog()) log->AddEntry(EntryOf(challenges, turn, round));
}

void BattleCommand::OnEncounterSetup(const std::string& name, int setup) {
  setupName = name;
  setupValue = setup;
}

void BattleCommand::Serialize(Archive& archive) {
  Command::Serialize(archive);
  archive.Field("SetupName", setupName).Field("SetupValue", setupValue).Field("Logs", logs);
}

// Counts afresh, so repeated calls do not add up. Fights with highest turns 4 and 6 give 10; no
// fights give 0.
void BattleCommand::RefreshSummary() {
  outcome->turnsTaken = 0;
  for (const EncounterLog& log : logs) outcome->turnsTaken += log.HighestTurn();
}

bool PlaceBattleCommand::Succeeded() const {
  // `All` is true of an empty list, so `HasResult` is asked as well. One lost fight among several
  // is enough for false.
  return HasResult() && logs.All([](const EncounterLog& log) { return log.succeeded; });
}

}  // namespace pebblor
