/*
 * Checks what the game manager does when a run ends, when a save's perks are applied, and when a
 * condition asks for a value by name. The fixture loads the data tables and puts a new save into
 * slot 1 before each test. Results of a run are read back from the stored slot, not from the save
 * in memory.
 */
#include "runlogic/framework/game_manager.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/profile_values.h"
#include "runlogic/save/sections/unlock_records.h"
#include "scenes/audio/audio_setup.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

class Game : public testing::Test {
 protected:
  void SetUp() override {
    GameDataRoot::Instance()->LoadAll();
    BuildAudioManager();
    SaveManager::currentSlot = 1;
    GameManager::Instance()->SetCurrentSave(New<SaveData>(1), 1);
  }
};

TEST_F(Game, EndingARunFilesItAndWritesTheSlot) {
  struct Case {
    bool won, discard, presentation;
    int history, wins;
  };
  const auto game = GameManager::Instance();
  const auto run = RunManager::Instance();
  // A discarded run leaves neither history nor a win. A win in presentation mode is filed in the
  // history but not counted.
  for (const Case& end : {Case{true, false, false, 1, 1}, Case{false, false, false, 1, 0},
                          Case{true, true, false, 0, 0}, Case{true, false, true, 1, 0}}) {
    // A new save for each case starts the counts from zero and the run number from one.
    game->currentSave = New<SaveData>(1);
    game->presentationMode = end.presentation;
    // Puts a saved run into the slot, so that its absence below shows that EndRun removed it. The
    // busy flag is set for the same reason: CanInteract must be true again afterwards.
    SaveManager::SaveRunSnapshot();
    game->sceneBusy = true;
    // A guided run is discarded.
    run->isActive = true;
    run->isTutorial = end.discard;
    run->EndRun(end.won);

    const auto stored = SaveManager::LoadSlot();
    EXPECT_EQ(stored->runHistory.Count(), end.history);
    EXPECT_EQ(stored->runNumber, 1 + end.history);
    EXPECT_EQ(stored->wins, end.wins);
    EXPECT_EQ(stored->GetWinsAtLevel(), end.wins);
    EXPECT_FALSE(stored->savedRun);
    EXPECT_TRUE(game->CanInteract());
  }
}

TEST_F(Game, OneSavesPerksDoNotStayOnForAnother) {
  const auto game = GameManager::Instance();
  for (const auto& perk : PerkTable::perks) game->currentSave->unlockRecords->Unlock(perk);
  game->ApplyUnlocks(game->currentSave->unlockRecords);
  EXPECT_TRUE(game->features.shopDiscount);
  EXPECT_EQ(game->slotCount, 3);
  // The second save has unlocked nothing. Applying it must switch features off and bring the slots
  // from 3 back to 2, not just add to what is on.
  game->ApplyUnlocks(New<SaveData>(2)->unlockRecords);
  EXPECT_FALSE(game->features.shopDiscount);
  EXPECT_EQ(game->slotCount, 2);
}

TEST_F(Game, ConditionsReadTheLiveGameAndThenTheProfile) {
  RunManager::Instance()->coins = 12;
  GameManager::Instance()->currentSave->profile->Set("mood", "calm");
  for (const auto& [name, value] : {std::pair("coins", "12"),
                                    {"consumableRoom", "true"},
                                    {"milestoneLevel", "-1"},
                                    {"hasDie_Nobody", "false"},
                                    {"mood", "calm"}}) {
    EXPECT_EQ(GameUtils::ResolveVariable(name), value);
  }
  // Neither the live game nor the profile knows this name, so the marker for a missing value comes
  // back.
  EXPECT_EQ(GameUtils::ResolveVariable("unheardOf"), kMissingVariable);
}

}  // namespace

}  // namespace pebblor
