/*
 * Drives CommandQueue through its static calls and checks the step it records, what survives a
 * save, the turn totals and what Advance asks of RunManager. CreateCommand makes the current step,
 * the Forward, Record and Log calls fill it, and finishing the run or advancing files it in the
 * history. The current step, the history, the relic offers and the die entries are static state
 * that the cases read and set directly, so the order of the calls within a case matters.
 */
#include "runlogic/actions/commands/command_queue.h"

#include <gmock/gmock.h>

#include "runlogic/actions/commands/command_kinds.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/archive.h"
#include "support/fight.h"

namespace pebblor {
namespace {

using testing::ElementsAre;

// Sets nothing but the id, which is enough for the queue to log an encounter or a challenge.
template <class Row>
Ref<Row> RowWithId(std::string id) {
  const auto row = New<Row>();
  row->id = std::move(id);
  return row;
}

// Feeds one fight to the current step: first the encounter, then its one challenge with the turn,
// then the refresh that brings the step up to date. The cases read the turn back as the turns
// taken.
void PlayFight(std::string encounter, int turn) {
  CommandQueue::ForwardEvent(RowWithId<EncounterDefinition>(std::move(encounter)));
  CommandQueue::RecordChallenges(turn, 1, {RowWithId<ChallengeDefinition>("win")});
  CommandQueue::RefreshCurrent();
}

TEST(Commands, AFightSurvivesSavingWithTheFieldsOfItsKind) {
  CommandQueue::CreateCommand(CommandType::EncounterNode, 3, "node");
  CommandQueue::current->SetDiceOffered({"Pebble", "Cobble"});
  PlayFight("first-light", 4);
  // The repeat on turn 9 must leave the total at the 4 that PlayFight recorded.
  CommandQueue::RecordChallenges(9, 1, {RowWithId<ChallengeDefinition>("win")});
  CommandQueue::LogCoins(16);
  CommandQueue::LogItemEvent("Hat", "Pebble", OutcomeEventCode::Gained);
  // No line here adds the step to the history, yet the save below finds it there: losing the run
  // files the step and gives it a failed result.
  CommandQueue::FinishLostRun();

  List<Ref<Command>> loaded;
  // Going through text means that the loaded commands hold only what the JSON carries. The Reset
  // that follows keeps the checks from reading the commands made above.
  Archive::FromJson(Json::Parse(Archive::ToJson(CommandQueue::history).Dump()), loaded);
  CommandQueue::Reset();
  CommandQueue::RestoreHistory(loaded);

  // The cast works only if loading rebuilt the derived type that belongs to the kind.
  const auto command = CommandQueue::history.First().As<DiceOfferCommand>();
  ASSERT_TRUE(command);
  EXPECT_THAT(command->diceOffered, ElementsAre("Pebble", "Cobble"));
  EXPECT_EQ(command->typeName, "EncounterNode");
  EXPECT_EQ(command->log->definitionId, "first-light");
  EXPECT_TRUE(command->HasResult() && !command->Succeeded());
  EXPECT_EQ(command->outcome->gainTotal, 16);
  EXPECT_EQ(command->outcome->itemEvents.First().codeName, "Gained");
  EXPECT_EQ(CommandQueue::TotalTurnsTaken(), 4) << "a challenge counts only the first time";
}

TEST(Commands, TheBattleKindsKeepALogForEachEncounter) {
  CommandQueue::CreateCommand(CommandType::BattleNode, 0, "");
  PlayFight("one", 4);
  PlayFight("two", 3);
  // Both logs add up: 4 + 3 turns.
  EXPECT_EQ(CommandQueue::CurrentOutcome()->turnsTaken, 7);
  CommandQueue::CloseEncounter(3, 1);
  // The next CreateCommand replaces the current step, so this one is filed first; its 7 turns are
  // half of the 14 at the end.
  CommandQueue::history.Add(CommandQueue::current);

  CommandQueue::CreateCommand(CommandType::PlaceEncounterNode, 0, "");
  PlayFight("one", 4);
  // One fight already makes the step count as succeeded; the lost run below has to overturn that.
  EXPECT_TRUE(CommandQueue::current->Succeeded());
  PlayFight("two", 3);
  CommandQueue::FinishLostRun();
  EXPECT_TRUE(CommandQueue::current->HasResult() && !CommandQueue::current->Succeeded());
  // Each step's fights count once, however often the step was brought up to date, the last fights of the run too.
  EXPECT_EQ(CommandQueue::TotalTurnsTaken(), 14);
}

TEST(Commands, AStepWithoutAKindOnlyEmptiesTheOffers) {
  CommandQueue::CreateCommand(CommandType::FightNode, 0, "");
  CommandQueue::relicOffers.mode = RelicOfferMode::FirstTier;
  // GearNode makes no step, so the FightNode one stays current while the relic mode falls back to
  // None.
  CommandQueue::CreateCommand(CommandType::GearNode, 0, "");
  EXPECT_EQ(CommandQueue::current->type, CommandType::FightNode);
  EXPECT_EQ(CommandQueue::relicOffers.mode, RelicOfferMode::None);
}

TEST(Commands, ADieEntryFollowsItsGearAndUpgrades) {
  const auto definition = New<DieDefinition>();
  const auto entry = New<DieEntry>();
  // Die events carry a definition and item events a name, so both texts must be equal to lead to
  // this one entry.
  entry->dieId = definition->name = "Pebble";
  CommandQueue::dieEntries.Add(entry);
  CommandQueue::CreateCommand(CommandType::SupplyNode, 0, "");

  List<int> markers;
  using enum OutcomeEventCode;
  for (const OutcomeEventCode code : {Gained, Upgraded, Upgraded, Upgraded}) {
    CommandQueue::LogDieEvent(definition, code);
    markers.Add(entry->marker);
  }
  // Gaining leaves the marker at 0, an upgrade raises it by one, and it stops at 2, so the third
  // upgrade changes nothing.
  EXPECT_THAT(markers, ElementsAre(0, 1, 2, 2));

  CommandQueue::LogItemEvent("Hat", "Pebble", Gained);
  // A skipped item must not replace the Hat; the gear id is emptied by the Lost event below.
  CommandQueue::LogItemEvent("Boot", "Pebble", Skipped);
  EXPECT_EQ(entry->gearId, "Hat");
  CommandQueue::LogItemEvent("Hat", "Pebble", Lost);
  EXPECT_EQ(entry->gearId, "");
}

using CommandSteps = Fight;

TEST_F(CommandSteps, AdvanceFilesTheStepDrawsItsRelicsAndLetsAFinishedDialogueGoOn) {
  int hubs = 0;
  int dialogues = 0;
  RunManager::Instance()->hubRequested.Add(Unowned([&hubs](Ref<Command>) { ++hubs; }));
  RunManager::Instance()->characterDialogueRequested.Add(Unowned([&dialogues](Ref<CharacterOffer>) { ++dialogues; }));

  CommandQueue::CreateCommand(CommandType::CharacterVisit, 1, "");
  CommandQueue::Advance();
  EXPECT_EQ(hubs, 1) << "a talk without an encounter goes on at once";
  EXPECT_EQ(dialogues, 0);

  CommandQueue::ForwardEvent(RowWithId<EncounterDefinition>("talk"));
  // Set before Advance, which draws by this mode.
  CommandQueue::relicOffers.mode = RelicOfferMode::FirstTier;
  CommandQueue::Advance();
  EXPECT_EQ(dialogues, 1) << "the dialogue picks up where the encounter left it";
  EXPECT_EQ(hubs, 1);
  EXPECT_THAT(CommandQueue::relicOffers.drawn, testing::SizeIs(3));
  EXPECT_TRUE(CommandQueue::relicOffers.relics.IsEmpty()) << "no bonus relic beside a draw";
  EXPECT_EQ(CommandQueue::relicOffers.mode, RelicOfferMode::FirstTier) << "the mode holds until the next step";

  // With the bypass set, the same talk leads to the hub instead of the dialogue.
  CommandQueue::SetDialogueBypass();
  CommandQueue::Advance();
  EXPECT_EQ(hubs, 2);
  EXPECT_EQ(dialogues, 1);
  EXPECT_EQ(CommandQueue::history.Count(), 3) << "each advance files the current step again";
}

}  // namespace
}  // namespace pebblor
