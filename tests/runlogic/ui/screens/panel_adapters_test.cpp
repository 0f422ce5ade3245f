/*
 * Builds panels and their adapters on fresh canvases, drives them through direct calls, raised
 * events, clicks and simulated time, then checks what a player would see: label text, colours,
 * group alphas and whether objects are active. The PanelAdapters tests run on the Fight fixture,
 * which supplies the dice and configuration they look up. The BoardInfoAdapters tests do without
 * it, because they begin from a missing palette or status list and bring it in halfway.
 */
#include "runlogic/presentation/props/panel_adapters.h"
#include "engine/graphics/light.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/actor/battle_character.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/events/run_event_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/props/character_slot.h"
#include "runlogic/presentation/props/die_request_panel.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_status_list.h"
#include "runlogic/ui/screens/events/event_choice_list.h"
#include "runlogic/ui/screens/home/party_lineup_panel.h"
#include "runlogic/ui/screens/party/die_summary_card.h"
#include "runlogic/ui/screens/scene_adapters/board_info_adapters.h"
#include "runlogic/ui/screens/scene_adapters/counter_fade_adapter.h"
#include "runlogic/ui/screens/scene_adapters/counter_panels.h"
#include "runlogic/ui/screens/shared/badges.h"
#include "runlogic/ui/screens/shared/count_panel.h"
#include "runlogic/ui/screens/shared/info_panels.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/fight/board_screen.h"
#include "scenes/shops/adapter_props.h"
#include "scenes/shops/shop_screens.h"
#include "scenes/widgets/widgets.h"
#include "support/fight.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using PanelAdapters = Fight;

// Closing is reported once for each ShowCount: the second Close in a row leaves the tally at 1,
// and only a new count lets the next Close raise it to 2.
TEST_F(PanelAdapters, TheClosableCountTellsItsOwnerOncePerCount) {
  const Ref<ClosablePanelAdapter> adapter = BuildClosableCount(Canvas::CreateOnScreen("Count"));
  int closed = 0;
  adapter->SetClosedHandler(Unowned([&] { ++closed; }));
  RunFrames(1);
  adapter->ShowCount(3);
  // The escape is the multiplication sign, so a count of 3 reads as that sign followed by 3.
  EXPECT_EQ(adapter->panel->countLabel->GetText(), "\u00d73");
  adapter->panel->Close();
  adapter->panel->Close();
  EXPECT_EQ(closed, 1);
  adapter->ShowCount(4);
  adapter->panel->Close();
  EXPECT_EQ(closed, 2);
}

TEST_F(PanelAdapters, TheOfferHeaderHandsOutItsRowsAndForwardsTheChoice) {
  const Ref<OfferHeaderAdapter> header = BuildOfferHeader(Canvas::CreateOnScreen("Header"));
  // Hide does two jobs: it deactivates the header and returns the list's own rows. Rows taken
  // while hidden therefore stay usable after Show, as the toggles below rely on.
  const List<Ref<EventChoiceRow>> rows = header->Hide();
  EXPECT_FALSE(header->GetGameObject()->ActiveSelf());
  EXPECT_EQ(rows, header->panel->list->rows);
  Ref<RunEvent> chosen;
  header->SetChosenHandler(Unowned([&](Ref<RunEvent> event) { chosen = event; }));
  header->Show(RunEventTable::pools.At("night-market-lanterns"));
  EXPECT_TRUE(header->GetGameObject()->ActiveSelf());
  rows[0]->Toggle();
  rows[0]->Toggle();
  // Stops here if no event arrived; the comparison alone would also pass with null on both sides.
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen, rows[0]->GetEvent());
}

TEST_F(PanelAdapters, TheCharacterSlotAdapterPutsTheCharacterInItsSlot) {
  const Ref<CharacterSlotAdapter> adapter = BuildCharacterSlotAdapter(Canvas::CreateOnScreen("Slot"));
  const Ref<BattleCharacter> character = ui::Empty(Canvas::CreateOnScreen("Body")).Add<BattleCharacter>();
  adapter->SetCharacter(character);
  EXPECT_EQ(adapter->Panel()->character, character);
}

TEST_F(PanelAdapters, SettingALineupCardsStatePicksItAndUnsettingItClearsThePick) {
  const auto place = ui::Card(Canvas::CreateOnScreen("Lineup"));
  const auto slot = With<LineupDieSlot>(place);
  slot->card = BuildDieSummaryCard(place);
  List<bool> cleared;
  // Only the third argument, the clear flag, is recorded; the list also fixes the number and order
  // of the calls.
  slot->card->SetHandler(Unowned([&](Ref<DieSummaryCard>, bool, bool clear) { cleared.Add(clear); }));
  slot->SetCardState(true);
  slot->SetCardState(false);
  EXPECT_EQ(cleared, (List<bool>{false, true}));
}

TEST_F(PanelAdapters, AnUpgradePipTakesItsPaletteColourButKeepsItsOwnAlpha) {
  const Ref<DieSummaryCard> card = BuildDieSummaryCard(ui::Card(Canvas::CreateOnScreen("Card")));
  const Ref<UpgradePip> pip = card->pips->pips[0];
  constexpr float kFaded = 0.5f;
  // The alpha must be set before Show, which takes the palette's red, green and blue but has to
  // leave this 0.5 in place.
  pip->image->color = Color::kWhite.WithAlpha(kFaded);
  pip->Show(DieShowing("PlainDew")->definition, 1, /*current=*/true);
  EXPECT_EQ(pip->image->color, GameUtils::GetColorPalette()->pipCurrentColor.WithAlpha(kFaded));
}

TEST_F(PanelAdapters, TheDieRequestPanelFollowsTheInventorysRequestsOnlyWhileEnabled) {
  const Ref<DieRequestPanel> panel = BuildDieRequestPanel(Canvas::CreateOnScreen("Request"));
  RunFrames(1);
  EXPECT_FALSE(panel->IsShown());
  const Ref<Die> die = DieShowing("PlainDew");
  const auto dice = DiceInventory::Instance();
  dice->showRequest.Raise(die);
  EXPECT_TRUE(panel->IsShown());
  EXPECT_EQ(panel->diePanel->title->GetText(), die->definition->title);
  // A show request leaves the class label off; it takes a refresh request for the same die to turn
  // it on.
  EXPECT_FALSE(panel->extraPanel->classLabel->GetGameObject()->ActiveSelf());
  dice->refreshRequest.Raise(die);
  EXPECT_TRUE(panel->extraPanel->classLabel->GetGameObject()->ActiveSelf());
  dice->closeRequest.Raise();
  EXPECT_FALSE(panel->IsShown());

  // A second show and close proves the panel still listens after its first close. It is closed
  // again before being disabled, so the last check can only fail if the disabled panel answers the
  // request.
  RunFrames(1);
  dice->showRequest.Raise(die);
  EXPECT_TRUE(panel->IsShown());
  dice->closeRequest.Raise();
  panel->GetGameObject()->SetActive(false);
  dice->showRequest.Raise(die);
  EXPECT_FALSE(panel->IsShown());
}

TEST_F(PanelAdapters, ThePointsThatAChangeBringsForwardGiveWayToTheCoinsFiveSecondsLaterButAToggleStays) {
  const Ref<CounterFadeAdapter> counter = BuildCoinCounter(Canvas::CreateOnScreen("Coins"), true);
  counter->Init();
  RunFrame();
  // Both alphas must be at their end values, so a fade still under way counts as not showing the
  // coins.
  const auto showsCoins = [&] { return counter->mainGroup->GetAlpha() == 1 && counter->profileGroup->GetAlpha() == 0; };
  EXPECT_TRUE(showsCoins());

  counter->ShowProfileGain();
  EXPECT_FALSE(showsCoins());
  RunSeconds(3);
  counter->ShowProfileGain();
  // This makes 5.2 seconds since the first gain but only 2.2 since the second. Had the second gain
  // restarted the wait, the coins would not be due until 8 seconds.
  RunSeconds(2.2f);
  EXPECT_TRUE(showsCoins()) << "five seconds after the first change, not the second";

  counter->ShowProfileLoss();
  counter->ShowValue(7);
  EXPECT_TRUE(showsCoins()) << "coins come back at once";
  // A right click must not toggle; the plain click after it does.
  Click(counter, MouseButton::Right);
  EXPECT_TRUE(showsCoins());
  Click(counter);
  EXPECT_FALSE(showsCoins());
  // Six seconds outlasts the five-second wait, so a timer left over from the loss above would show
  // up here too.
  RunSeconds(6);
  EXPECT_FALSE(showsCoins()) << "no timer takes a toggle back";
}

// The run ends in debt on a turn that the coins could not pay; the purse on screen then reads nought, not a debt.
TEST_F(PanelAdapters, TheCoinCounterNeverReadsLessThanNought) {
  const Ref<CounterFadeAdapter> counter = BuildCoinCounter(Canvas::CreateOnScreen("Coins"), true);
  counter->Init();
  const Ref<TextLabel> label = counter->numberLabel->label;
  counter->ShowValue(3);
  EXPECT_EQ(label->GetText(), "3");
  // The argument is the new total, not a difference: starting from 3, neither adding nor
  // subtracting -1 would give 0. Both ways of showing a value stop at nought.
  counter->ShowValueSpent(-1);
  EXPECT_EQ(label->GetText(), "0");
  counter->ShowValue(-4);
  EXPECT_EQ(label->GetText(), "0");
}

// Without the fight's fixture: the engine starts with no palette and no status list.
TEST(BoardInfoAdapters, TheLightsKeepTheirColourUntilThereIsAPalette) {
  const auto adapter = GameObject::Create("Lights")->AddComponent<LightColourAdapter>();
  const auto light = GameObject::Create("Sun")->AddComponent<Light>();
  adapter->lights.Add(light);
  light->color = Color::kBlack;
  // With no palette, each of the three calls has to leave the black set above untouched.
  adapter->Reset();
  adapter->ApplySecondColour();
  adapter->ApplyThirdColour();
  EXPECT_EQ(light->color, Color::kBlack);

  // The same adapter picks up the colour once the registry is loaded, so an earlier miss must not
  // be remembered.
  ConfigAssetRegistry::Reload();
  adapter->ApplyThirdColour();
  EXPECT_EQ(light->color, GameUtils::GetColorPalette()->thirdLightColor);
}

TEST(BoardInfoAdapters, TheSidePanelFollowsTheStatusListOnlyWhenTheRunHasOne) {
  const auto adapter = GameObject::Create("Side panel")->AddComponent<StatusPanelAdapter>();
  adapter->detailPanel = GameObject::Create("Detail")->AddComponent<AttachedRulePanel>();
  adapter->Init();
  // Has to be checked before the Instance call below, which brings the list into being.
  EXPECT_FALSE(RunStatusList::HasInstance()) << "the panel makes no list of its own";

  const Ref<RunStatusList> statuses = RunStatusList::Instance();
  adapter->Subscribe();
  EXPECT_TRUE(statuses->changed.HasHandlers());
  adapter->Unsubscribe();
  // No handler may remain, so whatever Subscribe adds to the event, Unsubscribe must remove.
  EXPECT_FALSE(statuses->changed.HasHandlers());
}

}  // namespace
}  // namespace pebblor
