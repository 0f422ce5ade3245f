#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/feedback_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/callback.h"
#include "engine/core/coroutine.h"
#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_label.h"
#include "runlogic/actions/commands/command.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/data/dice/die_trait_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/pointer_follower.h"
#include "runlogic/framework/feature_flags.h"
#include "runlogic/framework/game_language.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/rules/gear.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/item_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/hud_screen.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/hover_caption.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/nav_arrows.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/die_info/die_keywords.h"
#include "runlogic/ui/screens/die_info/die_pages.h"
#include "runlogic/ui/screens/die_info/die_sheet_panel.h"
#include "runlogic/ui/screens/die_info/face_list.h"
#include "runlogic/ui/screens/draft/die_card.h"
#include "runlogic/ui/screens/draft/die_choice_request.h"
#include "runlogic/ui/screens/draft/die_choice_screen.h"
#include "runlogic/ui/screens/draft/die_draft_panel.h"
#include "runlogic/ui/screens/home/hud_home_screen.h"
#include "runlogic/ui/screens/hub/gear_reveal_panel.h"
#include "runlogic/ui/screens/map/run_map_screen.h"
#include "runlogic/ui/screens/party/die_slot_panel.h"
#include "runlogic/ui/screens/party/gear_assign_panel.h"
#include "runlogic/ui/screens/party/party_full_panel.h"
#include "runlogic/ui/screens/repair/gear_removal_panel.h"
#include "runlogic/ui/screens/repair/repair_slots.h"
#include "runlogic/ui/screens/repair/shop_flow_panel.h"
#include "runlogic/ui/screens/repair/shop_panel.h"
#include "runlogic/ui/screens/shared/badges.h"
#include "runlogic/ui/screens/shop/offer_rows.h"
#include "runlogic/ui/screens/shop/offer_slots.h"
#include "runlogic/ui/screens/shop/price_tag.h"
#include "runlogic/ui/screens/shop/stock_panel.h"
#include "runlogic/ui/screens/upgrade/die_upgrade_panel.h"
#include "runlogic/ui/screens/upgrade/upgrade_die_picker.h"
#include "runlogic/ui/screens/upgrade/upgrade_option_panel.h"
#include "scenes/input_bindings.h"
#include "support/engine_test.h"
#include "support/lesson_layout.h"
#include "support/run_fixture.h"
#include "support/scripted_player.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using Id = InputActionId;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr int kCoins = 60;
constexpr std::string_view kStuckGear = "Plain";

/// Stands in for the hub, and counts how often a screen hands back to it.
class CountingHub final : public HudScreen {
 public:
  void MarkReturning() override { ++returns; }

  int returns = 0;
};

class Choices : public testing::Test {
 protected:
  void TearDown() override { hud = nullptr; }

  /// The real run scene, reached through the loader, but with no run begun.
  void EnterRunScene() {
    ASSERT_NO_FATAL_FAILURE(LoadRunScene(RunMode::None));
    Settle();
    hud = FindObjectOfType<HudNavigator>();
    GameManager::Instance()->dialoguesDisabled = true;
    Run()->PrepareMaplessRun(7);
    Run()->AddCoins(kCoins);
  }

  static void Settle() {
    RunSeconds(1.5f);
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->CanInteract(); }));
  }

  /// A run without a map that rests at the hub, with so many dice that can all be upgraded for points.
  void Begin(int partySize = 2) {
    EnterRunScene();
    Run()->hubRequested.Clear();
    Run()->hubRequested.Add(Unowned([this](Ref<Command>) { ++advances; }));
    hud->hubScreen = GameObject::Create("Hub")->AddComponent<CountingHub>();
    hud->Show(hud->hubScreen);
    for (int i = 0; i < partySize; ++i) Dice()->AddDie(NewDie(), {.quiet = true});
    Settle();
  }

  static Ref<Die> NewDie() {
    return Dice()->CreateDie(DieCatalogue::definitions.Rows().Find([](Ref<DieDefinition> row) {
      return row->upgrades.Count() >= 2 && row->dieClass == DieClass::Flint && !row->isSpecial &&
             row->name != die_names::kCompanion && !Dice()->OwnsDefinition(row);
    }));
  }

  static Ref<RunManager> Run() { return RunManager::Instance(); }
  static Ref<DiceInventory> Dice() { return DiceInventory::Instance(); }
  static FeatureFlags& Perks() { return GameManager::Instance()->features; }
  int Returns() const { return hud->hubScreen.As<CountingHub>()->returns; }

  /// The panel that a request has brought up.
  template <class Panel>
  static Ref<Panel> Await() {
    Settle();
    return FindObjectOfType<Panel>();
  }

  static void Pad(const List<InputActionId>& inputs) {
    for (InputActionId id : inputs) PressGamepad(*GamepadButtonOf(id));
  }

  /// What a look at the home screen does to the current one: its left arrow leads home, and home's right arrow back.
  void LookAwayAndBack() {
    const Ref<UiScreen> current = hud->CurrentScreen();
    Click(hud->navArrows->arrows.At(NavDirection::Left));
    Settle();
    ASSERT_EQ(hud->CurrentScreen(), Ref<UiScreen>(hud->homeScreen));
    Click(hud->navArrows->arrows.At(NavDirection::Right));
    Settle();
    ASSERT_EQ(hud->CurrentScreen(), current);
  }

  static Ref<DieDraftPanel> OpenDraft(bool pick) {
    Run()->encounterRequested.Raise(3, pick, nullptr, pick ? nullptr : EncounterTable::definitions.At("first-light"),
                                    false);
    return Await<DieDraftPanel>();
  }

  static Ref<StockPanel> OpenShop() {
    const auto content = CommandTemplate::CreateBlank();
    content->type = CommandType::SupplyNode;
    Run()->dieChoiceRequested24.Raise(3, true, 0, content);
    return Await<StockPanel>();
  }

  /// Opens the upgrade of the party's die, with the points that it costs.
  static Ref<DieUpgradePanel> OpenUpgradeOf(Ref<Die> die) {
    Run()->SetUpgradePoints(Run()->GetUpgradeCost());
    Run()->RequestDieUpgrade();
    Click(Await<UpgradeDiePicker>()->slots[Dice()->party.IndexOf(die)]);
    return Await<DieUpgradePanel>();
  }

  /// Adds the new die to the party and opens its upgrade.
  static Ref<DieUpgradePanel> OpenUpgradeOfNew(Ref<Die> die) {
    Dice()->AddDie(die, {.quiet = true});
    Settle();
    return OpenUpgradeOf(die);
  }

  static Ref<PartyFullPanel> MeetFullParty(Ref<Die> newcomer) {
    EXPECT_FALSE(Dice()->AddDie(newcomer));
    return Await<PartyFullPanel>();
  }

  static Ref<GearAssignPanel> OfferGear(Ref<Gear> gear) {
    Run()->RequestHudScreen12(gear);
    return Await<GearAssignPanel>();
  }

  static void Hold(Ref<UpgradeOptionPanel> option, float seconds) {
    Hover(option->holdButton);
    HoldMouse();
    RunSeconds(seconds);
    ReleaseMouse();
  }

  /// A reload keeps the rows it already has, so the dice, their faces and traits and the words these name are read
  /// afresh.
  static void ReadDiceIn(GameLanguage language) {
    GameManager::Instance()->languageIndex = static_cast<int>(language);
    KeywordTable::keywords.Clear();
    KeywordTable::compendiumKeywords.Clear();
    DieFaceTable::faces.Clear();
    DieTraitTable::traits.Clear();
    DieCatalogue::upgrades.Clear();
    KeywordTable::Load();
    DieFaceTable::Load();
    DieTraitTable::Load();
    DieCatalogue::LoadUpgrades();
    DieCatalogue::Load();
  }

  Ref<HudNavigator> hud;
  int advances = 0;
};

TEST_F(Choices, MarksArePaidAtTheDrawAndCanBeTakenBackWhenTooDear) {
  Begin(0);
  Perks().draftButtonUnlocked = true;
  Run()->SetCoins(10);
  const auto draft = OpenDraft(/*pick=*/false);
  for (int i = 0; i < 3; ++i) Click(draft->cards[i]->button);
  Click(draft->drawButton);
  EXPECT_FALSE(draft->cards[0]->die);

  Click(draft->cards[1]->button);
  Click(draft->drawButton);
  Settle();
  EXPECT_EQ(Run()->coins, 2);
  EXPECT_EQ(draft->cards[0]->die->definition->dieClass, DieClass::Flint);
  EXPECT_EQ(draft->cards[2]->die->definition->dieClass, DieClass::Flint);

  Click(draft->confirmButton);
  EXPECT_TRUE(EncounterController::Instance()->isActive);
  EXPECT_EQ(EncounterController::Instance()->offers.Count(), 3);
}

TEST_F(Choices, ADraftsBlankCardsStandVeiledUntilTheyAreTurned) {
  Begin();
  const auto draft = OpenDraft(/*pick=*/false);
  const auto veiled = [&draft] {
    std::vector<bool> shown;
    for (const auto& card : draft->cards) {
      if (card->GetGameObject()->ActiveSelf()) shown.push_back(card->pickHint->IsShown());
    }
    return shown;
  };
  ASSERT_FALSE(veiled().empty());
  EXPECT_THAT(veiled(), Each(true));
  Click(draft->drawButton);
  Settle();
  EXPECT_THAT(veiled(), Each(false));
}

// The class icon in a card's corner says what the class is, as the die sheet's does, on the picked card and on
// those veiled beside it.
TEST_F(Choices, ADraftCardsClassIconSaysWhatItsClassIs) {
  Begin();
  const auto draft = OpenDraft(/*pick=*/true);
  Click(draft->cards[0]);
  Settle();
  for (const Ref<DieCard>& card : {draft->cards[0], draft->cards[1]}) {
    MoveMouse(Vec2(0));
    RunFrames(2);
    Hover(card->classIcon);
    RunFrames(2);
    const List<Ref<KeywordTooltipBox>> shown = draft->tooltips->boxes.Where(
        [](Ref<KeywordTooltipBox> box) { return box->GetGameObject()->ActiveInHierarchy(); });
    ASSERT_EQ(shown.Count(), 1) << "card " << draft->cards.IndexOf(card);
    EXPECT_EQ(shown[0]->title->GetText(),
              KeywordTable::Get(die_keywords::OfClass(card->die->definition->dieClass))->name);
  }
}

TEST_F(Choices, APickSurvivesALookAwayAndSparesThePreviewedDieThatJoined) {
  Begin();
  const auto draft = OpenDraft(/*pick=*/false);
  Click(draft->drawButton);
  const Ref<Die> joined = draft->cards[0]->die;
  const Ref<Die> passedOver = draft->cards[1]->die;
  Dice()->AddDie(joined);

  OpenDraft(/*pick=*/true);
  const Ref<Die> wanted = draft->cards[2]->die;
  Click(draft->confirmButton);
  LookAwayAndBack();
  Click(draft->cards[2]);
  EXPECT_EQ(hud->infoOverlay->CurrentDie(), wanted);
  Click(draft->confirmButton);
  EXPECT_EQ(advances, 1);
  EXPECT_EQ(CommandQueue::offeredDie, wanted);
  EXPECT_TRUE(joined);
  EXPECT_FALSE(passedOver);
}

TEST_F(Choices, TheMapFoldsTheSidePanelAndLeavesItsWidth) {
  Begin();
  OpenDraft(/*pick=*/true);
  const Ref<Animator> panel = hud->sidePanel->relay->animator;
  ASSERT_TRUE(panel->GetBool(PointerFollowerPair::kExtendedParameter));
  hud->Show(hud->runMapScreen);
  EXPECT_FALSE(panel->GetBool(PointerFollowerPair::kOpenParameter));
  EXPECT_TRUE(panel->GetBool(PointerFollowerPair::kExtendedParameter));
  hud->Show(hud->boardScreen);
  EXPECT_FALSE(panel->GetBool(PointerFollowerPair::kExtendedParameter));
}

// Set up with nothing to choose, the die choice shows the lineup alone and goes on, by the arrow at the right edge or
// its key, to the screen it was opened over; an open choice is settled on its panel, and keeps the player there.
TEST_F(Choices, AnEmptyDieChoiceGoesOnToTheScreenItWasOpenedOver) {
  Begin();
  const Ref<UiButton> right = hud->navArrows->arrows.At(NavDirection::Right);
  for (const bool byKey : {false, true}) {
    hud->ResetDieChoice();
    Settle();
    ASSERT_EQ(hud->CurrentScreen(), Ref<UiScreen>(hud->dieChoiceScreen));
    ASSERT_TRUE(IsReachable(right));
    byKey ? PressKey(Key::D) : Click(right);
    Settle();
    EXPECT_EQ(hud->CurrentScreen(), Ref<UiScreen>(hud->hubScreen)) << (byKey ? "by key" : "by the arrow");
  }
  OpenDraft(/*pick=*/true);
  EXPECT_FALSE(right->GetGameObject()->ActiveInHierarchy());
  PressKey(Key::D);
  Settle();
  EXPECT_EQ(hud->CurrentScreen(), Ref<UiScreen>(hud->dieChoiceScreen));
}

TEST_F(Choices, TheGamepadGoesFromTheCardsToTheLineupAndBack) {
  Begin();
  const auto draft = OpenDraft(/*pick=*/true);
  Pad({Id::Right, Id::Down});
  EXPECT_EQ(hud->infoOverlay->CurrentDie(), Dice()->party[0]);
  Pad({Id::Up, Id::Right, Id::Confirm});
  EXPECT_EQ(advances, 1);
  EXPECT_EQ(CommandQueue::offeredDie, draft->selection->GetCurrent().As<DieCard>()->die);
}

TEST_F(Choices, TheShopSellsOneGearAndThatLocksTheReroll) {
  Begin();
  const auto shop = OpenShop();
  const auto slots = shop->gearRow->slots;
  const auto offered = slots[0]->gear;
  LookAwayAndBack();
  ASSERT_EQ(slots[0]->gear, offered);

  const int price = slots[0]->Price();
  for (int i : {0, 0, 1}) Click(slots[i]);
  EXPECT_EQ(Run()->coins, kCoins - price);
  ASSERT_EQ(CommandQueue::offeredGear.Count(), 1);
  EXPECT_EQ(CommandQueue::offeredGear[0]->definition, offered);
  shop->Reroll();
  EXPECT_EQ(slots[0]->gear, offered);

  Click(shop->leaveButton);
  Click(shop->leaveButton);
  EXPECT_EQ(advances, 1);
}

// With the one gear of the visit bought and the pocket full, every other offer greys out: the line under the shop's
// name still says why.
TEST_F(Choices, TheShopSaysWhyItsGreyedOffersCannotBeBought) {
  Begin();
  const auto shop = OpenShop();
  const auto says = [&shop] { return shop->helpLabel->key; };
  EXPECT_EQ(says(), StockPanel::kHelpKey);
  for (const Ref<ConsumableOfferSlot>& slot : shop->consumableRow->slots) {
    if (!ConsumableInventory::Instance()->IsFull()) Click(slot);
  }
  ASSERT_TRUE(ConsumableInventory::Instance()->IsFull());
  EXPECT_EQ(says(), StockPanel::kPocketFullKey);
  Click(shop->gearRow->slots[0]);
  ASSERT_EQ(CommandQueue::offeredGear.Count(), 1);
  EXPECT_EQ(says(), StockPanel::kGearBoughtPocketFullKey);
}

TEST_F(Choices, BoughtGearReachesADieByWayOfTheRealHub) {
  EnterRunScene();
  Dice()->AddDie(NewDie(), {.quiet = true});
  CommandQueue::CreateCommand(CommandType::SupplyNode, 0, {});
  const auto shop = OpenShop();
  const auto bought = shop->gearRow->slots[0]->gear;
  Click(shop->gearRow->slots[0]);
  Click(shop->leaveButton);
  Settle();
  Click(Await<GearRevealPanel>()->continueButton);

  const auto panel = Await<GearAssignPanel>();
  Click(panel->cards[0]);
  Click(panel->confirmButton);
  EXPECT_EQ(Dice()->party[0]->gear->definition, bought);
  EXPECT_EQ(hud->CurrentScreen(), Ref<UiScreen>(hud->hubScreen));
}

// While a tutorial holds the screen back, the look at a die still ends as the pointer goes to the Leave button.
TEST_F(Choices, APartyDiesPreviewInTheShopEndsWhenThePointerLeavesItUnderTheTutorial) {
  Begin();
  const auto shop = OpenShop();
  const Ref<DieActor> member = hud->dieChoiceScreen.As<DieChoiceScreen>()->lineup->allDice[0];
  GameManager::Instance()->tutorialRestricted = true;

  Hover(member);
  ASSERT_TRUE(hud->infoOverlay->IsOpen());
  Hover(shop->leaveButton);
  EXPECT_FALSE(hud->infoOverlay->IsOpen());
  EXPECT_TRUE(IsReachable(shop->leaveButton));
}

/// Every gear that has a price of its own costs 15 coins.
void PriceEveryGearAt15() {
  for (Ref<GearDefinition> row : GearTable::definitions.Rows()) row->price = 15;
}

// "Sold" lay over the greyed price once, which still tells what the offer cost.
TEST_F(Choices, ASoldOfferKeepsItsNameDescriptionAndGreyedPriceInSight) {
  Begin();
  const auto shop = OpenShop();
  const Ref<GearOfferSlot> gear = shop->gearRow->slots[0];
  Click(gear);
  ASSERT_TRUE(gear->soldOutObject->ActiveInHierarchy());
  // The potions' cards are marked as a purchase marks them, to be looked at side by side.
  List<Ref<ShopSlot>> sold{gear};
  for (const Ref<ConsumableOfferSlot>& slot : shop->consumableRow->slots) {
    if (!slot->GetGameObject()->ActiveInHierarchy()) continue;
    slot->SetSoldOut(true);
    slot->UpdatePriceColour();
    sold.Add(slot);
  }
  ASSERT_GT(sold.Count(), 1);
  const auto boxOf = [](Ref<Transform> place) {
    const auto element = place.As<RectTransform>();
    const Rect rect = element->GetRect();
    const Vec2 corner = element->LocalToScreen(rect.Min());
    const Vec2 opposite = element->LocalToScreen(rect.Max());
    return std::pair{glm::min(corner, opposite), glm::max(corner, opposite)};
  };
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    Screen::ReportSize(size.x, size.y);
    RunFrames(2);
    // The word is one mark of the shop, and reads as large on a gear's card as on the potions' wider ones: a few
    // hundredths smaller pass unseen, a sixth smaller did not.
    constexpr float kUnseenShare = 0.05f;
    const auto heightOf = [&](const Ref<ShopSlot>& slot) {
      const auto [low, high] = boxOf(slot->soldOutLabel->GetTransform());
      return high.y - low.y;
    };
    for (const Ref<ShopSlot>& slot : sold) {
      EXPECT_NEAR(heightOf(slot), heightOf(gear), heightOf(slot) * kUnseenShare)
          << "\"Sold\" of " << slot->GetGameObject()->name << " beside the gear's at " << size.x << "x" << size.y;
    }
    for (const Ref<ShopSlot>& slot : sold) {
      // The word's chip, whose round end poked past the card's edge while the word itself stayed within.
      const auto [chipLow, chipHigh] = boxOf(slot->soldOutLabel->GetTransform()->Parent());
      const auto [cardLow, cardHigh] = boxOf(slot->GetTransform());
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(chipLow, cardLow)) && glm::all(glm::lessThanEqual(chipHigh, cardHigh)))
          << "\"Sold\" runs off " << slot->GetGameObject()->name << " at " << size.x << "x" << size.y << ", to "
          << chipHigh.x << " where the card ends at " << cardHigh.x;
      // Within the card's edge it still lay on the card's rim: it keeps within the card's margin.
      const Ref<LayoutGroup> card = slot->GetGameObject()->GetComponent<LayoutGroup>();
      ASSERT_TRUE(card);
      const float margin = card->GetPadding().right * (cardHigh.x - cardLow.x) /
                           slot->GetTransform().As<RectTransform>()->GetRect().width;
      EXPECT_LE(chipHigh.x, cardHigh.x - margin + 0.5f)
          << "\"Sold\" reaches the rim of " << slot->GetGameObject()->name << " at " << size.x << "x" << size.y;
      const auto [priceLow, priceHigh] = boxOf(slot->priceTag->GetTransform());
      EXPECT_TRUE(priceHigh.x <= chipLow.x || chipHigh.y <= priceLow.y || priceHigh.y <= chipLow.y)
          << "\"Sold\" touches the price of " << slot->GetGameObject()->name << " at " << size.x << "x" << size.y;
      const auto [soldLow, soldHigh] = boxOf(slot->soldOutLabel->GetTransform());
      List<Ref<Transform>> kept{slot->priceTag->GetTransform()};
      for (const Ref<TextLabel>& words : slot->GetComponentsInChildren<TextLabel>()) {
        if (!words->GetTransform()->IsChildOf(slot->soldOutObject->GetTransform()) && !words->GetText().empty())
          kept.Add(words->GetTransform());
      }
      for (const Ref<Transform>& words : kept) {
        const auto [low, high] = boxOf(words);
        const bool overlaps = soldLow.x < high.x && low.x < soldHigh.x && soldLow.y < high.y && low.y < soldHigh.y;
        EXPECT_FALSE(overlaps) << words->GetGameObject()->name << " of " << slot->GetGameObject()->name
                               << " lies under \"Sold\" at " << size.x << "x" << size.y;
      }
    }
  }
}

TEST_F(Choices, TheShopRerollsOnceAndPutsOneGearOnSale) {
  Begin();
  PriceEveryGearAt15();
  Perks().shopSaleSlot = true;
  const auto shop = OpenShop();
  const auto slots = shop->gearRow->slots;
  const auto first = slots[0]->gear;
  shop->Reroll();
  const auto second = slots[0]->gear;
  shop->Reroll();
  EXPECT_NE(first, second);
  EXPECT_EQ(slots[0]->gear, second);

  const auto onSale = slots.Where([](Ref<GearOfferSlot> slot) { return slot->discountMarker->ActiveInHierarchy(); });
  ASSERT_EQ(onSale.Count(), 1);
  EXPECT_EQ(onSale[0]->Price(), 10) << "three tenths off 15";
}

TEST_F(Choices, TheSpecialShopAsksAFifthMoreAndItsSaleTakesOnlyATenthOff) {
  Begin();
  PriceEveryGearAt15();
  Perks().shopSaleSlot = true;
  Perks().specialShop = true;
  const auto shop = OpenShop();
  const auto request = New<DieChoiceRequest>();
  request->stockCount = 3;
  request->placeReached = true;
  shop->gearRow->ShowDraw(request);

  // With the surcharge the sale comes to a tenth off; a surcharge rounds up, and one coin over.
  List<int> prices;
  List<int> salePrices;
  for (const Ref<GearOfferSlot>& slot : shop->gearRow->slots) {
    if (!slot->GetGameObject()->ActiveSelf() || slot->gear->priceIsAllCoins) continue;
    (slot->discountMarker->ActiveInHierarchy() ? salePrices : prices).Add(slot->Price());
  }
  EXPECT_THAT(salePrices, ElementsAre(13));
  EXPECT_FALSE(prices.IsEmpty());
  EXPECT_THAT(prices, Each(19));
}

TEST_F(Choices, TheGamepadBuysConsumablesOnlyWhileThereIsRoom) {
  Begin();
  OpenShop();
  Pad({Id::Down, Id::Down, Id::Submit, Id::Right, Id::Submit, Id::Right, Id::Submit, Id::Confirm});
  EXPECT_EQ(ConsumableInventory::Instance()->Count(), 2);
  EXPECT_EQ(Run()->coins, kCoins - 8);
  EXPECT_EQ(advances, 1);
}

TEST_F(Choices, ByPadTheShopAndTheUpgradePickerOpenWithTheirFirstChoiceAloneFocusedForThePress) {
  Begin();
  Pad({Id::Up});
  ASSERT_TRUE(InputManager::Instance()->GamepadMode());
  const auto shop = OpenShop();
  EXPECT_EQ(shop->gearRow->selection->GetCurrent(), Ref<ISelectableItem>(shop->gearRow->slots[0]));
  EXPECT_FALSE(shop->consumableRow->selection->GetCurrent());
  const auto offered = shop->gearRow->slots[0]->gear;
  Pad({Id::Submit});
  ASSERT_EQ(CommandQueue::offeredGear.Count(), 1);
  EXPECT_EQ(CommandQueue::offeredGear[0]->definition, offered);

  Run()->SetUpgradePoints(Run()->GetUpgradeCost());
  Run()->RequestDieUpgrade();
  const auto picker = Await<UpgradeDiePicker>();
  const auto marked = picker->slots.Where([](Ref<UpgradeDieSlot> slot) { return slot->selectedMarker->ActiveSelf(); });
  ASSERT_EQ(marked.Count(), 1);
  EXPECT_EQ(marked[0], picker->slots[0]);
  Pad({Id::Submit});
  EXPECT_TRUE(Await<DieUpgradePanel>()->GetGameObject()->ActiveInHierarchy());
}

TEST_F(Choices, ByPadTheGearToWearOpensWithTheFirstDieAloneFocusedForThePress) {
  Begin();
  Pad({Id::Up});
  ASSERT_TRUE(InputManager::Instance()->GamepadMode());
  const auto inventory = GearInventory::Instance();
  const Ref<Gear> gear = inventory->AddGear(inventory->PickAnyPoolRow());
  const auto panel = OfferGear(gear);
  const auto focused = panel->cards.Where([](Ref<DieEntryCard> card) { return card->focusHighlight->ActiveSelf(); });
  ASSERT_EQ(focused.Count(), 1);
  EXPECT_EQ(focused[0], panel->cards[0]);
  Pad({Id::Submit, Id::Confirm});
  EXPECT_EQ(Dice()->party[0]->gear, gear);
}

// The gear once showed its price before the word to buy, and the consumables below it the other way round.
TEST_F(Choices, TheShopsCardsShowTheWordToBuyBeforeThePriceOnGearAndOnConsumablesAlike) {
  Begin();
  const auto shop = OpenShop();
  const auto middle = [](Ref<Transform> element) {
    const auto rect = element.As<RectTransform>();
    return rect->LocalToScreen(rect->GetRect().Center()).x;
  };
  for (const Ref<OfferSlot>& slot :
       {Ref<OfferSlot>(shop->gearRow->slots[0]), Ref<OfferSlot>(shop->consumableRow->slots[0])}) {
    Hover(slot);
    RunFrames(2);
    ASSERT_TRUE(slot->buyObject->ActiveInHierarchy()) << slot->GetGameObject()->name;
    EXPECT_LT(middle(slot->buyObject->GetTransform()), middle(slot->priceTag->GetTransform()))
        << slot->GetGameObject()->name;
  }
}

TEST_F(Choices, ARelicThatTheGuidedRunKeepsBackShowsNoPriceNorButton) {
  Begin();
  Run()->isTutorial = true;
  Run()->hudScreen14Requested.Raise();
  const auto relic = Await<ShopFlowPanel>()->shopPage->relicSlot;
  ASSERT_TRUE(relic->GetGameObject()->ActiveInHierarchy());
  EXPECT_TRUE(relic->IsSoldOut());
  EXPECT_FALSE(relic->priceTag->GetGameObject()->ActiveInHierarchy());
  // The greyed button once peeped out above the sign.
  EXPECT_FALSE(relic->button->GetGameObject()->ActiveInHierarchy());
}

// The guided run's relic that is kept back, and the removal that no gear calls for, are greyed with a sign or a lock.
// The relic's card says why under its words, seen without pointing at it; pointing at the removal, or giving it the
// pad's focus, says why it is locked; an offer that can be bought says nothing, nor does the relic's note repeat its
// card.
TEST_F(Choices, TheMenderSaysWhyAnOfferKeptBackOrLockedCannotBeHad) {
  Begin();
  Run()->isTutorial = true;
  Run()->hudScreen14Requested.Raise();
  const auto page = Await<ShopFlowPanel>()->shopPage;
  const Ref<ShopSlot> relic = page->relicSlot;
  EXPECT_NE(relic->soldOutChip->color, relic->soldColour) << "a sign for what was never sold wears the colour of Sold";
  ASSERT_TRUE(relic->notForSaleReason);
  EXPECT_TRUE(relic->notForSaleReason->ActiveInHierarchy())
      << "the sign stood alone, its reason only under the pointer";
  EXPECT_EQ(relic->notForSaleReason->GetComponent<LocalizedLabel>()->key, ShopSlot::kNotForSaleNoteKey);
  RunFrames(2);
  const auto area = [](Ref<Transform> element) { return element.As<RectTransform>()->BoundsIn(nullptr); };
  EXPECT_FALSE(area(relic->notForSaleReason->GetTransform()).Overlaps(area(relic->soldOutChip->GetTransform())))
      << "the sign lies over the reason's end";
  EXPECT_FALSE(page->gearSlot->notForSaleReason) << "only the relic is ever kept back";
  const struct {
    Ref<ShopSlot> slot;
    std::string_view says;
  } cases[] = {{relic, ""}, {page->serviceSlot, "RemovalNothingStuck"}, {page->consumableSlot, ""}};
  for (const auto& [slot, says] : cases) {
    const std::string name = slot->GetGameObject()->name;
    ASSERT_TRUE(slot->note) << name;
    Hover(slot);
    RunFrames(2);
    EXPECT_EQ(slot->note->IsShowing(), !says.empty()) << name;
    if (!says.empty()) EXPECT_EQ(slot->note->label->key, says) << name;
    MoveMouse({1, 1});
    RunFrames(2);
    slot->SetSelected(true);
    EXPECT_EQ(slot->note->IsShowing(), !says.empty()) << name << " by the pad";
    slot->SetSelected(false);
    EXPECT_FALSE(slot->note->IsShowing()) << name;
  }
}

// Gear bought at the hut reaches a die only as the hut is left, as at the stall: its line says so meanwhile, and the
// next visit begins with its own line again.
TEST_F(Choices, TheMendersLineSaysThatItsBoughtGearWaitsForADie) {
  Begin();
  for (const bool buy : {true, false}) {
    Run()->hudScreen14Requested.Raise();
    const auto stop = Await<ShopFlowPanel>();
    ASSERT_TRUE(stop->helpLabel);
    EXPECT_EQ(stop->helpLabel->key, ShopFlowPanel::kHelpKey);
    ASSERT_TRUE(stop->shopPage->gearSlot->GetGameObject()->ActiveInHierarchy());
    if (!buy) break;
    Click(stop->shopPage->consumableSlot->button);
    EXPECT_EQ(stop->helpLabel->key, ShopFlowPanel::kHelpKey) << "a potion waits for no die";
    Click(stop->shopPage->gearSlot->button);
    ASSERT_EQ(CommandQueue::offeredGear.Count(), 1);
    EXPECT_EQ(stop->helpLabel->key, ShopFlowPanel::kGearBoughtKey);
    Click(stop->modeButton);
    RunSeconds(1);
  }
}

TEST_F(Choices, EveryPurchaseAtTheMenderSoundsTheClickAndARefusalItsOwnSound) {
  Begin();
  Run()->hudScreen14Requested.Raise();
  const auto stop = Await<ShopFlowPanel>();
  const auto heard = [](std::string_view sound) {
    return FindObjectsOfType<AudioSource>()
        .Where([sound](Ref<AudioSource> source) { return source->clip && source->clip->name.ends_with(sound); })
        .Count();
  };
  Click(stop->shopPage->consumableSlot->button);
  EXPECT_EQ(ConsumableInventory::Instance()->Count(), 1);
  EXPECT_EQ(heard(sounds::kClick), 1);
  EXPECT_EQ(heard(sounds::kPurchase), 0);

  Run()->SetCoins(0);
  Click(stop->shopPage->consumableSlot->button);
  EXPECT_EQ(ConsumableInventory::Instance()->Count(), 1);
  EXPECT_EQ(heard(sounds::kClick), 1);
  EXPECT_EQ(heard(sounds::kRefusal), 1);
}

TEST_F(Choices, TheMenderUnsealsAndChargesForARemovalOnlyWhenItIsDone) {
  Begin();
  const Ref<Die> die = Dice()->party[1];
  die->sealedFaces = {2};
  GearInventory::Instance()->AddGearToDie(kStuckGear, die);
  Run()->hudScreen14Requested.Raise();
  const auto stop = Await<ShopFlowPanel>();
  EXPECT_FALSE(die->HasSealedFaces());

  Click(stop->shopPage->serviceSlot->button);
  LookAwayAndBack();
  Click(stop->removalPage->paySlot->button);
  EXPECT_EQ(Run()->coins, kCoins);
  Click(stop->removalPage->rows[0]);
  ASSERT_TRUE(die->actor);
  int jolts = 0;
  die->actor->tapFeedback->completed.Add({die, [&jolts] { ++jolts; }});
  Click(stop->removalPage->paySlot->button);
  EXPECT_EQ(Run()->coins, kCoins - 8);
  EXPECT_FALSE(die->gear);
  RunSeconds(1);
  EXPECT_EQ(jolts, 1) << "the die that wore the gear shows that it went";
  EXPECT_TRUE(stop->shopPage->serviceSlot->IsSoldOut());

  Pad({Id::Right, Id::Down, Id::Submit, Id::Confirm, Id::Confirm});
  EXPECT_EQ(ConsumableInventory::Instance()->Count(), 1);
  EXPECT_EQ(advances, 1);
}

TEST_F(Choices, LookingAwayFromTheMenderSwitchesOffBothPagesAndBringsBackTheOneThatWasOpen) {
  Begin();
  GearInventory::Instance()->AddGearToDie(kStuckGear, Dice()->party[1]);
  Run()->hudScreen14Requested.Raise();
  const auto stop = Await<ShopFlowPanel>();
  Click(stop->shopPage->serviceSlot->button);
  const auto shown = [stop] {
    return std::pair(stop->shopPage->GetGameObject()->ActiveSelf(), stop->removalPage->GetGameObject()->ActiveSelf());
  };
  EXPECT_EQ(shown(), std::pair(false, true));
  Click(hud->navArrows->arrows.At(NavDirection::Left));
  Settle();
  EXPECT_EQ(shown(), std::pair(false, false));
  Click(hud->navArrows->arrows.At(NavDirection::Right));
  Settle();
  EXPECT_EQ(shown(), std::pair(false, true));
}

TEST_F(Choices, ANewcomerReplacesAMemberOrIsSentAway) {
  Begin(6);
  const Ref<Die> member = Dice()->party[3];
  const Ref<Die> newcomer = NewDie();
  const auto panel = MeetFullParty(newcomer);
  LookAwayAndBack();
  Click(panel->partySlots[3]);
  Click(panel->confirmButton);
  panel->Confirm();
  EXPECT_FALSE(member);
  EXPECT_TRUE(Dice()->Contains(newcomer));
  EXPECT_EQ(Returns(), 1);

  const Ref<Die> unwanted = NewDie();
  MeetFullParty(unwanted);
  Pad({Id::Right, Id::Submit, Id::Confirm});
  EXPECT_FALSE(unwanted);
  EXPECT_EQ(Dice()->party.Count(), 6);
  EXPECT_EQ(Returns(), 2);
}

// The Nomad's "Never the same place twice" was squeezed onto one line of its card, smaller than the words of the
// cards beside it.
TEST_F(Choices, TheFullPartysCardsSetALongSubtitleAsLargeAsTheOthersAtEitherSize) {
  Begin(5);
  Dice()->AddDie(Dice()->CreateDie(DieCatalogue::GetByName("DieKind095")), {.quiet = true});
  const auto panel = MeetFullParty(NewDie());
  ASSERT_TRUE(panel);
  RunSeconds(1);
  EXPECT_EQ(Join(FaultsAtBothSizes(&ScreenLayoutFaults), "; "), "");
  EXPECT_EQ(Join(FaultsAtBothSizes(&WordsOutOfTheirCardFaults), "; "), "");
  // Its second line, and Cobble's "out", stood past the card's foot, cut by its edge.
  const auto boxOf = [](Ref<Transform> place) {
    const auto element = place.As<RectTransform>();
    const Rect rect = element->GetRect();
    const Vec2 corner = element->LocalToScreen(rect.Min());
    const Vec2 opposite = element->LocalToScreen(rect.Max());
    return std::pair{glm::min(corner, opposite), glm::max(corner, opposite)};
  };
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    Screen::ReportSize(size.x, size.y);
    RunFrames(2);
    for (const Ref<DieSlotPanel>& slot : panel->partySlots) {
      const Ref<TextLabel> subtitle = slot->descriptionText;
      if (!subtitle->GetGameObject()->ActiveInHierarchy() || subtitle->GetText().empty()) continue;
      const auto [cardLow, cardHigh] = boxOf(slot->GetTransform());
      const auto [low, high] = boxOf(subtitle->GetTransform());
      const float scale = (high.y - low.y) / subtitle->GetTransform().As<RectTransform>()->GetRect().height;
      const float inkHeight = subtitle->Lines().size.y * scale;
      EXPECT_LE(inkHeight, high.y - low.y + 1) << subtitle->PlainText() << " overflows its box at " << size.x;
      EXPECT_GE(low.y, cardLow.y) << subtitle->PlainText() << " below its card's foot at " << size.x;
      EXPECT_LE(high.y, cardHigh.y) << subtitle->PlainText() << " above its card's top at " << size.x;
    }
  }
}

TEST_F(Choices, ALookAtAPartyDieKeepsTheDraftsPickAndLiftingOneTakesItBack) {
  Begin();
  const auto draft = OpenDraft(/*pick=*/true);
  Click(draft->cards[1]);
  ASSERT_TRUE(draft->confirmButton->IsInteractable());
  const Ref<DieActor> member = hud->dieChoiceScreen.As<DieChoiceScreen>()->lineup->allDice[0];

  Hover(member);
  EXPECT_EQ(hud->infoOverlay->CurrentDie(), member->die);
  EXPECT_TRUE(draft->confirmButton->IsInteractable());

  Click(member);
  EXPECT_FALSE(draft->confirmButton->IsInteractable());
}

TEST_F(Choices, AnExtraPlaceMustBePaidFor) {
  Begin(6);
  GameManager::Instance()->SetWideDiceMode();
  Run()->SetCoins(3);
  const auto panel = MeetFullParty(NewDie());
  Click(panel->partySlots[6]);
  EXPECT_FALSE(panel->confirmButton->CanClick());
  Click(panel->addSlotButton);
  EXPECT_EQ(Returns(), 0);

  Run()->SetCoins(4);
  Pad({Id::Confirm});
  EXPECT_EQ(Run()->coins, 0);
  EXPECT_EQ(Dice()->party.Count(), 7);
  EXPECT_EQ(Returns(), 1);
}

TEST_F(Choices, GearGoesOnlyToADieThatCanTakeIt) {
  Begin();
  const auto inventory = GearInventory::Instance();
  inventory->AddGearToDie(kStuckGear, Dice()->party[0]);
  const Ref<Gear> gear = inventory->AddGear(inventory->PickAnyPoolRow());
  const auto panel = OfferGear(gear);
  LookAwayAndBack();
  Click(panel->cards[0]);
  EXPECT_FALSE(panel->confirmButton->CanClick());
  Click(panel->cards[1]);
  Click(panel->confirmButton);
  EXPECT_EQ(Dice()->party[1]->gear, gear);
  EXPECT_EQ(Returns(), 1);
}

// The chosen die's preview of the gear stands in its empty socket, not out over the card's rim beside it.
TEST_F(Choices, TheGearOnOfferShowsInTheSocketOfTheChosenDie) {
  Begin();
  const auto inventory = GearInventory::Instance();
  const auto panel = OfferGear(inventory->AddGear(inventory->PickAnyPoolRow()));
  const Ref<DieEntryCard> card =
      panel->cards.Find([](Ref<DieEntryCard> each) { return each->die && !each->die->gear; });
  ASSERT_TRUE(card);
  Click(card);
  ASSERT_TRUE(card->gearBubble->GetGameObject()->ActiveInHierarchy());
  const auto boxOf = [](Ref<Transform> place) {
    const auto element = place.As<RectTransform>();
    const Rect rect = element->GetRect();
    const Vec2 corner = element->LocalToScreen(rect.Min());
    const Vec2 opposite = element->LocalToScreen(rect.Max());
    return std::pair{glm::min(corner, opposite), glm::max(corner, opposite)};
  };
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    Screen::ReportSize(size.x, size.y);
    RunFrames(2);
    const auto [socketLow, socketHigh] = boxOf(card->gearIcon->GetTransform()->Parent());
    const auto [low, high] = boxOf(card->gearBubble->GetTransform());
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(low, socketLow)) && glm::all(glm::lessThanEqual(high, socketHigh)))
        << "the preview at (" << low.x << ", " << low.y << ")-(" << high.x << ", " << high.y
        << ") leaves its socket at (" << socketLow.x << ", " << socketLow.y << ")-(" << socketHigh.x << ", "
        << socketHigh.y << ") at " << size.x << "x" << size.y;
  }
}

TEST_F(Choices, GearThatMustBeWornCanBeLeftOnlyWhenNoDieTakesIt) {
  Begin(1);
  const auto inventory = GearInventory::Instance();
  OfferGear(inventory->AddGearById(kStuckGear));
  Pad({Id::Alternate});
  EXPECT_EQ(Returns(), 0);
  Pad({Id::Right, Id::Submit, Id::Confirm});
  OfferGear(inventory->AddGearById(kStuckGear));
  Pad({Id::Alternate});
  EXPECT_EQ(Returns(), 2);
}

TEST_F(Choices, AnUpgradeTakesAFullSecondsHoldAndRaisesThePrice) {
  Begin();
  const auto panel = OpenUpgradeOf(Dice()->party[1]);
  const Ref<Die> die = Dice()->party[1];
  Hold(panel->optionB, 0.8f);
  EXPECT_EQ(die->level, 0);

  LookAwayAndBack();
  Hold(panel->optionB, 1.1f);
  EXPECT_EQ(die->baseFaces, die->definition->upgrades[1]->faces);
  EXPECT_EQ(die->level, 2);
  EXPECT_EQ(Run()->upgradePoints, 0);
  EXPECT_EQ(Run()->upgradesBought, 1);
  EXPECT_EQ(Returns(), 1);
}

TEST_F(Choices, ADieWithManyLongFacesCanStillBeUpgraded) {
  // The gossip's upgrades show five different faces with long texts each: they scroll in their cards, and the hold
  // buttons stay on the screen.
  Begin(1);
  const Ref<Die> gossip = Dice()->CreateDie(DieCatalogue::GetByName("DieKind155"));
  const auto panel = OpenUpgradeOfNew(gossip);
  for (const auto& option : {panel->optionA, panel->optionB}) EXPECT_TRUE(IsReachable(option->holdButton));
  Hold(panel->optionA, 1.1f);
  EXPECT_EQ(gossip->level, 1);
}

// An upgrade's last face line stood cut at the foot of its box, half behind the hold button.
TEST_F(Choices, EveryUpgradeOfADieWithManyFacesShowsItsLinesWhole) {
  Begin(1);
  OpenUpgradeOfNew(Dice()->CreateDie(DieCatalogue::GetByName("DieKind155")));
  RunSeconds(1);
  EXPECT_EQ(Join(FaultsAtBothSizes(&CutLineFaults), "; "), "");
}

// The Comet's first upgrade ended its list above the Homing Charge's five lines, a quarter of its box left empty
// with the words out of sight; the same held for any card whose next text ran long past the box's foot.
TEST_F(Choices, EveryShippedUpgradeCardEndsItsListBetweenLinesWithNoEmptyBandAtEitherSize) {
  Begin();
  const auto panel = OpenUpgradeOf(Dice()->party[0]);
  ASSERT_TRUE(panel);
  for (const Ref<DieDefinition>& definition : DieCatalogue::definitions.Rows()) {
    if (definition->upgrades.IsEmpty()) continue;
    panel->ShowForDie(Dice()->CreateDie(definition));
    RunFrames(2);
    EXPECT_EQ(Join(FaultsAtBothSizes(&CutLineFaults), "; "), "") << definition->name;
  }
}

// A die's sheet whose lines scroll came to rest with the gear's line cut short in the middle of its sentence, as
// Hamster Cheeks' "...when it comes back or the", or across a face's picture; the Bouncer's ended on the gear's lone
// name over empty room, its picture and words out of sight.
TEST_F(Choices, TheSheetOfADieWearingLongGearRestsOnWholeRowsAndWholeTextsAtEitherSize) {
  Begin(0);
  for (const std::string_view name : {"DieKind062", "DieKind102", "DieKind057"}) {
    const Ref<Die> die = Dice()->AddDieByName(name);
    GearInventory::Instance()->AddGearToDie("RecordReplay", die);
    hud->infoOverlay->ShowDie(die);
    hud->infoOverlay->Open();
    RunFrames(2);
    EXPECT_EQ(Join(FaultsAtBothSizes(&CutLineFaults), "; "), "") << name;
    hud->infoOverlay->CloseNow();
  }
}

// The lines of a die's sheet that scroll ran to the bar's edge: "drops 💧💧💧 on" touched it.
TEST_F(Choices, TheWordsOfASheetThatScrollsKeepClearOfItsBarAtEitherSize) {
  Begin(0);
  for (const std::string_view name : {"DieKind122", "DieKind062", "DieKind102"}) {
    const Ref<Die> die = Dice()->AddDieByName(name);
    GearInventory::Instance()->AddGearToDie("RecordReplay", die);
    hud->infoOverlay->ShowDie(die);
    hud->infoOverlay->Open();
    RunFrames(2);
    EXPECT_EQ(Join(FaultsAtBothSizes(&WordsAgainstAScrollBarFaults), "; "), "") << name;
    hud->infoOverlay->CloseNow();
  }
}

TEST_F(Choices, APairOfGeodesIsOfferedItsOneUpgradeWithoutAPriceOrAWayBack) {
  Begin();
  const List<Ref<DieDefinition>> geodes = DieCatalogue::definitions.Rows().Where([](Ref<DieDefinition> row) {
    return row->dieClass == DieClass::Geode && !row->isSpecial && !row->upgrades.IsEmpty();
  });
  ASSERT_GE(geodes.Count(), 2);
  for (int i = 0; i < 2; ++i) Dice()->AddDie(Dice()->CreateDie(geodes[i]), {.quiet = true});
  const Ref<Die> candidate = Dice()->PickUpgradeCandidate();
  ASSERT_TRUE(candidate);
  Run()->RequestDieUpgrade();
  const auto panel = Await<DieUpgradePanel>();
  ASSERT_TRUE(panel && panel->GetGameObject()->ActiveInHierarchy());
  EXPECT_FALSE(panel->optionA->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(panel->optionB->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(panel->backButton->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(panel->costGroup->ActiveSelf());
  EXPECT_TRUE(panel->infoBox->GetGameObject()->ActiveSelf());

  Hold(panel->optionB, 1.1f);
  EXPECT_EQ(candidate->level, candidate->definition->upgrades[0]->number);
  EXPECT_EQ(candidate->baseFaces, candidate->definition->upgrades[0]->faces);
}

// A third Geode opens on its own once the pair has opened, free as theirs was; the words beside it spoke of pairs.
TEST_F(Choices, AThirdGeodeOpensAloneAndItsWordsSaySo) {
  Begin();
  const List<Ref<DieDefinition>> geodes = DieCatalogue::definitions.Rows().Where([](Ref<DieDefinition> row) {
    return row->dieClass == DieClass::Geode && !row->isSpecial && !row->upgrades.IsEmpty();
  });
  ASSERT_GE(geodes.Count(), 3);
  for (int i = 0; i < 3; ++i) Dice()->AddDie(Dice()->CreateDie(geodes[i]), {.quiet = true});
  for (int i = 0; i < 2; ++i) {
    const Ref<Die> opened = Dice()->PickUpgradeCandidate();
    ASSERT_TRUE(opened);
    opened->ApplyUpgradeRow(opened->definition->upgrades[0], /*silent=*/true);
  }
  const Ref<Die> third = Dice()->PickUpgradeCandidate();
  ASSERT_TRUE(third && third->definition == geodes[2]);
  const int points = Run()->upgradePoints;
  Run()->RequestDieUpgrade();
  const auto panel = Await<DieUpgradePanel>();
  ASSERT_TRUE(panel && panel->infoBox->GetGameObject()->ActiveInHierarchy());
  std::string words;
  for (const Ref<TextLabel>& label : panel->infoBox->GetComponentsInChildren<TextLabel>()) words += label->GetText();
  EXPECT_THAT(words, testing::Not(testing::HasSubstr("in pairs")));
  EXPECT_THAT(words, testing::HasSubstr("another Geode"));
  EXPECT_THAT(words, testing::HasSubstr("for free"));

  Hold(panel->optionB, 1.1f);
  EXPECT_EQ(third->level, third->definition->upgrades[0]->number);
  EXPECT_EQ(Run()->upgradePoints, points);
}

// The Augur's upgrade shows one die its landing face where it showed three; its card said nothing of the three.
TEST_F(Choices, AGeodesUpgradeCardKeepsTheTraitItGivesUpInSight) {
  Begin();
  const Ref<DieDefinition> augur = DieCatalogue::GetByName("DieKind066");
  ASSERT_TRUE(augur && augur->trait && !augur->upgrades.IsEmpty());
  ASSERT_NE(augur->upgrades[0]->trait, augur->trait);
  const Ref<DieDefinition> partner = DieCatalogue::definitions.Rows().Find([&](Ref<DieDefinition> row) {
    return row != augur && row->dieClass == DieClass::Geode && !row->isSpecial && !row->upgrades.IsEmpty();
  });
  ASSERT_TRUE(partner);
  for (const Ref<DieDefinition>& geode : {augur, partner}) Dice()->AddDie(Dice()->CreateDie(geode), {.quiet = true});
  ASSERT_EQ(Dice()->PickUpgradeCandidate()->definition, augur);
  Run()->RequestDieUpgrade();
  const auto panel = Await<DieUpgradePanel>();
  ASSERT_TRUE(panel && panel->optionB->GetGameObject()->ActiveInHierarchy());
  const std::string words = panel->optionB->detail->header->descriptionLabel->text->GetText();
  EXPECT_THAT(words, testing::HasSubstr(augur->upgrades[0]->trait->description));
  EXPECT_THAT(words, testing::HasSubstr(augur->trait->description));
}

// The pointer resting on the hold button lights it as the pad's focus would, but the pad's press goes to the focus
// alone. The scripted pad player once took that light for the focus and held the button for ever.
TEST_F(Choices, TheScriptedPadPlayerTakesAGeodesUpgradeWithThePointerRestingOnItsButton) {
  Begin();
  const List<Ref<DieDefinition>> geodes = DieCatalogue::definitions.Rows().Where([](Ref<DieDefinition> row) {
    return row->dieClass == DieClass::Geode && !row->isSpecial && !row->upgrades.IsEmpty();
  });
  for (int i = 0; i < 2; ++i) Dice()->AddDie(Dice()->CreateDie(geodes[i]), {.quiet = true});
  const Ref<Die> candidate = Dice()->PickUpgradeCandidate();
  Run()->RequestDieUpgrade();
  const auto panel = Await<DieUpgradePanel>();
  Hover(panel->optionB->holdButton);
  RunFrame();
  const auto lit = panel->optionB->holdButton->GetComponent<Selectable>();
  ASSERT_TRUE(lit && lit->IsHighlighted());

  // Each hold that misses costs the player a few seconds; it used to go round its other tries for most of a minute.
  constexpr float kSecondsForTheFirstTries = 10;
  ScriptedPlayer player({.gamepad = true}, 1);
  const float start = Time::UnscaledNow();
  ASSERT_TRUE(
      player.PlayOn([&] { return candidate->level > 0 || Time::UnscaledNow() - start > kSecondsForTheFirstTries; }));
  EXPECT_GT(candidate->level, 0);
}

// However long a die's upgrades read, in either language and on a small screen too, each card stays on the screen,
// so that a click on its hold button reaches it.
TEST_F(Choices, EveryShippedUpgradeCardFitsOnTheScreen) {
  Begin();
  const auto panel = OpenUpgradeOf(Dice()->party[0]);
  ASSERT_TRUE(panel && panel->GetGameObject()->ActiveInHierarchy());
  const auto onScreen = [](Ref<Component> part) {
    const Ref<RectTransform> rect = RectTransform::Of(part);
    Canvas::UpdateAll();
    const Vec2 low = rect->LocalToScreen(rect->GetRect().Min());
    const Vec2 high = rect->LocalToScreen(rect->GetRect().Max());
    const Vec2 screen = Screen::Size();
    return low.x >= 0 && low.y >= 0 && high.x <= screen.x && high.y <= screen.y;
  };
  for (const GameLanguage language : {GameLanguage::English, GameLanguage::Korean}) {
    ReadDiceIn(language);
    for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
      Screen::ReportSize(size.x, size.y);
      for (const Ref<DieDefinition>& definition : DieCatalogue::definitions.Rows()) {
        if (definition->upgrades.IsEmpty()) continue;
        panel->ShowForDie(Dice()->CreateDie(definition));
        for (const Ref<UpgradeOptionPanel>& option : {panel->optionA, panel->optionB}) {
          if (!option->GetGameObject()->ActiveSelf()) continue;
          SCOPED_TRACE(fmt::format("{} {} {} at {}x{}", definition->name, option == panel->optionA ? 1 : 2,
                                   EnumName(language), size.x, size.y));
          EXPECT_TRUE(onScreen(option));
          EXPECT_TRUE(IsReachable(option->holdButton));
        }
      }
    }
  }
  ReadDiceIn(GameLanguage::English);

  // The faces that do not fit scroll, and by pad the focus brings each into sight. A face's words are what is
  // pointed at: the middle of a short row can fall between its lines.
  panel->ShowForDie(Dice()->CreateDie(DieCatalogue::GetByName("DieKind155")));
  const auto option = panel->optionB;
  const auto faces =
      option->detail->faceList->entries.Where([](auto entry) { return entry->GetGameObject()->ActiveSelf(); });
  ASSERT_FALSE(IsReachable(faces.Last()->descriptionLabel));
  for (int i = 0; i <= faces.Count(); ++i) {
    option->HandleInput(Id::Down, {}, true, 1);
    RunFrame();
  }
  EXPECT_TRUE(IsReachable(faces.Last()->descriptionLabel));
}

// An upgrade's faces one row longer than the card's box, as the Mule's and Glint's, showed a scroll bar and nothing
// at the box's foot; a card whose faces all fit says nothing there.
TEST_F(Choices, AnUpgradeCardWhoseFacesRunPastItsBoxSaysSoAtItsFootAtEitherSize) {
  Begin();
  const auto panel = OpenUpgradeOf(Dice()->party[0]);
  ASSERT_TRUE(panel);
  const auto area = [](Ref<Transform> element) { return element.As<RectTransform>()->BoundsIn(nullptr); };
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    Screen::ReportSize(size.x, size.y);
    for (const std::string_view name : {"DieKind050", "DieKind103", "DieKind005"}) {
      panel->ShowForDie(Dice()->CreateDie(DieCatalogue::GetByName(name)));
      RunFrames(3);
      EXPECT_EQ(Join(SummaryFoldFaults(), "; "), "") << name << " at " << size.x;
      // The sign stands in the card's margin above its hold button, and leaves the button whole.
      for (const Ref<UpgradeOptionPanel>& option : {panel->optionA, panel->optionB}) {
        const Ref<Transform> sign = option->facesView->GetTransform()->Find("More below");
        if (!sign || !sign->GetGameObject()->ActiveInHierarchy()) continue;
        EXPECT_FALSE(area(sign).Overlaps(area(option->holdButton->GetTransform()))) << name << " at " << size.x;
      }
    }
  }
}

TEST_F(Choices, AnUpgradeCardShowsEachCountFromBeforeToAfterAndTheFacesThatItTakesAway) {
  Begin();
  const auto panel = OpenUpgradeOf(Dice()->party[0]);
  ASSERT_TRUE(panel);
  // Every face that an upgrade takes away altogether is listed at 0, also where it gives as many new ones (the
  // Dawn's first upgrade gives three and takes three).
  int checked = 0;
  for (const Ref<DieDefinition>& definition : DieCatalogue::definitions.Rows()) {
    if (definition->upgrades.IsEmpty() || definition->dieClass == DieClass::Geode) continue;
    panel->ShowForDie(Dice()->CreateDie(definition));
    const List<Ref<UpgradeOptionPanel>> options = {panel->optionA, panel->optionB};
    for (int i = 0; i < std::min(options.Count(), definition->upgrades.Count()); ++i) {
      const Ref<DieUpgradeDefinition> upgrade = definition->upgrades[i];
      const Ref<UpgradeOptionPanel> option = options[i];
      const auto shown = option->detail->faceList->entries.Where(
          [](const Ref<KeywordDetailPanel>& entry) { return entry->GetGameObject()->ActiveSelf(); });
      for (const Ref<DieFace>& dropped : definition->faces) {
        if (upgrade->faces.Contains(dropped)) continue;
        SCOPED_TRACE(fmt::format("{} loses {}", definition->name, dropped->title));
        const Ref<KeywordDetailPanel> gone = shown.Find(
            [&](const Ref<KeywordDetailPanel>& entry) { return entry->nameLabel->GetText() == dropped->title; });
        ASSERT_TRUE(gone);
        const int before = definition->faces.CountIf([&](Ref<DieFace> face) { return face == dropped; });
        EXPECT_THAT(gone->countLabel->GetText(), HasSubstr(fmt::format("{}<icon=arrow_right>", before)));
        EXPECT_THAT(gone->countLabel->GetText(), HasSubstr(">0</size>"));
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

// A count from before to after, "0→2", was squeezed into the room of a plain "×2" and set smaller than the counts
// beside it.
TEST_F(Choices, AnUpgradeCardSetsItsCountsFromBeforeToAfterAsLargeAsThePlainOnesAtEitherSize) {
  Begin();
  const auto panel = OpenUpgradeOf(Dice()->party[0]);
  ASSERT_TRUE(panel);
  int changed = 0;
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    Screen::ReportSize(size.x, size.y);
    for (const std::string_view name : {"DieKind050", "DieKind103", "DieKind005", "DieKind072"}) {
      panel->ShowForDie(Dice()->CreateDie(DieCatalogue::GetByName(name)));
      RunFrames(2);
      for (const Ref<UpgradeOptionPanel>& option : {panel->optionA, panel->optionB}) {
        for (const Ref<KeywordDetailPanel>& entry : option->detail->faceList->entries) {
          const Ref<TextLabel> count = entry->countLabel;
          if (!count->GetGameObject()->ActiveInHierarchy()) continue;
          changed += count->GetText().find("arrow_right") != std::string::npos;
          EXPECT_EQ(count->Lines().scale, 1) << count->PlainText() << " of " << name << " at " << size.x;
        }
      }
    }
  }
  EXPECT_GT(changed, 0);
}

// The Comet's first upgrade speaks of its laden dashes, a word of the game's own: as the game's other terms, it is
// coloured and its tooltip says what it means, in every language.
TEST_F(Choices, TheWordsOfTheCometsUpgradeComeWithWhatTheyMeanInEveryLanguage) {
  Begin();
  const auto panel = OpenUpgradeOf(Dice()->party[0]);
  ASSERT_TRUE(panel);
  for (const GameLanguage language : {GameLanguage::English, GameLanguage::Korean}) {
    SCOPED_TRACE(EnumName(language));
    ReadDiceIn(language);
    panel->ShowForDie(Dice()->CreateDie(DieCatalogue::GetByName("DieKind072")));
    const Ref<DieSheetHeader> trait = panel->optionA->detail->header;
    const std::string shown = trait->descriptionLabel->text->GetText();
    const List<Ref<KeywordDefinition>> explained = trait->GetKeywords();
    EXPECT_TRUE(explained.Any([&](Ref<KeywordDefinition> keyword) {
      return !keyword->description.empty() && Contains(shown, keyword->extraText + "</color>");
    })) << shown;
  }
  ReadDiceIn(GameLanguage::English);
}

TEST_F(Choices, AnUpgradeCardThatKeepsTheTraitExplainsItsSameTraitTag) {
  Begin();
  const auto panel = OpenUpgradeOf(Dice()->party[0]);
  ASSERT_TRUE(panel);
  const Ref<DieDefinition> definition = DieCatalogue::definitions.Rows().Find([](Ref<DieDefinition> row) {
    return row->trait && row->dieClass != DieClass::Geode && !row->upgrades.IsEmpty() &&
           row->upgrades[0]->trait == row->trait;
  });
  ASSERT_TRUE(definition);
  panel->ShowForDie(Dice()->CreateDie(definition));
  const Ref<DieSheetPanel> card = panel->optionA->detail;
  ASSERT_TRUE(card->header->sameTraitMarker->ActiveSelf());
  EXPECT_THAT(*card->CollectKeywords(), testing::Contains(KeywordTable::Get(die_keywords::kSameTrait)));
}

/// The names of the keywords whose tooltips are on show.
List<std::string> ShownTooltips() {
  List<std::string> names;
  for (const Ref<KeywordTooltipBox>& box : FindObjectsOfType<KeywordTooltipBox>()) {
    if (box->GetGameObject()->ActiveInHierarchy()) names.Add(box->title->GetText());
  }
  return names;
}

// Pointing at a tag in a shop card's words brought its note up in the screen's far corner: the ● of "a random ●".
// The note stands beside the words, at either size.
TEST_F(Choices, TheNoteOnATagInAShopCardsWordsStandsBesideTheWordsAtEitherSize) {
  Begin();
  Run()->hudScreen14Requested.Raise();
  const Ref<GearShopSlot> gear = Await<ShopFlowPanel>()->shopPage->gearSlot;
  gear->Setup(GearTable::Get("LimitedEffect"), 4, 0);
  gear->SetActiveIfChanged(true);
  RunSeconds(1);
  const auto pointedAt = [] {
    MoveMouse({0, 0});
    RunFrames(2);
    Hover(FindObjectOfType<ShopFlowPanel>()->shopPage->gearSlot->descriptionLabel);
    RunFrames(2);
    List<std::string> faults = NotesFarFromTheirWordsFaults();
    if (ShownTooltips().IsEmpty()) faults.Add("no note came up");
    return faults;
  };
  EXPECT_EQ(Join(FaultsAtBothSizes(pointedAt), "; "), "");
}

// On the upgrade screen the notes on a face's words came up beside them and under the die's sheet at the screen's
// right, which cut them to a few letters: what "a random ●" meant could not be read.
TEST_F(Choices, TheNotesOnAnUpgradesWordsStandClearOfTheDiesSheetAtEitherSize) {
  Begin();
  OpenUpgradeOf(Dice()->party[0]);
  RunSeconds(1);
  const auto pointedAt = [] {
    List<std::string> faults;
    if (!FindObjectsOfType<DieInfoOverlay>().Any(
            [](auto sheet) { return sheet->GetGameObject()->ActiveInHierarchy(); })) {
      faults.Add("no sheet is open");
    }
    int notes = 0;
    const Ref<DieUpgradePanel> panel = FindObjectOfType<DieUpgradePanel>();
    for (const Ref<UpgradeOptionPanel>& option : {panel->optionA, panel->optionB}) {
      for (const Ref<KeywordPanel>& words : option->GetComponentsInChildren<KeywordPanel>()) {
        if (!words->GetGameObject()->ActiveInHierarchy() || words->shownKeywords->IsEmpty()) continue;
        MoveMouse({0, 0});
        RunFrames(2);
        Hover(words);
        RunFrames(2);
        notes += ShownTooltips().Count();
        faults.AddRange(NotesUnderAnOpenSheetFaults());
      }
    }
    if (notes == 0) faults.Add("no note came up");
    return faults;
  };
  EXPECT_EQ(Join(FaultsAtBothSizes(pointedAt), "; "), "");
}

/// How far from the card, with the pointer on it, the column of its notes stands, where that is not beside it; empty
/// where it is, or where none shows.
std::string CardNotesFarFrom(Ref<UpgradeOptionPanel> option) {
  constexpr float kBeside = 48;
  const float reach = kBeside * static_cast<float>(Screen::Height()) / 1080;
  const Rect around = option->GetTransform().As<RectTransform>()->BoundsIn(nullptr);
  std::optional<Rect> column;
  for (const Ref<KeywordTooltipBox>& note : FindObjectsOfType<KeywordTooltipBox>()) {
    if (!note->GetGameObject()->ActiveInHierarchy()) continue;
    const Rect box = note->GetTransform().As<RectTransform>()->BoundsIn(nullptr);
    column = column ? Rect::FromMinMax(glm::min(column->Min(), box.Min()), glm::max(column->Max(), box.Max())) : box;
  }
  if (!column) return "";
  const float gap =
      glm::length(glm::max(glm::max(around.Min() - column->Max(), column->Min() - around.Max()), Vec2(0)));
  return gap > reach ? fmt::format(": its notes stand {:.0f} pixels from it", gap) : "";
}

// With the pointer on an upgrade card but on none of its lines, the notes on all of the card's words came up in the
// screen's far corner, or beside the words last pointed at, scrolled out of the card's box; on a line, they stand
// beside it, the second under the first.
TEST_F(Choices, TheNotesOnAnUpgradeCardStandBesideTheCardOrTheLinePointedAtAtEitherSize) {
  Begin();
  const auto panel = OpenUpgradeOf(Dice()->party[0]);
  ASSERT_TRUE(panel);
  const auto pointedAt = [] {
    List<std::string> faults;
    int notes = 0;
    const Ref<DieUpgradePanel> upgrades = FindObjectOfType<DieUpgradePanel>();
    for (const Ref<UpgradeOptionPanel>& option : {upgrades->optionA, upgrades->optionB}) {
      const std::string card = option == upgrades->optionA ? "the first card" : "the second card";
      // From the top of the list and then scrolled to its foot, which takes the lines pointed at out of sight.
      for (const float scrolled : {1.0f, 0.0f}) {
        option->facesView->SetNormalizedPosition({0, scrolled});
        RunFrames(2);
        MoveMouse({0, 0});
        RunFrames(2);
        Hover(option->hintObject);
        RunFrames(2);
        if (const std::string fault = CardNotesFarFrom(option); !fault.empty()) faults.Add(card + fault);
        const Rect shown = option->facesView->content->Parent().As<RectTransform>()->BoundsIn(nullptr);
        for (const Ref<KeywordPanel>& words : option->GetComponentsInChildren<KeywordPanel>()) {
          const Rect area = words->GetTransform().As<RectTransform>()->BoundsIn(nullptr);
          // Words scrolled out of the box cannot be pointed at, and a list of no marks has no room to point at.
          if (area.width <= 0 || words->shownKeywords->IsEmpty() || !shown.Contains(area.Center())) continue;
          MoveMouse({0, 0});
          RunFrames(2);
          Hover(words);
          RunFrames(2);
          notes += ShownTooltips().Count();
          faults.AddRange(NotesFarFromTheirWordsFaults());
        }
      }
    }
    if (notes == 0) faults.Add("no note came up");
    return faults;
  };
  for (const std::string_view name : {"DieKind103", "DieKind005"}) {
    panel->ShowForDie(Dice()->CreateDie(DieCatalogue::GetByName(name)));
    RunFrames(3);
    EXPECT_EQ(Join(FaultsAtBothSizes(pointedAt), "; "), "") << name;
  }
}

// The upgrade card's tooltips came only with its selection, which a pointer held on the card does not make: the
// "Same trait" tag explained nothing by mouse, nor did the mender's words, whose keywords had no tooltips at all.
TEST_F(Choices, APointerHeldOnTheSameTraitTagOrTheMendersWordsExplainsTheirKeywords) {
  Begin();
  const auto panel = OpenUpgradeOf(Dice()->party[0]);
  ASSERT_TRUE(panel);
  const Ref<DieDefinition> definition = DieCatalogue::definitions.Rows().Find([](Ref<DieDefinition> row) {
    return row->trait && row->dieClass != DieClass::Geode && !row->upgrades.IsEmpty() &&
           row->upgrades[0]->trait == row->trait;
  });
  ASSERT_TRUE(definition);
  panel->ShowForDie(Dice()->CreateDie(definition));
  RunSeconds(1);
  const Ref<DieSheetHeader> header = panel->optionA->detail->header;
  const Ref<GameObject> tag = header->sameTraitMarker;
  ASSERT_TRUE(tag->ActiveInHierarchy());
  // The tag has words of its own beside it; the card's tips, far off in a corner, make way for them.
  Hover(tag);
  RunFrames(2);
  const Ref<HoverCaption> note = header->sameTraitNote;
  ASSERT_TRUE(note && note->IsShowing());
  EXPECT_THAT(note->label->text->GetText(), testing::HasSubstr(UiTextTable::Get("TraitUnchangedNote")->text));
  const Rect tagArea = tag->GetTransform().As<RectTransform>()->BoundsIn(nullptr);
  const Rect noteArea = note->bubble->GetTransform().As<RectTransform>()->BoundsIn(nullptr);
  const Vec2 gap = glm::max(glm::max(tagArea.Min() - noteArea.Max(), noteArea.Min() - tagArea.Max()), Vec2(0));
  constexpr float kBeside = 40;
  EXPECT_LT(glm::length(gap), kBeside) << "the note stands beside the tag";
  EXPECT_THAT(ShownTooltips(), testing::IsEmpty());
  Hover(header);
  RunFrames(2);
  EXPECT_FALSE(note->IsShowing());
  EXPECT_THAT(ShownTooltips(), testing::Contains(KeywordTable::Get(die_keywords::kSameTrait)->name))
      << "elsewhere on the card, the card's tips";
  MoveMouse({0, 0});
  RunFrames(2);
  EXPECT_THAT(ShownTooltips(), testing::IsEmpty());
  Click(panel->backButton);
  Settle();

  Run()->hudScreen14Requested.Raise();
  const auto stop = Await<ShopFlowPanel>();
  const Ref<GearShopSlot> gear = stop->shopPage->gearSlot;
  const Ref<KeywordLabel> words = gear->descriptionLabel;
  // The dot of "a random [item]" is explained as the item of any kind that it stands for.
  gear->Setup(GearTable::Get("LimitedEffect"), 4, 0);
  gear->SetActiveIfChanged(true);
  RunSeconds(1);
  Hover(words);
  RunFrames(2);
  EXPECT_THAT(ShownTooltips(), testing::Contains(KeywordTable::Get("Item")->name)) << words->text->GetText();
  MoveMouse({0, 0});
  gear->Setup(GearTable::Get("SingleRowShield"), 4, 0);
  RunSeconds(1);
  ASSERT_FALSE(words->shownKeywords->IsEmpty()) << words->text->GetText();
  for (const bool byPad : {false, true}) {
    if (byPad) {
      MoveMouse({0, 0});
      gear->SetSelected(true);
    } else {
      Hover(words);
    }
    RunFrames(2);
    for (const Ref<KeywordDefinition>& keyword : *words->shownKeywords) {
      EXPECT_THAT(ShownTooltips(), testing::Contains(keyword->name)) << (byPad ? "by pad" : "by mouse");
    }
  }
  gear->SetSelected(false);
  EXPECT_THAT(ShownTooltips(), testing::IsEmpty());

  // The stop's screen outlives its panel: a tip that the focus left open on the way out stayed over the next one.
  gear->SetSelected(true);
  RunFrames(2);
  ASSERT_THAT(ShownTooltips(), testing::Not(testing::IsEmpty()));
  Click(stop->modeButton);
  Settle();
  EXPECT_THAT(ShownTooltips(), testing::IsEmpty()) << "once the mender is left";
}

TEST_F(Choices, AGreyedCardOfTheUpgradePickerSaysWhyItTakesNoUpgrade) {
  Begin();
  Dice()->party[0]->ApplyUpgrade(1);
  Run()->SetUpgradePoints(Run()->GetUpgradeCost());
  Run()->RequestDieUpgrade();
  const auto picker = Await<UpgradeDiePicker>();
  ASSERT_TRUE(picker);
  const Ref<LocalizedLabel> upgraded = picker->slots[0]->lockedReason;
  EXPECT_TRUE(upgraded->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(upgraded->key, UpgradeDieSlot::kUpgradedKey);
  EXPECT_FALSE(picker->slots[1]->lockedReason->GetGameObject()->ActiveSelf());
}

TEST_F(Choices, ThePickerSaysWhenTheUpgradeAfterThisOneCostsMore) {
  Begin();
  for (const int bought : {0, 1}) {
    Run()->SetUpgradesBought(bought);
    const int price = Run()->GetUpgradeCost();
    const int after = Run()->GetUpgradeCost(1);
    Run()->SetUpgradePoints(price);
    Run()->RequestDieUpgrade();
    const auto picker = Await<UpgradeDiePicker>();
    ASSERT_TRUE(picker);
    const Ref<TextLabel> rise = picker->riseLabel;
    ASSERT_EQ(rise->GetGameObject()->ActiveInHierarchy(), after > price) << "after " << bought << " bought";
    // "the one after this costs 3" beside a price of 2 was read as this upgrade's price: the line gives both.
    if (after > price) {
      EXPECT_THAT(rise->GetText(), testing::ContainsRegex(fmt::format("^This upgrade costs {}.* {} ", price, after)));
    }
    Click(picker->closeButton);
    Settle();
  }
}

// "Pass, and lose 3" with 4 points held read as if all were lost: the button names what passing takes, and a line
// under it what it leaves.
TEST_F(Choices, ThePickersPassButtonSaysWhatPassingTakesAndLeaves) {
  Begin();
  const int price = Run()->GetUpgradeCost();
  struct Case {
    int held;
    int lost;
    int kept;
  };
  for (const Case& c : {Case{price + 1, price, 1}, Case{price, price, 0}}) {
    Run()->SetUpgradePoints(c.held);
    Run()->RequestDieUpgrade();
    const auto picker = Await<UpgradeDiePicker>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->costLabelB->GetText(), ToText(c.lost)) << c.held << " held";
    ASSERT_TRUE(picker->keepLabel);
    ASSERT_EQ(picker->keepLabel->GetGameObject()->ActiveInHierarchy(), c.kept > 0) << c.held << " held";
    if (c.kept > 0) EXPECT_THAT(picker->keepLabel->GetText(), testing::StartsWith(fmt::format("You keep {} ", c.kept)));
    Click(picker->closeButton);
    Settle();
    EXPECT_EQ(Run()->upgradePoints, c.kept);
  }
}

TEST_F(Choices, AGeodesCardInThePickerSaysWhetherItsPairHasOpenedIt) {
  Begin();
  const Ref<DieDefinition> geode = DieCatalogue::definitions.Rows().Find([](Ref<DieDefinition> row) {
    return row->dieClass == DieClass::Geode && !row->isSpecial && !row->upgrades.IsEmpty();
  });
  ASSERT_TRUE(geode);
  const Ref<Die> die = Dice()->CreateDie(geode);
  Dice()->AddDie(die, {.quiet = true});
  Run()->SetUpgradePoints(Run()->GetUpgradeCost());
  Run()->RequestDieUpgrade();
  const auto picker = Await<UpgradeDiePicker>();
  ASSERT_TRUE(picker);
  const Ref<UpgradeDieSlot> slot = picker->slots[Dice()->party.IndexOf(die)];
  EXPECT_EQ(slot->lockedReason->key, UpgradeDieSlot::kUnpairedKey) << "alone, it has not been upgraded";
  // "Opens only with a second Geode": the pointer on the card explains what a Geode is, on the screen and clear of the
  // card's words; another die's card has no such note.
  const Ref<KeywordDefinition> term = KeywordTable::Get("ClassGeode");
  ASSERT_TRUE(term);
  const auto note = [&] {
    return picker->GetComponentsInChildren<KeywordTooltipBox>().Find([&](const Ref<KeywordTooltipBox>& box) {
      return box->GetGameObject()->ActiveInHierarchy() && box->title->GetText() == term->name;
    });
  };
  EXPECT_FALSE(note());
  Hover(slot);
  RunFrames(2);
  ASSERT_TRUE(note()) << "under the pointer";
  const auto area = [](Ref<Component> part) { return part->GetTransform().As<RectTransform>()->BoundsIn(nullptr); };
  const Rect onScreen = area(slot->GetTransform()->Root()->GetComponent<RectTransform>());
  const Rect tip = area(note());
  EXPECT_TRUE(glm::all(glm::greaterThanEqual(tip.Min(), onScreen.Min())) &&
              glm::all(glm::lessThanEqual(tip.Max(), onScreen.Max())));
  EXPECT_FALSE(tip.Overlaps(area(slot->lockedReason)));
  EXPECT_FALSE(tip.Overlaps(area(slot->nameLabel)));
  Hover(picker->slots[Dice()->party.IndexOf(die) == 0 ? 1 : 0]);
  RunFrames(2);
  EXPECT_FALSE(note()) << "under another die's card";
  die->ApplyUpgrade(1);
  slot->SetDie(die);
  EXPECT_EQ(slot->lockedReason->key, UpgradeDieSlot::kPairedKey);
}

// The reason on a lone Geode's card in the picker, "Opens only with a second Geode", ran out over the card's edges,
// and the longest names, as Weathervane, were set in a smaller type than the others.
TEST_F(Choices, ThePickersCardsKeepTheirWordsWithinThemAndInOneTypeAtEitherSize) {
  Begin(0);
  Dice()->SetCapacity(DiceInventory::kRunCapacity);
  for (const std::string_view name : {"DieKind038", "DieKind041", "DieKind134"}) Dice()->AddDieByName(name);
  const Ref<DieDefinition> geode = DieCatalogue::definitions.Rows().Find([](Ref<DieDefinition> row) {
    return row->dieClass == DieClass::Geode && !row->isSpecial && !row->upgrades.IsEmpty();
  });
  ASSERT_TRUE(geode);
  const Ref<Die> lone = Dice()->CreateDie(geode);
  Dice()->AddDie(lone, {.quiet = true});
  // One point more than the price, so that the line on what passing keeps is laid out too.
  Run()->SetUpgradePoints(Run()->GetUpgradeCost() + 1);
  Run()->RequestDieUpgrade();
  const auto picker = Await<UpgradeDiePicker>();
  ASSERT_TRUE(picker);
  RunSeconds(1);
  ASSERT_TRUE(picker->keepLabel->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(Join(FaultsAtBothSizes(&ScreenLayoutFaults), "; "), "");
  EXPECT_EQ(Join(FaultsAtBothSizes(&WordsOutOfTheirCardFaults), "; "), "");
  // Wrapped, the reason stands under the die's face rather than across it.
  const Ref<UpgradeDieSlot> slot = picker->slots[Dice()->party.IndexOf(lone)];
  const Ref<RectTransform> picture = RectTransform::Of(slot->icon);
  const Rect frame = picture->GetRect();
  const float face = std::min(frame.width, frame.height);
  const float faceFoot = picture->TransformPoint({0, frame.Center().y - face / 2, 0}).y;
  const Ref<RectTransform> reason = RectTransform::Of(slot->lockedReason);
  EXPECT_LE(reason->TransformPoint({0, reason->GetRect().YMax(), 0}).y, faceFoot + 0.5f);
}

TEST_F(Choices, ACallerHearsBackAfterEachUpgradeAndMayAskForTheNextOne) {
  Begin();
  const int firstPrice = Run()->GetUpgradeCost();
  Run()->SetUpgradesBought(1);
  Run()->SetUpgradePoints(firstPrice + Run()->GetUpgradeCost());
  Run()->SetUpgradesBought(0);
  // As the path track does: ask again while an upgrade is still affordable.
  int done = 0;
  std::function<void()> heard;
  heard = [&] {
    ++done;
    if (Dice()->CanUpgradeSomething()) Run()->RequestDieUpgrade(Unowned(heard));
  };
  Run()->RequestDieUpgrade(Unowned(heard));
  Click(Await<UpgradeDiePicker>()->closeButton);
  EXPECT_EQ(done, 1);

  Settle();
  ASSERT_TRUE(Await<UpgradeDiePicker>());
  Pad({Id::Right, Id::Submit, Id::Right});
  Input::FeedGamepadButton(*GamepadButtonOf(Id::Submit), true);
  RunSeconds(1.1f);
  EXPECT_EQ(Dice()->party[0]->level, 1);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(Returns(), 0);
}

TEST_F(Choices, TheOverlayListsFacesByCountAndExplainsASealedOne) {
  Begin(1);
  const Ref<Die> die = Dice()->party[0];
  const auto ember = DieFaceTable::Get(DieFace::kSpecialKeyA);
  const auto moss = DieFaceTable::Get(DieFace::kSpecialKeyB);
  die->SetFaces({ember, moss, moss, moss, moss, ember});
  die->sealedFaces = {6};
  const auto overlay = hud->infoOverlay;
  overlay->ShowDie(die);
  overlay->Open();
  RunFrames(2);

  const auto entries = overlay->detailPanel->contents->faceList->entries;
  // The traits speak of faces by number, so each name carries the numbers that its face sits on, which keep to one
  // line together.
  EXPECT_THAT(entries[0]->nameLabel->GetText(), StartsWith(moss->title));
  EXPECT_THAT(entries[0]->nameLabel->GetText(), HasSubstr("faces\u00A02-5"));
  EXPECT_THAT(entries[1]->nameLabel->GetText(), HasSubstr("faces\u00A01,\u00A06"));
  EXPECT_FALSE(entries[0]->sealedBadge->numberGroup->ActiveSelf());
  Hover(entries[1]->descriptionLabel);
  const auto box = overlay->firstTooltips->boxes[0];
  EXPECT_TRUE(box->GetGameObject()->ActiveSelf());
  EXPECT_EQ(box->title->GetText(), KeywordTable::Get(die_keywords::kSealed)->name);

  Click(overlay->tabButton);
  EXPECT_TRUE(overlay->secondPage->ActiveSelf());
}

}  // namespace

}  // namespace pebblor
