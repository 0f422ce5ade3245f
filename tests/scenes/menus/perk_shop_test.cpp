/*
 * Enters the perk shop with a chosen number of points, buys perks by holding a button, and checks
 * the result in the profile in play and in the slot read back from storage. The points arrive as
 * value2 of the scene transition. They either pay for a perk directly or turn into currency at ten
 * to a point, by the convert button or on leaving. The ways out tried here are the pad's North and
 * East, the back button and the pause menu, and after each the slot must hold the bought perk.
 */
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/save/sections/unlock_records.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/screens/perks/counter_panel.h"
#include "runlogic/ui/screens/perks/perk_entry.h"
#include "runlogic/ui/screens/perks/perk_keys.h"
#include "runlogic/ui/screens/perks/perk_list_panel.h"
#include "runlogic/ui/screens/perks/perk_shop_screen.h"
#include "scenes/menus/menu_fixture.h"

namespace pebblor {
namespace {

class PerkShop : public Menus {
 protected:
  // The shop's own perk is unlocked before the transition, on the profile that OpenMenuAsVeteran
  // has set up. ASSERT_TRUE needs a function that returns void, and a failure there ends this
  // helper but not the test that called it.
  void EnterWith(int points) {
    OpenMenuAsVeteran();
    Save()->unlockRecords->Unlock(PerkTable::Get(perk_keys::kPerkShop));
    SceneTransition::Go({.sceneName = std::string(scene_names::kPerkShop), .value2 = points});
    ASSERT_TRUE(Reaches(scene_names::kPerkShop));
    RunSeconds(1);
  }

  static Ref<PerkShopScreen> Shop() { return FindObjectOfType<PerkShopScreen>(); }

  /// Chooses the first perk of the list and holds its points button long enough to buy it.
  static Ref<PerkDefinition> BuyFirstPerkWithPoints() {
    const auto entry = Shop()->perkList->entries.First();
    Click(entry);
    HoldFor(Shop()->perkDetail->pointsBuyPanel, 1.2f);
    return entry->Perk();
  }

  /// The stored slot owns the perk, and keeps as currency what is left of the points the shop was entered with.
  static void ExpectStored(Ref<PerkDefinition> perk, int points) {
    const auto saved = SaveManager::LoadSlot();
    EXPECT_TRUE(saved->unlockRecords->GetValue(perk));
    // With 27 points and a perk that costs 5, the slot must hold (27 - 5) * 10 = 220. The
    // comparison is exact, so the profile must have entered the shop without any currency of its
    // own.
    EXPECT_EQ(saved->metaPoints, (points - perk->cost) * PerkShopScreen::kCurrencyPerPoint);
  }

  // The frames after the release let the game see the button up before the next press or check.
  static void HoldGamepad(GamepadButton button, float seconds) {
    Input::FeedGamepadButton(button, true);
    RunSeconds(seconds);
    Input::FeedGamepadButton(button, false);
    RunFrames(2);
  }
};

TEST_F(PerkShop, AGamepadBuysAPerkAndWhatIsLeftIsSavedAsCurrency) {
  EnterWith(27);
  const auto perk = PerkTable::Get(feature_perks::kThirdSlot);
  PressGamepad(GamepadButton::DpadRight);
  // A hold of 0.7 seconds is too short and must buy nothing; the next one starts afresh and lasts
  // long enough.
  HoldGamepad(GamepadButton::South, 0.7f);
  EXPECT_FALSE(OwnsPerk(perk));
  HoldGamepad(GamepadButton::South, 1.2f);

  PressGamepad(GamepadButton::North);
  ASSERT_TRUE(Reaches(scene_names::kRun));
  EXPECT_EQ(SceneTransition::Pending().runMode, RunMode::AtPlace);
  // The larger slot count shows that the perk already works in the run the shop leads to, beyond
  // being recorded in the slot.
  EXPECT_EQ(GameManager::Instance()->slotCount, GameManager::kExtendedSlotCount);
  EXPECT_TRUE(SaveManager::LoadSlot()->unlockRecords->GetValue(perk));
  EXPECT_EQ(SaveManager::LoadSlot()->metaPoints, (27 - perk->cost) * 10);
}

TEST_F(PerkShop, ByPadItOpensOnTheFirstPerkAndItsWayBackIsTheButtonThatTheBackButtonsPromptShows) {
  OpenMenuAsVeteran();
  // A pad press in the menu switches to gamepad mode before the shop is built. It has to fall
  // between opening the menu and the transition, so the steps of EnterWith are written out here.
  PressGamepad(GamepadButton::DpadUp);
  ASSERT_TRUE(InputManager::Instance()->GamepadMode());
  Save()->unlockRecords->Unlock(PerkTable::Get(perk_keys::kPerkShop));
  SceneTransition::Go({.sceneName = std::string(scene_names::kPerkShop), .value2 = 27});
  ASSERT_TRUE(Reaches(scene_names::kPerkShop));
  RunSeconds(1);
  const auto perk = Shop()->perkList->entries.First()->Perk();
  EXPECT_FALSE(Shop()->noSelectionHint->ActiveSelf());
  // No direction is pressed first: the purchase succeeds only if the shop has opened with its
  // first perk already chosen.
  HoldGamepad(GamepadButton::South, 1.2f);
  EXPECT_TRUE(OwnsPerk(perk));

  const Ref<GamepadPrompt> prompt = Shop()->backButton->GetComponentInChildren<GamepadPrompt>();
  ASSERT_TRUE(prompt);
  EXPECT_TRUE(prompt->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(prompt->icon->sprite, AssetLibrary::Instance()->GetPromptSprite("PadCancel"));
  PressGamepad(GamepadButton::East);
  AwaitMenu();
  EXPECT_TRUE(SaveManager::LoadSlot()->unlockRecords->GetValue(perk));
}

TEST_F(PerkShop, TooFewPointsBuyNothingUntilTheyAreConverted) {
  EnterWith(7);
  const auto entry = Shop()->perkList->entries.First();
  Click(entry);
  HoldFor(Shop()->perkDetail->pointsBuyPanel, 1.2f);
  EXPECT_FALSE(OwnsPerk(entry->Perk()));

  Click(Shop()->convertButton);
  EXPECT_FALSE(Shop()->convertButton->IsInteractable());
  HoldFor(Shop()->perkDetail->currencyBuyPanel, 1.2f);
  EXPECT_TRUE(OwnsPerk(entry->Perk()));
  // The 7 points became 70 of currency, from which the perk's formulaCost is taken. Currency has a
  // price of its own, apart from the cost in points.
  EXPECT_EQ(Save()->metaPoints, 70 - entry->Perk()->formulaCost);

  // A second click on the chosen entry gives up the choice, and the hint for no selection comes
  // back.
  Click(entry);
  EXPECT_TRUE(Shop()->noSelectionHint->ActiveSelf());
}

// After a lost run no coins come to the market: a press on a price that cannot be paid says why, under the prices,
// and the words go with the perk.
TEST_F(PerkShop, APressOnAPriceThatCannotBePaidSaysWhy) {
  EnterWith(0);
  // Both purses must be empty, or one of the two prices could be paid and would give no refusal.
  Save()->metaPoints = 0;
  const auto entries = Shop()->perkList->entries;
  Click(entries[0]);
  const Ref<CounterPanel> counter = Shop()->perkDetail;
  EXPECT_FALSE(counter->refusalLabel->GetGameObject()->ActiveInHierarchy());
  const struct {
    Ref<BuyButtonPanel> price;
    std::string_view says;
  } cases[] = {{counter->pointsBuyPanel, CounterPanel::kShortOfCoinsKey},
               {counter->currencyBuyPanel, CounterPanel::kShortOfStardustKey}};
  for (const auto& [price, says] : cases) {
    HoldFor(price, 1.2f);
    EXPECT_FALSE(OwnsPerk(entries[0]->Perk()));
    EXPECT_TRUE(counter->refusalLabel->GetGameObject()->ActiveInHierarchy()) << says;
    // In the second round the label is already showing from the first, so it is the key that
    // proves the words have changed to suit the other price.
    EXPECT_EQ(counter->refusalLabel->key, says);
  }
  Click(entries[1]);
  EXPECT_FALSE(counter->refusalLabel->GetGameObject()->ActiveInHierarchy()) << "the words stay with another perk";
}

TEST_F(PerkShop, ItsBackButtonLeadsToTheMenuAndKeepsWhatWasBoughtAndThePointsLeft) {
  EnterWith(27);
  const auto perk = BuyFirstPerkWithPoints();
  ASSERT_TRUE(OwnsPerk(perk));
  const auto back = Captioned("Main menu");
  ASSERT_TRUE(back) << "the shop has no way back but the pause menu";
  Click(back);
  AwaitMenu();
  ExpectStored(perk, 27);
}

TEST_F(PerkShop, LeavingThroughThePauseMenuKeepsWhatWasBoughtAndThePointsLeft) {
  EnterWith(27);
  const auto perk = BuyFirstPerkWithPoints();
  ASSERT_TRUE(OwnsPerk(perk));
  // Here the shop is left from the pause menu and not by its own back button, and the slot must
  // come out the same.
  PressKey(Key::Escape);
  RunSeconds(1);
  const auto quit = Captioned("Main menu");
  ASSERT_TRUE(quit);
  Click(quit);
  AwaitMenu();
  ExpectStored(perk, 27);
}

}  // namespace
}  // namespace pebblor
