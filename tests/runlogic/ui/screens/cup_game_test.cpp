/*
 * Plays the cup game in the loaded run scene, by mouse and by gamepad, and checks what it hands to
 * the command queue. Each test starts with Begin, which opens the gear offer and waits for its
 * start button. The shuffle then runs until every cup can be picked, and the game is left through
 * the continue button. Winnings are read as a change in the static lists of the command queue, so
 * counts are taken before the pick and compared after it.
 */
#include "engine/scene/game_object.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/config/ui_configs.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/cups/cup_offer_panel.h"
#include "runlogic/ui/screens/cups/gear_offer_screen.h"
#include "scenes/input_bindings.h"
#include "support/engine_test.h"
#include "support/run_fixture.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

class CupGame : public testing::Test {
 protected:
  void TearDown() override { hud = nullptr; }

  void Begin() {
    ASSERT_NO_FATAL_FAILURE(LoadRunScene(RunMode::None));
    RunSeconds(1);
    hud = FindObjectOfType<HudNavigator>();
    GameManager::Instance()->dialoguesDisabled = true;
    RunManager::Instance()->PrepareMaplessRun(7);
    // Whatever listened here is dropped, so that leaving the offer only raises the count and opens
    // no dialogue through this event.
    RunManager::Instance()->characterDialogueRequested.Clear();
    RunManager::Instance()->characterDialogueRequested.Add(Unowned([this](Ref<CharacterOffer>) { ++continues; }));
    RunManager::Instance()->RequestGearOffer(false);
    panel = FindObjectOfType<GearOfferScreen>()->panel;
    ASSERT_TRUE(RunUntil([this] { return panel->startButton->GetGameObject()->ActiveInHierarchy(); }, 20));
  }

  // Finds the prize cup by its content while the fronts still show, then starts the shuffle. The
  // reference stays on that cup wherever it moves, so a test knows the answer without following
  // it.
  Ref<OfferCup> Shuffle() {
    const Ref<OfferCup> prize = panel->board->cups.Find([](Ref<OfferCup> cup) { return cup->Entry()->HasContent(); });
    EXPECT_TRUE(prize->ShowingFront());
    EXPECT_TRUE(prize->IsWobbling());
    Click(panel->startButton);
    // A click during the shuffle must not count as a pick: the continue button stays hidden.
    Click(prize);
    EXPECT_FALSE(panel->continueButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(
        RunUntil([this] { return panel->board->cups.All([](Ref<OfferCup> cup) { return cup->Pickable(); }); }, 30));
    return prize;
  }

  void Finish() {
    ASSERT_TRUE(RunUntil([this] { return panel->continueButton->GetGameObject()->ActiveInHierarchy(); }, 20));
    Click(panel->continueButton);
  }

  Ref<HudNavigator> hud;
  Ref<CupOfferPanel> panel;
  int continues = 0;
};

TEST_F(CupGame, ThePrizeCupWinsItsPrizeAfterTheShuffle) {
  Begin();
  const Ref<OfferCup> prize = Shuffle();
  // The cups have moved, but each still stands on the slot of its place in the list.
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(panel->board->cups[i]->GetTransform()->LocalPosition().x, panel->board->slots[i]->LocalPosition().x,
                0.5f);
  }
  // The prize may be a gear or a relic, so the two counts are added up: with 2 and 1 before the
  // pick, the sum must be 4 after it.
  const int gear = CommandQueue::offeredGear.Count();
  const int relics = CommandQueue::relicOffers.relics.Count();
  Click(prize);
  EXPECT_EQ(CommandQueue::offeredGear.Count() + CommandQueue::relicOffers.relics.Count(), gear + relics + 1);
  Finish();
  EXPECT_TRUE(prize->winObject->ActiveSelf());
  EXPECT_EQ(continues, 1);
}

TEST_F(CupGame, TheCupsKeepTheTuningTheyTookThroughAReload) {
  Begin();
  const Ref<OfferCup> cup = panel->board->cups.First();
  const Ref<PanelConfig> taken = cup->Config();
  EXPECT_EQ(panel->board->Config(), taken);
  ConfigAssetRegistry::Reload();
  // If the reload gave back the same object, the two checks after this one would hold without
  // proving anything.
  ASSERT_NE(ConfigAssetRegistry::PanelConfig(), taken);
  EXPECT_EQ(cup->Config(), taken);
  EXPECT_EQ(panel->board->Config(), taken);
}

TEST_F(CupGame, AnEmptyCupGivesNothing) {
  Begin();
  const Ref<OfferCup> prize = Shuffle();
  const Ref<OfferCup> empty = panel->board->cups.Find([&](Ref<OfferCup> cup) { return cup != prize; });
  const int gear = CommandQueue::offeredGear.Count();
  const int relics = CommandQueue::relicOffers.relics.Count();
  // The first pick decides the game. The click on the prize comes after it and must change neither
  // count.
  Click(empty);
  Click(prize);
  Finish();
  EXPECT_TRUE(empty->loseObject->ActiveSelf());
  EXPECT_EQ(CommandQueue::offeredGear.Count(), gear);
  EXPECT_EQ(CommandQueue::relicOffers.relics.Count(), relics);
  EXPECT_EQ(continues, 1);
}

TEST_F(CupGame, TheGamepadAloneShufflesFindsThePrizeAndGoesOn) {
  Begin();
  const auto press = [](InputActionId id) { PressGamepad(*GamepadButtonOf(id)); };
  const Ref<OfferCup> prize = panel->board->cups.Find([](Ref<OfferCup> cup) { return cup->Entry()->HasContent(); });
  press(InputActionId::Confirm);
  EXPECT_FALSE(panel->startButton->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(
      RunUntil([this] { return panel->board->cups.All([](Ref<OfferCup> cup) { return cup->Pickable(); }); }, 30));
  const Ref<SelectionGroup> focus = panel->board->selection;
  // Every cup that a click may pick is marked alike; by pad the focus is on one of them at once, and it alone is
  // marked, as it moves.
  const auto marked = [this] {
    return panel->board->cups.Where([](Ref<OfferCup> cup) { return cup->marker->ActiveSelf(); });
  };
  // Six moves at most are tried. The loop ends early on the prize, and the assert after it catches
  // a focus that never got there.
  for (int step = 0; step < 6; ++step) {
    // An assert rather than an expectation, as the next line takes the first marked cup and needs
    // one to be there.
    ASSERT_EQ(marked().Count(), 1) << "step " << step;
    EXPECT_EQ(Ref<ISelectableItem>(marked().First()), focus->GetCurrent());
    if (focus->GetCurrent() == Ref<ISelectableItem>(prize)) break;
    press(InputActionId::Right);
  }
  ASSERT_EQ(focus->GetCurrent(), Ref<ISelectableItem>(prize));
  const int won = CommandQueue::offeredGear.Count() + CommandQueue::relicOffers.relics.Count();
  press(InputActionId::Submit);
  // The second press meets a game that is already decided, so the sum may still rise by one only.
  press(InputActionId::Submit);
  EXPECT_EQ(CommandQueue::offeredGear.Count() + CommandQueue::relicOffers.relics.Count(), won + 1);
  ASSERT_TRUE(RunUntil([this] { return panel->continueButton->GetGameObject()->ActiveInHierarchy(); }, 20));
  press(InputActionId::Confirm);
  EXPECT_TRUE(prize->winObject->ActiveSelf());
  EXPECT_EQ(continues, 1);
}

}  // namespace
}  // namespace pebblor
