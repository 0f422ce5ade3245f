/*
 * Drives the developer panel within a running scene, partly by clicks on named buttons and partly
 * by direct calls, and reads the outcome from the panel's fields and the run's shared managers.
 * The fixture turns developer mode on before the run starts and hands each test the panel it
 * found. Tests that call Open() themselves go past the Cheats button, which the first test covers.
 */
#include "runlogic/ui/developer/developer_panel.h"
#include "engine/application.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/developer/action_queue_inspector.h"
#include "support/run_fixture.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

class DeveloperRun : public RunScene {
 protected:
  void SetUp() override {
    Application::SetDeveloper(true);
    Start(RunMode::AtPlace);
    Settle();
    // The panel starts out inactive, so the search must take in inactive objects too.
    panel = FindObjectOfType<DeveloperPanel>(true);
    ASSERT_TRUE(panel);
  }

  void TearDown() override {
    // The flag is static and outlives the fixture: left on, it would carry over into later tests.
    Application::SetDeveloper(false);
    RunScene::TearDown();
  }

  Ref<DeveloperPanel> panel;
};

TEST_F(DeveloperRun, TheCheatsButtonOpensThePanelWhoseButtonsChangeTheRun) {
  EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
  Click(GameObject::Find("Cheats"));
  ASSERT_TRUE(panel->GetGameObject()->ActiveSelf());
  const int coins = RunManager::Instance()->coins;
  Click(GameObject::Find("Coins +8"));
  EXPECT_EQ(RunManager::Instance()->coins, coins + 8);
  Click(GameObject::Find("Close"));
  EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(FindObjectOfType<ActionQueueInspector>());
}

TEST_F(DeveloperRun, APageIsChosenOnceAndACommandPageQueuesNoEffects) {
  panel->Open();
  panel->SelectEffectPage(1);
  // Page 1 gives kind 2, while a command page leaves 0.
  EXPECT_EQ(panel->effectKind, 2);
  EXPECT_TRUE(panel->pages[1]->ActiveSelf());
  // A marker value: had the second call set the page up again, 7 would have turned back into 2.
  panel->effectKind = 7;
  panel->SelectEffectPage(1);
  EXPECT_EQ(panel->effectKind, 7) << "The same page again does nothing";
  panel->SelectCommandPage(3);
  EXPECT_EQ(panel->effectKind, 0);
  EXPECT_TRUE(panel->commandMode);
  EXPECT_FALSE(panel->pages[1]->ActiveSelf());
  panel->ResetPages();
  EXPECT_EQ(panel->currentPage, -1);
  EXPECT_FALSE(panel->commandMode);
}

TEST_F(DeveloperRun, ARandomPartyHasSixDiceWithGear) {
  panel->Open();
  Click(GameObject::Find("Random party"));
  const auto& party = DiceInventory::Instance()->party;
  // Checked first, since All() would also pass on an empty party.
  ASSERT_EQ(party.Count(), DiceInventory::kRunCapacity);
  EXPECT_TRUE(party.All([](const Ref<Die>& die) { return static_cast<bool>(die->gear); }));
  EXPECT_GT(ConsumableInventory::Instance()->Count(), 0);
}

TEST_F(DeveloperRun, AFightsDieComesAndGoesOnTheFightsBoardWhateverBoardThePanelHolds) {
  panel->Open();
  // With no board of its own, the panel can only succeed through the encounter's board.
  panel->board = nullptr;
  const Ref<Board> board = EncounterController::Instance()->board;
  ASSERT_TRUE(board);
  // Counts afresh at each call, so the same check serves after the adding and the removal.
  const auto named = [&board] {
    return board->SpecialDice().CountIf([](Ref<Die> die) { return die->definition->name == "DieKind079"; });
  };
  panel->dieNameInput->SetText("DieKind079");
  panel->AddDie();
  Settle();
  EXPECT_EQ(named(), 1);
  panel->dieNameInput->SetText("DieKind079");
  panel->RemoveDie();
  Settle();
  EXPECT_EQ(named(), 0);
}

}  // namespace
}  // namespace pebblor
