/*
 * Drives the encounter controller from its start to a win, a loss or a closing, and checks coins,
 * points, events, offers and the request for the hub. Effects go through the action queue and
 * later steps wait on the clock, so a test acts, settles the queue or runs some seconds, and then
 * looks. Setting up takes two steps, starting the record and then applying the effects of its
 * definition, and some tests look between them. Others walk whole tables, so that a new row is
 * checked without a new test.
 */
#include <functional>
#include <regex>
#include <set>

#include "engine/core/files.h"

#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/content/dice/moves/hopping_dice.h"
#include "runlogic/content/dice/party/linked_dice.h"
#include "runlogic/content/dice/stage_dice.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/encounters/encounter_twist_table.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/utilities/csv_reader.h"
#include "runlogic/rules/statuses/status_effect.h"
#include "runlogic/rules/statuses/status_keys.h"
#include "runlogic/run/encounter_row_picker.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_status_list.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"
#include "support/fight.h"

namespace pebblor {
namespace {

using testing::ElementsAre;

class Encounter : public Fight {
 protected:
  void SetUp() override {
    Fight::SetUp();
    // Counting the requests lets a test tell an encounter that moves the run on from one that
    // merely closes, and shows a request made twice.
    Run()->hubRequested.Add(Unowned([this](Ref<Command>) { ++hubRequests; }));
  }

  static Ref<RunManager> Run() { return RunManager::Instance(); }

  static Ref<EncounterDefinition> AddDefinition(const std::string& id, EncounterKind kind = EncounterKind::Chain,
                                                int level = 0) {
    const auto definition = New<EncounterDefinition>();
    definition->id = id;
    definition->kind = kind;
    definition->level = level;
    // The row goes into the shared table so that it can be started by its id. The caller gets the
    // same object and may still add effects or links to it before the start.
    EncounterTable::definitions.Add(id, definition);
    return definition;
  }

  /// Claims a winning card, and waits for whatever follows it.
  void Win() {
    const auto challenge = New<ChallengeDefinition>();
    challenge->givesUpgradePoint = true;
    encounter->CompleteChallenge(challenge);
    encounter->FinishWithDialogue(challenge);
    // The hand-over and the request for the hub come some time after the claim, so the clock has
    // to run before a test reads them.
    RunSeconds(1.1f);
  }

  int hubRequests = 0;
};

TEST_F(Encounter, AClaimedChallengeFillsEveryCellThroughTheQueueAndThenGivesTheInputBack) {
  const auto challenge = New<ChallengeDefinition>();
  const auto entry = New<EffectEntry>();
  entry->code = EffectCode::EffectsOnEveryCell;
  // One Moss for each cell, which is why the full board below reads as eight single M marks.
  entry->parameterText = R"(kinds:["Moss"],counts:[1])";
  challenge->effects.Add(entry);
  List<std::string> heard;
  ActionQueue::Instance()->SubscribeDrained(Unowned([&heard] { heard.Add("drained"); }));
  ActionQueue::Instance()->SubscribeIdle(Unowned([&heard] { heard.Add("idle"); }));

  encounter->CompleteChallenge(challenge);
  // The claim has only queued its effect, so the board is still bare while the input is already
  // shut.
  EXPECT_EQ(ItemMap(), ". . . . / . . . .");
  EXPECT_FALSE(GameManager::Instance()->CanInteract());
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->CanInteract(); }));
  EXPECT_FALSE(ActionQueue::Instance()->IsBusy());
  EXPECT_EQ(ItemMap(), "M M M M / M M M M");
  // The queue reports that it has drained before it reports that it is idle, and it does each once
  // for the whole claim.
  EXPECT_THAT(heard, ElementsAre("drained", "idle"));
}

/// The upgrade points that a card's words promise: "Gain an [upgrade] point" or "Gain 2 [upgrade] points"; none when
/// they name none.
int PromisedPoints(const std::string& description) {
  static const std::regex promise(R"([Gg]ain (an|\d+) <icon=upgrade> points?)");
  std::smatch found;
  // The search stops at the first promise in the text. "Gain 2 <icon=upgrade> points" captures "2"
  // and gives 2, while "an" has no digits to convert and is answered with 1.
  if (!std::regex_search(description, found, promise)) return 0;
  return found[1] == "an" ? 1 : std::stoi(found[1]);
}

/// Whether a translated text names that many upgrade points, as "[upgrade] 포인트 2" does.
bool NamesPoints(const std::string& text, int points) {
  // No digit or bracket may stand between the icon and the number, and no digit may follow it. For
  // 2 points, "[upgrade] 포인트 2" matches, but 12 and 20 do not: the 1 cannot be skipped, and the 0
  // is refused by the lookahead.
  const std::regex named(fmt::format(R"(\[upgrade\][^\[\]0-9]*{}(?![0-9]))", points));
  return std::regex_search(text, named);
}

/// The card as a plain fight can claim it: the effects that work on a place's own scene alone are left out, and none
/// of them gives points.
Ref<ChallengeDefinition> WithoutSceneEffects(Ref<ChallengeDefinition> card) {
  static constexpr EffectCode kSceneEffects[] = {EffectCode::MarkChecklistStepDone, EffectCode::AddSceneCounter,
                                                 EffectCode::UseSceneProp};
  const auto ofTheScene = [](Ref<EffectEntry> entry) {
    return std::ranges::find(kSceneEffects, entry->code) != std::end(kSceneEffects);
  };
  if (!card->effects.Any(ofTheScene)) return card;
  // The effects are filtered on a copy, because the card belongs to the shared table and must keep
  // its own list.
  const auto plain = New<ChallengeDefinition>(*card);
  plain->effects = card->effects.Where([&](Ref<EffectEntry> entry) { return !ofTheScene(entry); });
  return plain;
}

// What a card says of upgrade points is what claiming it gives, in every language: a winning card's own point, the
// point of each card of a group claimed together, and the points of its effects. A card that gives one names it, so
// that the counter never rises with no word of why.
TEST_F(Encounter, EveryCardGivesTheUpgradePointsThatItsWordsPromise) {
  // The texts are read once before the loop, since every card that gives points is looked up in
  // each language.
  List<CsvTable> translations;
  for (const std::string& language : Files::ListFolders(Files::AssetPath("texts"))) {
    // The tables hold the English; its folder has only a few of their rows.
    if (Files::NameOf(language) == "English") continue;
    translations.Add(CsvReader::Parse(Files::Read(Files::Combine(language, "challenges.csv"))));
  }
  int givers = 0;
  for (Ref<ChallengeDefinition> card : ChallengeTable::challenges) {
    SCOPED_TRACE(card->id + ": " + card->description);
    // Points pile up from card to card within a run, so what a card gives is the difference around
    // its own claim.
    const int before = Run()->upgradePoints;
    const Ref<ChallengeDefinition> claimed = WithoutSceneEffects(card);
    // A card of a group is claimed with its group, which gives a point for each card whatever the card.
    claimed->completesTogether ? encounter->CompleteChallenges({claimed}) : encounter->CompleteChallenge(claimed);
    // Points may come from queued effects, so the counter is read after the queue has settled.
    Settle();
    const int given = Run()->upgradePoints - before;
    EXPECT_EQ(given, PromisedPoints(card->description));
    // A card that wins its place's own scene ends the fight, and the next is claimed in a fight of its own.
    if (Run()->encounterState != EncounterState::Running) StartEncounter();
    if (given == 0) continue;
    ++givers;
    for (const CsvTable& texts : translations) {
      const CsvRow* row = texts.Find(card->id);
      // A missing row or column becomes an empty text, which names no points, so a lacking
      // translation fails the check with its card in the trace.
      const CsvCell* cell = row ? row->Find("description") : nullptr;
      const std::string text = cell ? cell->ToString() : "";
      EXPECT_TRUE(NamesPoints(text, given)) << text;
    }
  }
  // A card that gives nothing and promises nothing passes too, so this floor keeps the test from
  // passing on cards that have all stopped giving. A table with 150 givers or fewer needs a lower
  // floor.
  EXPECT_GT(givers, 150);
}

TEST_F(Encounter, EventsComeInTheirOrder) {
  // The fixture's own encounter is ended first, so that the listeners hear a start from its very
  // beginning.
  FinishEncounter();
  std::string heard;
  // The handler takes any arguments, so one helper fits events with different signatures. Each
  // call adds its name to one string, which records order and repeats together.
  const auto note = [&heard](const char* name) { return Unowned([&heard, name](auto...) { heard += name; }); };
  encounter->encounterStarting.Add(note("starting "));
  encounter->encounterStarted.Add(note("started "));
  encounter->encounterRecordSet.Add(note("set "));
  encounter->encounterEntered.Add(note("entered "));
  encounter->definitionEffectsApplied.Add(note("shown "));
  encounter->turnEnding.Add(note("ending "));
  encounter->turnStarted.Add(note("turn "));
  encounter->turnClosing.Add(note("closing "));
  StartEncounter();
  EndTurn();
  // The first five names belong to the start and the last three to the end of the turn. The
  // closing of the old turn is heard after the new one has started.
  EXPECT_EQ(heard, "starting started set entered shown ending turn closing ");
  EXPECT_EQ(encounter->turn, 2);
}

TEST_F(Encounter, OverlaysAndDiceComeWithTheStartAndTheOtherEffectsWithTheBoard) {
  const auto definition = AddDefinition("set-up", EncounterKind::Fight);
  // One entry of each sort: the overlays belong to the start of the record, the coins to the later
  // step.
  for (auto [code, parameters] : {std::pair{EffectCode::PlaceCellOverlays, R"(overlayKey:"Spring",amount:2)"},
                                  std::pair{EffectCode::AddEncounterCoins, "amount:5"}}) {
    const auto entry = New<EffectEntry>();
    entry->code = code;
    entry->parameterText = parameters;
    definition->effectEntries.Add(entry);
  }
  const auto link = New<CellEffectDieLink>();
  link->definition = DieCatalogue::GetByName("DieKind079");
  link->parameterText = "cells:[2,6]";
  definition->dieLinks.Add(link);
  const auto overlays = [this] { return board->cells.CountIf([](Ref<Cell> each) { return each->overlay.Exists(); }); };
  const auto visitors = [this] { return board->cells.CountIf([](Ref<Cell> each) { return !each->IsEmpty(); }); };

  FinishEncounter();
  const auto record = New<EncounterRecord>();
  record->definition = definition;
  // This first step puts out the overlays and the linked die but leaves the coins at 0.
  encounter->SetRecordAndStart(record);
  Settle();
  EXPECT_EQ(overlays(), 2);
  EXPECT_EQ(encounter->pendingCoins, 0);
  EXPECT_EQ(visitors(), 1) << "a link without a count puts one die on one of its cells";
  EXPECT_TRUE(!cell(2)->IsEmpty() || !cell(6)->IsEmpty());

  encounter->ApplyDefinitionEffects();
  Settle();
  // The overlays are in the same list as the coins, so a count of 2 shows that the second step did
  // not place them again.
  EXPECT_EQ(overlays(), 2);
  EXPECT_EQ(encounter->pendingCoins, 5);
}

TEST_F(Encounter, EveryEncounterOfTheTableBringsTheDiceItNamesAndPlaysOnWithThem) {
  // An ordinary die of the party is thrown in the turns below, so that the visiting dice have
  // something to react to.
  const Ref<Die> thrower = DieWithFaces({"PlainEmber", "PlainDew", "PlainMoss"});
  const auto onBoard = [this](const std::string& name) {
    // A cell may be occupied by nothing, so the occupant is tested before its key is read.
    return board->cells.Any([&](Ref<Cell> each) { return each->OccupantDie() && each->OccupantDie()->Key() == name; });
  };
  for (const auto& definition : EncounterTable::definitions.Rows()) {
    List<std::string> brought;
    for (const auto& link : definition->dieLinks) {
      ASSERT_TRUE(link->definition) << definition->id << " names a die that the catalogue lacks";
      brought.Add(link->definition->name);
    }
    bool understudies = false;
    for (const auto& entry : definition->effectEntries) {
      if (entry->code == EffectCode::SpawnBattleDice) {
        // A die brought by an effect is named in the entry's parameter text, not by a link, so it
        // is collected here to be looked for in the same way.
        brought.Add(GameUtils::GetTaggedValue<std::string>(entry->parameterText, EffectParam::kId));
      }
      understudies |= entry->code == EffectCode::RunSceneSequence;
    }
    // Rows that bring no dice and run no scene sequence have nothing to check here.
    if (brought.IsEmpty() && !understudies) continue;
    FinishEncounter();
    const auto record = New<EncounterRecord>();
    record->definition = definition;
    encounter->SetRecordAndStart(record);
    Settle();
    encounter->ApplyDefinitionEffects();
    Settle();
    for (const std::string& name : brought) EXPECT_TRUE(onBoard(name)) << definition->id << " lacks " << name;
    if (understudies) {
      // The understudies are looked for in the party and not on the board, after the sequence has
      // had time to run.
      RunSeconds(3);
      EXPECT_TRUE(DiceInventory::Instance()->party.Any([](Ref<Die> die) { return die.Is<DieKind074>(); }))
          << definition->id << " stands an understudy in for each die";
    }
    for (int turn = 0; turn < 2; ++turn) {
      const Ref<Cell> free = board->cells.Find([](Ref<Cell> each) { return each->IsEmpty(); });
      // The board may be full, and the thrower may have lost its actor or still be on a cell, so
      // the throw is skipped when it cannot be made.
      if (free && thrower->actor && !thrower->cell) Throw(thrower, free);
      EndTurn();
    }
  }
}

// The ram and the lancers are stood on the board without a throw, and their faces are what aims them.
TEST_F(Encounter, TheRamAndTheLancersAreThrownOnceTheBoardIsShownAndSoFaceSomeWay) {
  for (const std::string id : {"ram-pasture-3", "ram-pasture-4", "the-gatehouse", "the-tilting-yard-3"}) {
    FinishEncounter();
    const auto record = New<EncounterRecord>();
    record->definition = EncounterTable::definitions.Find(id);
    ASSERT_TRUE(record->definition) << id;
    encounter->SetRecordAndStart(record);
    Settle();
    encounter->ApplyDefinitionEffects();
    Settle();
    // Counting the aimed dice makes a board without a ram or a lancer fail, where the loop alone
    // would find nothing to object to.
    int aimed = 0;
    for (const Ref<Cell>& each : board->cells) {
      const Ref<Die> die = each->OccupantDie();
      if (const auto ram = die.As<DieKind083>()) {
        EXPECT_NE(ram->direction, Side::None) << id;
        ++aimed;
      } else if (die.Is<DieKind058>()) {
        EXPECT_TRUE(die->lastRoll) << id << ": a lancer stays only when its face aims it";
        ++aimed;
      }
    }
    // Of the two lancers, either may turn up its blank face at the second roll and leave.
    EXPECT_TRUE(aimed > 0 || id == "the-tilting-yard-3") << id;
  }
}

TEST_F(Encounter, TurnsPastTheLimitCostACoinADieUntilTheRunIsLost) {
  for (int i = 0; i < 4; ++i) DieShowing("PlainEmber");
  int losses = 0;
  Run()->runLost.Add(Unowned([&losses] { ++losses; }));
  Run()->SetCoins(9);
  List<int> coins;
  // Turns 1 and 2 are free, and from turn 3 the four dice cost a coin each. From 9 coins that
  // leaves 9, 9, 5, 1 and then -3: the last charge is taken in full, below zero, and it loses the
  // run.
  for (int turn = 1; turn <= 5; ++turn) {
    EXPECT_EQ(encounter->ComputeTurnCost(false), turn < 3 ? 0 : 4) << "the shown cost is the one that is charged";
    EndTurn();
    coins.Add(Coins());
  }
  EXPECT_THAT(coins, ElementsAre(9, 9, 5, 1, -3));
  EXPECT_EQ(losses, 1);
  EXPECT_FALSE(Run()->isActive);

  int commands = 0;
  Run()->commandExecuted.Add(Unowned([&commands](Ref<ScriptCommand>) { ++commands; }));
  const auto late = New<ScriptCommand>();
  late->type = CommandType::GiveCoins;
  late->value = 5;
  // The script holds a command that would give 5 coins. After the loss, advancing must neither run
  // it nor report the loss a second time.
  Run()->script = {late};
  Run()->Advance();
  EXPECT_EQ(commands, 0);
  EXPECT_EQ(Coins(), -3);
  EXPECT_EQ(losses, 1);
}

TEST_F(Encounter, ARunLostInsideAReactionLeavesAnEmptyQueueAndTheNextEncounterPlays) {
  int losses = 0;
  Run()->runLost.Add(Unowned([&losses] { ++losses; }));
  // Three coins are less than the fine for the seventh throw, so the run is lost in the middle of
  // that throw's reactions.
  Run()->SetCoins(3);
  // The limit is added before the counter, and the test relies on its fine coming ahead of the
  // count for the same throw.
  AddStatus(StatusKey::kRollLimit);
  AddStatus(StatusKey::kTrackedPlusOne);
  int counted = 0;
  Run()->variableChanged.Add(Unowned([&counted](const std::string& key, int) {
    if (key == SceneControllerA::kQuotaPointsVariable) ++counted;
  }));
  for (int i = 0; i < 6; ++i) Throw(DieShowing("PlainDew"), cell(i));
  EXPECT_EQ(counted, 6);
  Throw(DieShowing("PlainDew"), cell(6));
  EXPECT_EQ(losses, 1) << "the seventh throw's fine is more than the run has";
  EXPECT_EQ(counted, 6) << "the count that was to follow the fine was dropped";
  // The loss empties the queue while one of its own reactions is running. A queue left busy would
  // keep the input shut in the next encounter.
  EXPECT_FALSE(ActionQueue::Instance()->IsBusy());
  EXPECT_TRUE(GameManager::Instance()->CanInteract());
  EXPECT_TRUE(RunStatusList::Instance()->statuses.IsEmpty());

  // A new encounter and an ordinary throw show that nothing of the lost run still holds up the
  // queue.
  StartEncounter();
  Throw(DieShowing("PlainMoss"), cell(7));
  EXPECT_THAT(Items(cell(7)), ElementsAre(Moss));
}

TEST_F(Encounter, WaiversAndDiscountsLastOneTurn) {
  for (int i = 0; i < 3; ++i) DieShowing("PlainEmber");
  encounter->turn = 3;
  encounter->ScaleMultiplier(0.5f);
  // Turn 3 is past the free turns, so three dice cost 3. Half of that is 1.5, which is charged as
  // 1.
  EXPECT_EQ(encounter->ComputeTurnCost(false), 1);
  encounter->WaiveTurnCost();
  EXPECT_EQ(encounter->ComputeTurnCost(false), 0);
  EndTurn();
  // Both the multiplier and the waiver are gone after the turn, and the cost is back to a coin a
  // die.
  EXPECT_EQ(encounter->ComputeTurnCost(false), 3);
}

TEST_F(Encounter, AWinPaysOneRewardAndOpensTheHub) {
  // Two rewards are pending. The coins are paid and the counter step is held back, while the
  // upgrade point comes from the card and does not count as the one reward.
  encounter->SetPendingCoinsQuiet(16);
  encounter->pendingCounterStep = true;
  Win();
  EXPECT_EQ(Coins(), kCoins + 16);
  EXPECT_EQ(Run()->upgradePoints, 1);
  EXPECT_EQ(Run()->encounterCounter, 0) << "the second reward stays pending";
  EXPECT_EQ(hubRequests, 1);
  EXPECT_FALSE(encounter->isActive);
}

TEST_F(Encounter, AWinHandsOverTheChosenOfferAndDestroysTheOthers) {
  const auto create = [](std::string_view name) {
    return DiceInventory::Instance()->CreateDie(DieCatalogue::GetByName(name));
  };
  const List<Ref<Die>> offered = {create("DieKind008"), create("DieKind009")};
  CommandQueue::CreateCommand(CommandType::EncounterNode, 0, "");
  encounter->SetOffers(offered);
  // The index counts from zero, so 1 picks the second die on offer.
  encounter->chosenOfferIndex = 1;
  Win();
  EXPECT_EQ(CommandQueue::offeredDie, offered[1]);
  EXPECT_TRUE(offered[1]);
  // A reference to a destroyed die tests as false, which tells the die given up from the one
  // handed over.
  EXPECT_FALSE(offered[0]);
}

TEST_F(Encounter, AWinningCardThatPicksAnOfferHandsOverThatDieWhichAFullPartyCannotTake) {
  const List<Ref<Die>> offered = {DiceInventory::Instance()->CreateDie(DieCatalogue::GetByName("DieKind008")),
                                  DiceInventory::Instance()->CreateDie(DieCatalogue::GetByName("DieKind009"))};
  CommandQueue::CreateCommand(CommandType::EncounterNode, 0, "");
  encounter->SetOffers(offered);
  const auto card = New<ChallengeDefinition>();
  card->givesUpgradePoint = true;
  card->effects.Add(New<EffectEntry>());
  card->effects.Last()->code = EffectCode::ChooseDieOffer;
  // The number in the card's text counts from one, unlike the controller's index, so 2 stands for
  // offered[1].
  card->effects.Last()->parameterText = "offerNumber:2";
  encounter->CompleteChallenge(card);
  encounter->FinishWithDialogue(card);
  RunSeconds(1.1f);
  ASSERT_EQ(CommandQueue::offeredDie, offered[1]);
  EXPECT_FALSE(offered[0]);
  EXPECT_EQ(hubRequests, 1);

  int refusals = 0;
  Run()->partyFull.Add(Unowned([&refusals](Ref<Die>) { ++refusals; }));
  const auto dice = DiceInventory::Instance();
  while (dice->party.Count() < dice->capacity) DieShowing("PlainDew");
  EXPECT_FALSE(dice->AddDie(CommandQueue::offeredDie));
  EXPECT_EQ(refusals, 1);
}

TEST_F(Encounter, AClosingDropsEveryRewardButTheCounterStep) {
  const Ref<Die> offered = DiceInventory::Instance()->CreateDie(DieCatalogue::GetByName("DieKind008"));
  encounter->SetOffers({offered});
  encounter->SetPendingDie(DieCatalogue::GetByName("DieKind009"));
  // The reference is kept aside so that the test can see the die destroyed after the controller
  // has let go of it.
  const Ref<Die> pending = encounter->pendingDie;
  encounter->pendingGear = New<GearDefinition>();
  encounter->pendingConsumable = New<ConsumablePoolEntry>();
  encounter->SetPendingCoinsQuiet(5);
  encounter->pendingCounterStep = true;

  // With false the encounter closes without moving the run on. The step for the counter is the one
  // reward that outlives it.
  encounter->EndEncounter(false);
  RunSeconds(1.6f);
  EXPECT_FALSE(encounter->isActive);
  EXPECT_FALSE(pending) << "the pending die is discarded";
  EXPECT_TRUE(offered) << "the offered dice are only let go";
  EXPECT_TRUE(encounter->offers.IsEmpty());
  EXPECT_FALSE(encounter->pendingGear || encounter->pendingConsumable || encounter->pendingCoins > 0);
  EXPECT_TRUE(encounter->pendingCounterStep);
  // The extra time would let a late request for the hub arrive, so the count of 0 is not just read
  // too soon.
  RunSeconds(2);
  EXPECT_EQ(hubRequests, 0) << "a closing that does not advance leaves the run where it is";
}

TEST_F(Encounter, AnEncounterOfOneTurnClosesWithoutItsRewardAndThenAdvances) {
  const auto definition = AddDefinition("short");
  definition->endsOnNextTurn = true;
  StartEncounter(definition);
  encounter->SetPendingCoinsQuiet(16);
  // The turn that follows ends the encounter. Input is restricted at once and stays so until the
  // closing is over.
  encounter->NextTurn();
  EXPECT_TRUE(GameManager::Instance()->tutorialRestricted);

  RunSeconds(2);
  EXPECT_FALSE(encounter->isActive || GameManager::Instance()->tutorialRestricted);
  // The closing and the advance are separate steps: after two seconds the encounter is over, and
  // the request for the hub comes within the next second.
  EXPECT_EQ(hubRequests, 0);
  RunSeconds(1);
  EXPECT_EQ(hubRequests, 1);
  // The sum covers both places the 16 coins could be, so they were neither paid out nor left
  // pending.
  EXPECT_EQ(Coins() + encounter->pendingCoins, kCoins);
}

TEST_F(Encounter, DelayedStepsEndWithTheController) {
  encounter->EndEncounter(true);
  encounter->StartSequence();
  // Two delayed sequences are waiting when their controller is destroyed. Neither may ask for the
  // hub afterwards, and the input gate they closed has to open again.
  Destroy(encounter->GetGameObject());
  RunSeconds(4);
  EXPECT_EQ(hubRequests, 0);
  EXPECT_FALSE(EncounterController::HasInstance());
  EXPECT_FALSE(GameManager::Instance()->tutorialRestricted) << "nothing else would open the gate again";
}

TEST_F(Encounter, ARestartInAChainKeepsTheTurnAndOnlyTheLastWinAdvances) {
  for (const char* id : {"one", "two"}) AddDefinition(id);
  encounter->StartChainByIds({"one", "two"}, CommandType::PlaceEncounterNode);
  // The first win starts the second link of the chain instead of asking for the hub.
  Win();
  EXPECT_TRUE(encounter->currentRecord->isChainContinuation);
  EndTurn();
  Run()->SetIntVariable("lit", 2, VariableScope::Encounter);

  // A restart of a chained encounter must keep the turn, here 2, and the variables of encounter
  // scope. The definition, turn and variable are read once the restart is over.
  encounter->StartSequence();
  ASSERT_TRUE(RunUntil([this] { return !encounter->isRestarting; }));
  EXPECT_EQ(encounter->currentDefinition->id, "two");
  EXPECT_EQ(encounter->turn, 2);
  EXPECT_EQ(Run()->GetVariable("lit"), "2");
  EXPECT_EQ(hubRequests, 0);

  // No link is left after this win, so it is the one that asks for the hub.
  Win();
  EXPECT_EQ(hubRequests, 1);
  EXPECT_TRUE(encounter->chain.IsEmpty());
}

TEST_F(Encounter, AnOfferedChainWaitsUntilThePlayerCanActThenReplacesTheEncounter) {
  const auto game = GameManager::Instance();
  const List<Ref<EncounterDefinition>> offered = {AddDefinition("first"), AddDefinition("second")};
  std::string heard;
  encounter->rewardsPending.Add(Unowned([&heard] { heard += "pending "; }));
  encounter->rewardsPrepared.Add(Unowned([&heard] { heard += "prepared "; }));
  // A blocking overlay stands for a player who cannot act. The offer shuts the input and announces
  // its rewards, but goes no further however long it waits.
  game->overlayBlocking = true;
  encounter->OfferChain(offered, CommandType::BattleNode);
  EXPECT_TRUE(game->tutorialRestricted);
  RunSeconds(3);
  EXPECT_EQ(heard, "pending ");
  EXPECT_NE(encounter->currentDefinition, offered[0]);

  game->overlayBlocking = false;
  // The offer's delay ran out behind the overlay, so two frames are enough for it to start once
  // the way is clear.
  RunFrames(2);
  EXPECT_EQ(heard, "pending prepared ");
  EXPECT_EQ(encounter->currentDefinition, offered[0]);
  EXPECT_EQ(encounter->currentRecord->origin, CommandType::BattleNode);
  EXPECT_FALSE(game->tutorialRestricted);

  // An empty offer goes through the same two events but leaves the current encounter in place.
  encounter->OfferChain({}, CommandType::BattleNode);
  RunSeconds(2.1f);
  EXPECT_EQ(heard, "pending prepared pending prepared ");
  EXPECT_TRUE(encounter->chain.IsEmpty()) << "an empty offer starts nothing";
  EXPECT_EQ(encounter->currentDefinition, offered[0]);
}

TEST_F(Encounter, AnOfferedChainGoesWithARunThatEndsBeforeItStarts) {
  const auto first = AddDefinition("first");
  Run()->isActive = true;
  encounter->OfferChain({first}, CommandType::BattleNode);
  // One second is short of the offer's delay, so the loss falls between the offer and its start.
  // The two seconds after the loss take the clock past the point where it would have started.
  RunSeconds(1);
  Run()->EndRunLost();

  RunSeconds(2);
  EXPECT_NE(encounter->currentDefinition, first) << "no fight opens over the result of the run";
  EXPECT_TRUE(encounter->chain.IsEmpty());
  EXPECT_FALSE(GameManager::Instance()->tutorialRestricted);
}

TEST_F(Encounter, ANodeFallsBackToALowerTierAndNeverRepeatsItsLastFight) {
  EncounterTable::definitions.Clear();
  for (const char* id : {"a", "b"}) AddDefinition(id, EncounterKind::Fight, 1);
  // Falling back from tier 3 to the fights of level 1 is reported as an error, which this test
  // expects.
  ExpectError("No fight of tier 3");
  std::string last;
  for (int i = 0; i < 8; ++i) {
    encounter->BuildEncounter(3);
    EXPECT_EQ(encounter->currentRecord->tier, 1);
    // The exchange stores the new id and hands back the one before it, so each fight is compared
    // with its predecessor. The first is compared with an empty string. With two fights in the
    // table, the ids have to alternate.
    EXPECT_NE(std::exchange(last, encounter->currentDefinition->id), encounter->currentDefinition->id);
  }
  EXPECT_THROW(encounter->StartById("missing"), Error);
}

// Both ways a stop draws its fight: the card of a "meet" stop, and a fight stop.
TEST_F(Encounter, ARunMeetsEachFightOfItsTierOnceBeforeAnyComesAgain) {
  EncounterTable::definitions.Clear();
  // The two ways of drawing look for different kinds, so each gets three rows of its own.
  for (const char* id : {"a", "b", "c"}) AddDefinition(id, EncounterKind::DieOffer, 1);
  for (const char* id : {"x", "y", "z"}) AddDefinition(id, EncounterKind::Fight, 1);
  const std::function<std::string()> draws[] = {
      [this] { return encounter->PickDefinition(1)->id; },
      [this] {
        encounter->BuildEncounter(1);
        return encounter->currentDefinition->id;
      },
  };
  for (const auto& draw : draws) {
    // The draws are random, so a single run could avoid repeats by luck. Eight runs, each with its
    // record of met fights reset, make that unlikely.
    for (int run = 0; run < 8; ++run) {
      Run()->ResetRunState();
      std::set<std::string> met;
      std::string previous;
      for (int stop = 0; stop < 3; ++stop) {
        previous = draw();
        // Inserting an id that is already in the set reports false, so a fight that repeats within
        // the three stops fails here.
        EXPECT_TRUE(met.insert(previous).second) << "run " << run << ", stop " << stop;
      }
      EXPECT_NE(draw(), previous) << "with every fight met, one comes again, but not the last one";
    }
  }
}

TEST_F(Encounter, OneChanceTwistJoinsTheCertainOnesInOrderAndEventsHaveNone) {
  const auto picker = EncounterRowPicker::Instance();
  // A chance of 0 marks a twist that is certain, and those with a chance compete for one place. So
  // one of orders 1 and 2 joins order 3, which gives two active rows with order 3 last.
  for (float chance : {1.0f, 1.0f, 0.0f}) {
    const auto twist = New<EncounterTwist>();
    twist->chance = chance;
    twist->order = picker->unlockedRows.Count() + 1;
    picker->unlockedRows.Add(twist);
  }
  StartEncounter();
  ASSERT_EQ(picker->activeRows.Count(), 2);
  EXPECT_EQ(picker->activeRows.Last()->order, 3);
  // Starting an event also clears the rows left from the fight before it.
  StartEncounter(AddDefinition("event", EncounterKind::Event));
  EXPECT_TRUE(picker->activeRows.IsEmpty());
}

TEST_F(Encounter, ATwistWhoseStatusNoClassPlaysAddsNoneAndTheFightStarts) {
  const auto twist = New<EncounterTwist>();
  twist->chance = 1;
  twist->order = 1;
  twist->status = New<StatusEffectDefinition>();
  // No class answers to this key. The twist still counts as active, but it adds no status and must
  // not stop the start.
  twist->status->key = "NoSuchStatus";
  EncounterRowPicker::Instance()->unlockedRows.Add(twist);
  StartEncounter();
  EXPECT_EQ(EncounterRowPicker::Instance()->activeRows.Count(), 1);
  EXPECT_TRUE(RunStatusList::Instance()->statuses.IsEmpty());
}

TEST_F(Encounter, ATwistAddsItsCountOfStatusesAtTheStartOrAtEveryTurnAndANegativeCountAddsNone) {
  const auto tally = [] {
    const auto status = RunStatusList::Instance()->FindByKey(StatusKey::kEncounterTally);
    // A status that was not added cannot be found, and counts as 0.
    return status ? status->Stacks() : 0;
  };
  for (const auto& [everyTurn, parameters, atStart, atTurn] :
       {std::tuple(false, "", 1, 1), {false, "amount:3", 3, 3}, {true, "amount:3", 0, 3}, {false, "amount:-1", 0, 0}}) {
    SCOPED_TRACE(parameters);
    // The rows share one status list, so it is emptied before each to keep the tallies apart.
    RunStatusList::Instance()->statuses.Clear();
    const auto twist = New<EncounterTwist>();
    twist->status = StatusEffectTable::Get(StatusKey::kEncounterTally);
    twist->parameters = parameters;
    twist->everyTurn = everyTurn;
    twist->ApplyAtEncounterStart();
    EXPECT_EQ(tally(), atStart);
    twist->ApplyStatuses();
    EXPECT_EQ(tally(), atTurn);
  }
}

TEST_F(Encounter, StatusesStackAndTheirNoticeWaitsForTheEndOfAThrow) {
  const auto statuses = RunStatusList::Instance();
  List<int> notices;
  statuses->changed.Add(Unowned([&notices](const auto& rows) { notices.Add(rows.Count()); }));
  // The throw is left running, so the statuses are added in the middle of it.
  BeginThrow(DieShowing("PlainEmber"), cell(0));
  encounter->AddGlobalStatus(2);
  EXPECT_TRUE(notices.IsEmpty());
  Settle();
  // A single notice comes after the throw, carrying the finished count of 2, and listeners do not
  // see the steps between.
  EXPECT_THAT(notices, ElementsAre(2));
  EXPECT_EQ(statuses->FindByKey(StatusKey::kEncounterTally)->Stacks(), 2);
  FinishEncounter();
  EXPECT_TRUE(statuses->statuses.IsEmpty());
}

}  // namespace
}  // namespace pebblor
