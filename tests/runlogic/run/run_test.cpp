/*
 * Plays short command scripts through the shared run manager and checks what is announced, paid,
 * saved and restored. A typical test fills the script with Step() commands, hangs listeners on the
 * run's events, calls Advance() and compares what the listeners kept. The run, inventories, tables
 * and current save are reached through statics, so a test changes state that later calls read.
 * Journey walks two generated maps from start to win, and rebuilds the engine midway to show that
 * a saved run continues unchanged.
 */
#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/ui/canvas.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/encounters/encounter_twist_table.h"
#include "runlogic/data/events/character_offer_table.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/data/progress/unlock_keys.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/rules/gear.h"
#include "runlogic/rules/relic.h"
#include "runlogic/run/content_picker.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/encounter_row_picker.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/item_keys.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_random.h"
#include "runlogic/run/type_cycle.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/location_counters.h"
#include "runlogic/save/sections/profile_values.h"
#include "runlogic/save/sections/progress_records.h"
#include "runlogic/save/sections/unlock_records.h"
#include "scenes/map/run_map_prefabs.h"
#include "support/fight.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::Pair;
using enum CommandType;
using Script = List<Ref<ScriptCommand>>;

Ref<RunManager> TheRun() { return RunManager::Instance(); }

Ref<ScriptCommand> Step(CommandType type, std::string target = {}, int value = 0) {
  const auto command = New<ScriptCommand>();
  command->type = type;
  command->target = std::move(target);
  command->value = value;
  return command;
}

using RunScript = Fight;

// One Advance() carries the run through all four commands. The expected order reverses the script
// because a command is announced after those that follow it have run; ShowCodexEntry with this
// target is not announced at all. With nothing left to execute, the run counts as won.
TEST_F(RunScript, CommandsThatGoOnAreAnnouncedLastFirstAndTheEndIsAWin) {
  List<CommandType> announced;
  TheRun()->commandExecuted.Add(Unowned([&](Ref<ScriptCommand> command) { announced.Add(command->type); }));
  TheRun()->script = {Step(GiveCoins, "", 5), Step(AddDie, "DieKind005"), Step(ShowCodexEntry, "none"),
                      Step(Checkpoint)};
  TheRun()->Advance();
  EXPECT_THAT(announced, ElementsAre(Checkpoint, AddDie, GiveCoins));
  EXPECT_EQ(Coins(), kCoins + 5);
  EXPECT_EQ(GameManager::Instance()->currentSave->wins, 1);
}

TEST_F(RunScript, AnEndedRunIgnoresLateAdvances) {
  int ends = 0;
  int hubs = 0;
  TheRun()->runEnded.Add(Unowned([&ends](bool, bool) { ++ends; }));
  TheRun()->hubRequested.Add(Unowned([&hubs](Ref<Command>) { ++hubs; }));
  // Kind7 ends many of these scripts because the run halts there. Without such a stop the script
  // would run out, and that wins the run.
  TheRun()->script = {Step(GiveCoins, "", 5), Step(Kind7)};
  TheRun()->Advance();
  TheRun()->EndRunLost();
  TheRun()->EndRun(true);
  TheRun()->Advance();
  TheRun()->RequestHub();
  EXPECT_EQ(Coins(), kCoins + 5);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(hubs, 0);
}

// UnlockNotices moves the run to its next map. Here there is none, so the run is won on the spot
// and the GiveCoins behind it is not reached.
TEST_F(RunScript, TheMapSwitchWinsARunThatHasNoNextMap) {
  TheRun()->script = {Step(UnlockNotices), Step(GiveCoins, "", 5)};
  TheRun()->Advance();
  EXPECT_EQ(GameManager::Instance()->currentSave->wins, 1);
  EXPECT_EQ(Coins(), kCoins);
}

TEST(RunStreams, EachKindDrawsOnItsOwnAndACopyGoesOnWhereItsSourceStood) {
  RunRandom tutorial(1000);
  const RunRandom untouched(1000);
  for (const RunRandomStream& stream : tutorial.streams) EXPECT_TRUE(stream.seed >= 0 && stream.seed < 10);
  // Three Gear draws must not move RelicOffers, whose stream has index 6: its next draw is still
  // its first, seed plus 1. The second RunRandom of the same seed supplies that number without
  // having drawn.
  for (int i = 0; i < 3; ++i) tutorial.Next(RunStream::Gear);
  EXPECT_EQ(tutorial.Next(RunStream::RelicOffers), untouched.streams[6].seed + 1);

  const auto source = New<RunRandom>(4321987);
  // Five draws put the Dice stream ahead. A copy that took over the seeds but not the positions
  // would fail on Dice.
  for (int i = 0; i < 5; ++i) source->Range(RunStream::Dice, 6);
  RunRandom copy(source);
  for (int kind = 0; kind < RunRandom::kStreamCount; ++kind) {
    EXPECT_EQ(copy.Next(RunStream(kind)), source->Next(RunStream(kind)));
  }
  // With a null source, each stream gives 1 on its first draw.
  RunRandom blank{Ref<RunRandom>()};
  for (int kind = 0; kind < RunRandom::kStreamCount; ++kind) EXPECT_EQ(blank.Next(RunStream(kind)), 1);
}

TEST(TypeCycles, RotationsGoRoundAndTheAssignmentBindsEveryKindOnce) {
  // The cycle is static state, so it is reset before the start order is recorded. One step forward
  // turns a, b, c into c, a, b.
  TypeCycle::ResetCycle();
  const List<StatusKind> start = TypeCycle::CycleCodes();
  TypeCycle::RotateForward();
  EXPECT_THAT(TypeCycle::CycleCodes(), ElementsAre(start[2], start[0], start[1]));
  TypeCycle::RotateBackward();
  EXPECT_EQ(TypeCycle::CycleCodes(), start);
  for (int i = 0; i < 3; ++i) TypeCycle::RotateForward();
  EXPECT_EQ(TypeCycle::CycleCodes(), start);

  TypeCycle::ShuffleAssignment();
  List<StatusKind> assigned;
  for (std::string_view token : TypeCycle::kAssignmentTokens) assigned.Add(TypeCycle::CodeOf(token));
  EXPECT_THAT(assigned, testing::UnorderedElementsAreArray(start));
}

TEST_F(RunScript, EveryNewCharacterVisitComesBeforeTheOfferOfItsCommand) {
  const auto save = CurrentSave();
  CharacterOfferTable::rules.Clear();
  for (const std::string id : {"first", "second", "third"}) {
    const auto rule = New<CharacterOfferRule>();
    rule->id = id;
    rule->level = save->GetDifficultyLevel();
    rule->wins = save->GetWinsAtLevel();
    rule->offer = CharacterTable::offers.Rows().First();
    CharacterOfferTable::rules.Add(id, rule);
  }
  int visits = 0;
  int offers = 0;
  TheRun()->characterDialogueRequested.Add(Unowned([&visits](Ref<CharacterOffer>) { ++visits; }));
  TheRun()->encounterRequested.Add(Unowned([&offers](auto&&...) { ++offers; }));
  TheRun()->script = {Step(CharacterStop), Step(Kind7)};
  // Each of these calls serves one waiting visit and leaves scriptIndex on CharacterStop. The
  // fourth Advance() finds no visit left, so encounterRequested is raised and the index moves to
  // 1.
  for (int visit = 1; visit <= 3; ++visit) {
    TheRun()->Advance();
    EXPECT_EQ(visits, visit);
    EXPECT_EQ(TheRun()->scriptIndex, 0);
  }
  EXPECT_EQ(offers, 0);
  TheRun()->Advance();
  EXPECT_EQ(visits, 3);
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(TheRun()->scriptIndex, 1);
}

TEST_F(RunScript, APlayerWhoseLastRunGotFarIsOfferedARelicWithTheFirstDie) {
  List<CommandType> announced;
  TheRun()->commandExecuted.Add(Unowned([&](Ref<ScriptCommand> command) { announced.Add(command->type); }));
  // Level 10 is the threshold for the bonus. After 9 the die is simply added and both commands are
  // announced; after 10 the tagged command first puts up three relics, and nothing is announced
  // while that choice is open.
  for (const int lastLevel : {9, 10}) {
    GameManager::Instance()->lastRunRecord = New<RunRecord>();
    GameManager::Instance()->lastRunRecord->level = lastLevel;
    const auto first = Step(AddDie, "DieKind005");
    first->tag = script_keys::kVeteranBonusTag;
    TheRun()->script = {first, Step(Kind7)};
    TheRun()->scriptIndex = 0;
    announced.Clear();
    TheRun()->Advance();
    EXPECT_EQ(CommandQueue::relicOffers.drawn.Count(), lastLevel >= 10 ? 3 : 0);
    EXPECT_EQ(announced.Count(), lastLevel >= 10 ? 0 : 2);
  }
}

TEST_F(RunScript, TwistsUnlockUpToTheDestinationsCountAndOnlyTheirChancesDraw) {
  const Ref<PlaceDefinition> place = PlaceTable::Get(EnumName(AssetKind::Battle));
  TheRun()->destination = place;
  EncounterTwistTable::twists.Clear();
  // A twist unlocks once the destination's counter reaches its order: 0 unlocks none, 1 unlocks
  // the first, and 3 unlocks orders 1 and 2 while 4 stays locked.
  for (const auto& [order, chance] : {std::pair(1, 0.0f), {2, 0.5f}, {4, 0.0f}}) {
    const auto twist = New<EncounterTwist>();
    twist->id = "twist" + std::to_string(order);
    twist->order = order;
    twist->chance = chance;
    twist->kind = AssetKind::Battle;
    EncounterTwistTable::twists.Add(twist->id, twist);
  }
  const auto picker = EncounterRowPicker::Instance();
  const auto orders = [&picker] { return picker->unlockedRows.Map([](const auto& twist) { return twist->order; }); };
  const RunRandomStream& twists = TheRun()->random->streams[static_cast<int>(RunStream::Twists)];

  for (const auto& [counter, unlocked, draws] : {std::tuple(0, List<int>{}, 0), {1, {1}, 0}, {3, {1, 2}, 1}}) {
    CurrentSave()->locationCounters->counts.Set(place->id, counter);
    picker->RebuildForRun();
    EXPECT_EQ(orders(), unlocked) << counter;
    const int before = twists.position;
    // Twists with chance 0 must leave the stream untouched, so both bounds are 0 for the first two
    // rows. With the twist of chance 0.5 unlocked, a pick may take one or two draws.
    picker->PickForEncounter();
    EXPECT_GE(twists.position - before, draws) << counter;
    EXPECT_LE(twists.position - before, 2 * draws) << counter;
  }
}

TEST_F(RunScript, AFightNodePaysLessForEachLeanPerkUnlessFullPayIsHeld) {
  FinishEncounter();
  TheRun()->level = 3;
  const auto node = CommandTemplate::CreateBlank();
  node->type = FightNode;
  TheRun()->currentNodeContent = node;
  // The perks add up, since nothing is locked again between the rows: 16 at level 3, then 12, then
  // 8 with both lean perks held, and 16 again once full pay joins them.
  for (const auto& [perk, pay] : {std::pair<std::string_view, int>({}, 16),
                                  {run_perks::kLeanPay, 12},
                                  {run_perks::kLeanerPay, 8},
                                  {run_perks::kFullPay, 16}}) {
    if (!perk.empty()) CurrentSave()->unlockRecords->Unlock(PerkTable::Get(perk));
    TheRun()->script = {Step(CommandType::EnterNode), Step(Kind7)};
    TheRun()->scriptIndex = 0;
    TheRun()->Advance();
    EXPECT_EQ(encounter->currentRecord->pendingCoins, pay) << perk;
    FinishEncounter();
  }
}

TEST_F(RunScript, EnteringANodePaysItsCoinBeforeTheNodeIsAnnounced) {
  GameManager::Instance()->features.coinPerNode = true;
  List<int> coinsSeen;
  TheRun()->nodeEntering.Add(Unowned([&coinsSeen] { coinsSeen.Add(Coins()); }));
  const auto content = CommandTemplate::CreateBlank();
  Ref<CommandTemplate> entered;
  TheRun()->nodeEntered.Add(Unowned([&entered](auto, auto, Ref<CommandTemplate> at, auto) { entered = at; }));
  TheRun()->EnterNode(nullptr, content);
  // The listener of nodeEntering already sees the extra coin, which fixes the order: pay first,
  // then announce.
  EXPECT_THAT(coinsSeen, ElementsAre(kCoins + 1));
  EXPECT_EQ(entered, content);
  EXPECT_EQ(TheRun()->level, 1);
}

TEST_F(RunScript, AnEndRequestWinsTheRunAtTheHubAndATutorialWinIsNotRecorded) {
  List<std::pair<bool, bool>> ends;
  int wins = 0;
  TheRun()->runEnded.Add(Unowned([&ends](bool won, bool requested) { ends.Add({won, requested}); }));
  TheRun()->runWon.Add(Unowned([&wins] { ++wins; }));
  const auto save = GameManager::Instance()->currentSave;
  const int history = save->runHistory.Count();

  // RequestRunEnd() leaves a request; the run is won when the hub is asked for, and runEnded then
  // carries true as its second argument.
  TheRun()->RequestRunEnd();
  TheRun()->RequestHub();
  EXPECT_EQ(save->runHistory.Count(), history + 1);

  // An ended run ignores EndRun(), so the state is reset before the second ending. The tutorial
  // win still raises runEnded and runWon, but adds neither to wins nor to the history.
  TheRun()->ResetRunState();
  TheRun()->isTutorial = true;
  TheRun()->EndRun(true);
  EXPECT_THAT(ends, ElementsAre(Pair(true, true), Pair(true, false)));
  EXPECT_EQ(wins, 2);
  EXPECT_EQ(save->wins, 1);
  EXPECT_EQ(save->runHistory.Count(), history + 1);
}

using Economy = Fight;

TEST_F(Economy, ConditionsReadTheLiveRunAndThenTheSave) {
  Join("DieKind005");
  CurrentSave()->profile->Set("met-the-smith", "true");
  // Values of the run are answered as text, and a stored name comes from the profile. An unknown
  // die gives false, while a name found nowhere gives the missing marker.
  const std::pair<std::string_view, std::string> cases[] = {
      {"coins", std::to_string(kCoins)}, {"partySize", "1"},
      {"hasDie_DieKind005", "true"},     {"hasDie_DieKind002", "false"},
      {"hasDie_Nobody", "false"},        {"consumableRoom", "true"},
      {"met-the-smith", "true"},         {"never-stored", "<missing>"},
  };
  for (const auto& [name, value] : cases) EXPECT_EQ(GameUtils::ResolveVariable(std::string(name)), value) << name;
  const Json hasCoins = Json::Parse(R"({"var": "coins", "op": "greater", "value": 0})");
  EXPECT_TRUE(GameUtils::EvaluateCondition(hasCoins));
  TheRun()->SpendCoins(kCoins);
  EXPECT_FALSE(GameUtils::EvaluateCondition(hasCoins)) << "a condition sees the coins of the moment";
}

TEST_F(Economy, ATextShowsTheLinesOfWhatItsPlaceHasUnlockedOrStillLacks) {
  const std::string text = "{IfNoBramble}|{IfBramble}";
  EXPECT_EQ(GameUtils::ResolveProgressPlaceholders(text), text) << "away from the map nothing is known";
  const auto node = GameObject::Create("Node")->AddComponent<RunMapNode>();
  node->place = PlaceTable::places.Rows().First();
  // Placeholders depend on the place of currentNode. Without a node the text comes back unchanged;
  // with one, the line that does not apply becomes empty and the bar remains.
  TheRun()->currentNode = node;
  const auto line = [](std::string_view key) { return UiTextTable::Get(key)->text; };
  EXPECT_EQ(GameUtils::ResolveProgressPlaceholders(text), line("IfNoBramble") + "|");
  CurrentSave()->progress->Add(node->place, UnlockTable::Get(unlock_key::kBramble));
  EXPECT_EQ(GameUtils::ResolveProgressPlaceholders(text), "|" + line("IfBramble"));
}

TEST_F(Economy, WhoeverPaysTheDebtSavesTheRun) {
  // Listeners of outOfCoins get their chance before the run is given up. The balance of -1 is
  // reset to 0 here, so spending 0 afterwards is survivable, and one more coin ends the run once
  // the listener is gone.
  const auto rescue = TheRun()->outOfCoins.Add([] { TheRun()->ResetCoins(); });
  TheRun()->SpendCoins(kCoins + 1);
  EXPECT_TRUE(TheRun()->isActive);
  TheRun()->outOfCoins.Remove(rescue);
  TheRun()->SpendCoins(0);
  EXPECT_TRUE(TheRun()->isActive);
  TheRun()->SpendCoins(1);
  EXPECT_FALSE(TheRun()->isActive);
}

TEST_F(Economy, ThePriceOfAnUpgradeStaysAtItsLastStep) {
  // The cost rises with the upgrades bought and stops at 20, so 19 and 25 bought give the same
  // price.
  for (const auto& [bought, price] : {std::pair(0, 2), {2, 3}, {19, 20}, {25, 20}}) {
    TheRun()->SetUpgradesBought(bought);
    EXPECT_EQ(TheRun()->GetUpgradeCost(), price);
  }
}

TEST_F(Economy, RowActionsSetAndAddToVariablesInTheirScope) {
  const Json actions = Json::Parse(R"({"run": {"set": 3, "up": "+2", "down": "-2", "met": true},
                                       "encounter": {"lit": "+1", "set": "+1"}, "profile": {"seen": true}})");
  // Two rounds separate setting from adding. The plain 3 stays 3, +2 twice gives 4, and -2 from
  // nothing is held at 0. For the key "set", two encounter additions come on top of the run's 3,
  // hence 5 until the fight ends and 3 afterwards.
  for (int i = 0; i < 2; ++i) {
    TheRun()->ApplyVariableAssignments(actions);
    TheRun()->ApplyVariableAssignmentsB(actions);
  }
  TheRun()->ApplyJsonStrings(actions);
  const auto values = [] {
    return List<std::string>{"set", "up", "down", "met", "lit", "seen"}.Map(
        [](const std::string& key) { return TheRun()->GetVariable(key); });
  };
  EXPECT_THAT(values(), ElementsAre("5", "4", "0", "true", "2", "true"));
  FinishEncounter();
  EXPECT_THAT(values(), ElementsAre("3", "4", "0", "true", "<missing>", "true"));
}

TEST_F(Economy, AFilterChangesWhatIsAddedToAHeldVariableAndAScoreIsMirrored) {
  List<std::pair<std::string, int>> changes;
  TheRun()->variableChanged.Add(Unowned([&changes](const std::string& key, int value) { changes.Add({key, value}); }));
  // The filter does not touch the first addition because heat is not held yet: 2, then 2 times 3,
  // gives 8.
  TheRun()->variableDeltaFilter.Add([](const std::string&, int delta) { return delta * 3; });
  TheRun()->AddToVariable("heat", 2);
  TheRun()->AddToVariable("heat", 2);
  TheRun()->SetIntVariable(run_variables::kScore, 3);
  TheRun()->SetIntVariable(run_variables::kScore, 0);
  EXPECT_EQ(TheRun()->GetVariable("heat"), "8");
  EXPECT_EQ(TheRun()->GetVariable(run_variables::kLastScore), "3");
  // An addition reports its filtered delta, 6 and not 8, whereas a set reports the new value, 0
  // and not -3. Setting score to 3 also writes lastScore; setting it to 0 does not, so the earlier
  // score survives.
  EXPECT_THAT(changes,
              ElementsAre(Pair("heat", 2), Pair("heat", 6), Pair("score", 3), Pair("lastScore", 3), Pair("score", 0)));
}

/// The ordinary run over two generated maps, with a stand-in for the HUD that enters every node as an empty one.
class Journey : public Fight {
 protected:
  // Runs twice in the test of the continued run, the second time on a freshly reset engine, so
  // everything the journey needs is built here. The fight left open by Fight::SetUp() is finished
  // first, since the journey begins outside an encounter.
  void SetUp() override {
    Fight::SetUp();
    FinishEncounter();
    TheRun()->ResetCoins();
    BuildRunMap(GameObject::Create("World")->GetTransform(), Canvas::CreateOnScreen("Canvas")->GetTransform())->Bind();
    TheRun()->nextChoicesReady.Add([](auto&&...) { TheRun()->mapView->ConfirmMove(true); });
    TheRun()->nodeEntered.Add([](Ref<RunMapNode>, Ref<RunMapNode>, Ref<CommandTemplate>, Callback<void(bool)> goOn) {
      TheRun()->mapView->SyncPositionNode();
      goOn(false);
    });

    // Two dice, then twenty pairs of MapStep and EnterNode. The map switch goes in before the
    // eleventh pair, which gives ten moves to each map.
    Script& script = RunScriptTable::placeRunScript;
    script = {Step(AddDie, "DieKind005"), Step(AddDie, "DieKind008")};
    for (int move = 0; move < 20; ++move) {
      if (move == 10) script.Add(Step(UnlockNotices));
      script.AddRange(Script{Step(MapStep), Step(CommandType::EnterNode)});
    }
    // The slot has to be chosen before the reload. On the second SetUp() within a test, this is
    // what brings the written run back.
    SaveManager::currentSlot = 1;
    GameManager::Instance()->ReloadCurrentSave();
  }

  /// Returns what the node really held.
  static CommandType Move() {
    const Ref<RunMapNode> node = TheRun()->currentNode->outgoing.First();
    // An empty command takes the place of the generated content, so the node opens no fight or
    // offer, while nodeType still tells what was generated. It is read before Advance(), which may
    // switch to another map.
    const auto empty = CommandTemplate::CreateBlank();
    empty->type = Kind36;
    TheRun()->mapView->TravelTo(node, false);
    TheRun()->EnterNode(node, empty);
    const CommandType held = node->nodeType;
    TheRun()->Advance();
    return held;
  }

  /// All that a continued run must have kept, down to its next draws.
  static std::string Describe() {
    const auto run = TheRun();
    const auto dice = DiceInventory::Instance();
    Json state =
        Json::Array({run->coins, run->level, run->scriptIndex, run->upgradePoints, run->GetVariable("luck"),
                     run->currentNode->place->id, run->destination->id, Json::ArrayOf(run->GetVisitedPlaceIds()),
                     Json::ArrayOf(dice->RosterNames()), Json::ArrayOf(dice->acquisitionCounts.Values()),
                     CommandQueue::dieEntries.Count(), Json::ArrayOf(ConsumableInventory::Instance()->HeldKeys())});
    // Drawing offers makes the random state visible but also uses it up, so two descriptions in a
    // row need not agree even for an untouched run.
    for (Ref<DieDefinition> offered : dice->DrawOfferDefinitions(3, run->level)) state.Add(offered->name);
    for (Ref<Die> member : dice->party) state.Add(member->gear ? member->gear->definition->key : "");
    for (Ref<Relic> relic : RelicInventory::Instance()->held) state.Add(relic->definition->id);
    return state.Dump();
  }
};

TEST_F(Journey, CrossesBothMapsWithOneSwitchAndIsWon) {
  int maps = 0;
  TheRun()->mapChanged.Add(Unowned([&maps](Ref<RunMap>) { ++maps; }));
  TheRun()->StartRunAtPlace();
  EXPECT_EQ(Coins(), RunManager::kStartCoins);
  List<CommandType> held;
  while (TheRun()->isActive && held.Count() < 30) held.Add(Move());
  // The loop is capped at 30 so that a run that does not end fails here instead of hanging. The
  // count is asserted before entries 9 and 19, the last nodes of the two maps, are read.
  ASSERT_EQ(held.Count(), 20);
  EXPECT_EQ(held[9], PlaceEncounterNode);
  EXPECT_EQ(held[19], BattleNode);
  EXPECT_EQ(maps, 2);
  EXPECT_EQ(GameManager::Instance()->currentSave->wins, 1);
  EXPECT_FALSE(SaveManager::HasSavedRun());
}

TEST_F(Journey, AContinuedRunIsTheRunThatWasLeft) {
  TheRun()->StartRunAtPlace();
  GearInventory::Instance()->AddGearToDie("OnceValue", DiceInventory::Instance()->party.First(), true);
  RelicInventory::Instance()->Add(RelicTable::relics.Rows().First()->key, true);
  // Without these two checks, gear or a relic that was not given would be absent on both sides and
  // compare as equal.
  ASSERT_TRUE(DiceInventory::Instance()->party.First()->gear);
  ASSERT_EQ(RelicInventory::Instance()->held.Count(), 1);
  TheRun()->AddUpgradePoints(3);
  TheRun()->SetIntVariable("luck", 7);
  ConsumableInventory::Instance()->AddById(item_keys::kGiftConsumable);
  DiceInventory::Instance()->DrawOfferDefinitions(3, 0);
  // Twelve moves lie beyond the switch after ten, so it is the second map that has to be restored.
  for (int move = 0; move < 12; ++move) Move();
  const std::string left = Describe();
  SaveManager::FinishPendingWrites();

  // Stands for closing and reopening the game, which is why pending writes are finished first. The
  // second SetUp() pairs with the TearDown() that the test framework calls at the end.
  TearDown();
  ResetEngine();
  SetUp();
  TheRun()->ResumeAndNotify();
  EXPECT_EQ(Describe(), left);
  for (int move = 12; move < 20; ++move) Move();
  EXPECT_EQ(GameManager::Instance()->currentSave->wins, 1);
}

TEST_F(Journey, CharactersWaitOnlyOnTheLayersThatTheStoryLeavesFree) {
  using testing::AllOf;
  using testing::AnyOf;
  using testing::Contains;
  using testing::Each;
  TheRun()->StartRunAtPlace();
  const auto save = CurrentSave();
  const auto storyVisitsAt = [&save](const List<int>& levels) {
    CharacterOfferTable::rules.Clear();
    for (int level : levels) {
      const auto rule = New<CharacterOfferRule>();
      rule->id = "visit" + std::to_string(level);
      rule->key = level;
      rule->level = save->GetDifficultyLevel();
      rule->wins = save->GetWinsAtLevel();
      CharacterOfferTable::rules.Add(rule->id, rule);
    }
  };
  /// The layers of the nodes that a character waits on, once per character.
  const auto placed = [](bool onward) {
    const auto run = TheRun();
    // Every node gets blank content first, so that a later call does not count characters placed
    // by an earlier one.
    for (const auto& [layer, nodes] : run->mapView->layers) {
      for (Ref<RunMapNode> node : nodes) node->SetData(CommandTemplate::CreateBlank());
    }
    run->currentMap->isFollowUp = onward;
    ContentPicker::PlaceCharacters(run->mapView->layers, run->currentMap);
    List<int> layers;
    for (const auto& [layer, nodes] : run->mapView->layers) {
      for (Ref<RunMapNode> node : nodes) {
        if (node->record->attachment) layers.Add(layer);
      }
    }
    return layers;
  };

  // The opening map closes the layers that the story names; the onward map closes those of the levels beyond 10.
  storyVisitsAt({2, 4, 5, 6, 7, 8, 9});
  EXPECT_THAT(placed(false), AllOf(Each(AnyOf(3, 10)), Contains(3), Contains(10)));
  // On the onward map level 12 stands for layer 2 and level 19 for layer 9, which leaves 1 and 10
  // free. The opening map must ignore these levels, so it again uses layers that the first set had
  // closed.
  storyVisitsAt({12, 13, 14, 15, 16, 17, 18, 19});
  EXPECT_THAT(placed(true), AllOf(Each(AnyOf(1, 10)), Contains(1), Contains(10)));
  EXPECT_THAT(placed(false), Contains(AnyOf(2, 4, 5, 6, 7, 8, 9)));
}

}  // namespace
}  // namespace pebblor
