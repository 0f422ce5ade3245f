/*
 * Exercises the home screen inside the real run scene, through the same clicks, holds, gamepad
 * presses and dispatched inputs that a player causes. Each test starts with Begin, which loads the
 * scene, fills the party and rests on a plain side screen, and most then call GoHome. From there
 * input travels through the navigator to the dice grid, the relic row, the consumables or the die
 * sheet, and the tests read the outcome from the widgets and the inventories. Screen changes take
 * time, so Settle has to run before further input relies on one. Catalogues and managers are
 * shared state, so a test that changes the language puts it back.
 */
#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/game_language.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/presentation/audio/music_cross_fader.h"
#include "runlogic/presentation/props/panel_adapters.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/tutorial/guided_step.h"
#include "runlogic/tutorial/run_tutorial.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/hud_screen.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/hover_caption.h"
#include "runlogic/ui/framework/widgets/nav_arrows.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/deals/character_dialogue_screen.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/home/consumable_use_panel.h"
#include "runlogic/ui/screens/home/hud_home_screen.h"
#include "runlogic/ui/screens/home/party_lineup_panel.h"
#include "runlogic/ui/screens/party/die_summary_card.h"
#include "runlogic/ui/screens/relics/relic_row_panel.h"
#include "scenes/input_bindings.h"
#include "support/engine_test.h"
#include "support/lesson_layout.h"
#include "support/run_fixture.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using Id = InputActionId;

/// A screen that home goes back to, with the screens' plain way back.
class SideScreen final : public HudScreen {
 public:
  // Only the shared way back is handled. GoHomeOnBack does the navigating, and the false result
  // claims no input.
  bool OnInput(InputActionId id, Vec2, bool pressed, float) override {
    GoHomeOnBack(id, pressed);
    return false;
  }
};

class Home : public testing::Test {
 protected:
  void TearDown() override { hud = nullptr; }

  /// The real run scene with no run begun, resting on a screen that home returns to, with this many dice.
  void Begin(int dice, int capacity) {
    // A fatal assertion in a helper leaves only that helper, so this macro is needed to stop Begin
    // when the scene fails to load.
    ASSERT_NO_FATAL_FAILURE(LoadRunScene(RunMode::None));
    Settle();
    hud = FindObjectOfType<HudNavigator>();
    GameManager::Instance()->dialoguesDisabled = true;
    RunManager::Instance()->PrepareMaplessRun(7);
    // Capacity comes before the dice, because a full party turns new ones away.
    DiceInventory::Instance()->SetCapacity(capacity);
    // Takes the first ordinary, unowned rows in catalogue order, so the same arguments give the
    // same party. Dice already in the party count towards the number asked for.
    for (const auto& row : DieCatalogue::definitions.Rows()) {
      if (DiceInventory::Instance()->party.Count() >= dice) break;
      if (!row->isSpecial && row->dieClass != DieClass::None && !DiceInventory::Instance()->OwnsDefinition(row)) {
        DiceInventory::Instance()->AddDie(DiceInventory::Instance()->CreateDie(row), {.quiet = true});
      }
    }
    // The side screen takes the hub's place in the navigator, which makes it a screen that home
    // knows how to return to. It needs its navigator before it is shown.
    hud->hubScreen = GameObject::Create("Side")->AddComponent<SideScreen>();
    hud->hubScreen->SetNavigator(hud);
    hud->Show(hud->hubScreen);
    Settle();
  }

  static void Settle() {
    // The fixed second comes before the wait, since a change that was only just asked for may not
    // have blocked interaction yet.
    RunSeconds(1);
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->CanInteract(); }));
  }

  void GoHome() {
    Click(hud->navArrows->arrows.At(NavDirection::Left));
    Settle();
    ASSERT_EQ(hud->CurrentScreen(), Ref<UiScreen>(hud->homeScreen));
  }

  static void Pad(const List<Id>& inputs) {
    // Each input must have a gamepad button bound to it, as the lookup is dereferenced unchecked.
    for (Id id : inputs) PressGamepad(*GamepadButtonOf(id));
  }

  /// A reload keeps the rows it has, so the dice are read afresh in the language now chosen.
  static void ReloadDice() {
    DieCatalogue::upgrades.Clear();
    DieCatalogue::LoadUpgrades();
    DieCatalogue::Load();
  }

  Ref<LineupDieSlot> Slot(int i) const { return hud->homeScreen->dicePanel->slots[i]; }
  // An index into the dice grid alone, counted from 0 along rows of four. It says nothing about
  // the relics or consumables, which mark their focus themselves.
  int Focused() const { return hud->homeScreen->dicePanel->Selection()->GetCurrentIndex(); }

  Ref<HudNavigator> hud;
};

TEST_F(Home, ShowsTheDiceLocksThePlacesBeyondTheCapacityAndGoesBack) {
  Begin(/*dice=*/4, /*capacity=*/6);
  const Ref<UiScreen> side = hud->CurrentScreen();
  GoHome();
  // With four dice and room for six, places 0 to 3 show dice, 4 and 5 are empty but open, and 6
  // and 7 are locked.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(static_cast<bool>(Slot(i)->ShownDie()), i < 4) << i;
    EXPECT_EQ(Slot(i)->lockedMarker->ActiveSelf(), i >= 6) << i;
  }
  EXPECT_EQ(Slot(2)->ShownDie(), DiceInventory::Instance()->party[2]);

  Click(hud->navArrows->arrows.At(NavDirection::Right));
  Settle();
  EXPECT_EQ(hud->CurrentScreen(), side);
  EXPECT_FALSE(hud->homeScreen->content->ActiveSelf());
}

// The kind icon and the upgrade marks stand in a card's top corners, beside the name: however long a die's name
// reads, in either language, its letters keep clear of both.
TEST_F(Home, EveryShippedDiesNameStandsClearOfTheCornersOfItsCard) {
  Begin(1, 4);
  GoHome();
  const Ref<DieSummaryCard> card = Slot(0)->card;
  // Gives the lower and upper corners of a part in screen coordinates, so that parts with
  // different parents can be compared: first.x is its left edge, second.x its right.
  const auto screenBox = [](Ref<const Component> part) {
    const Ref<RectTransform> rect = RectTransform::Of(part);
    return std::pair{rect->LocalToScreen(rect->GetRect().Min()), rect->LocalToScreen(rect->GetRect().Max())};
  };
  for (const GameLanguage language : {GameLanguage::English, GameLanguage::Korean}) {
    GameManager::Instance()->languageIndex = static_cast<int>(language);
    ReloadDice();
    for (const Ref<DieDefinition>& definition : DieCatalogue::definitions.Rows()) {
      if (definition->isSpecial || definition->dieClass == DieClass::None) continue;
      card->Show(DiceInventory::Instance()->CreateDie(definition));
      // Lays the new name out at once, without running a frame. The line widths read below depend
      // on it.
      Canvas::UpdateAll();
      const Ref<RectTransform> name = RectTransform::Of(card->nameText);
      // Measures the letters rather than the label's box, which may be wider than they are. The
      // name is taken as centred on one line, so a width of 100 reaches 50 to either side of the
      // middle.
      const float inkWidth = card->nameText->Lines().lines.front().width;
      const float middle = name->GetRect().Center().x;
      const float inkLeft = name->LocalToScreen({middle - inkWidth / 2, 0}).x;
      const float inkRight = name->LocalToScreen({middle + inkWidth / 2, 0}).x;
      SCOPED_TRACE(fmt::format("{} in {}", card->nameText->GetText(), EnumName(language)));
      EXPECT_GE(inkLeft, screenBox(card->classIcon.As<const Component>()).second.x) << "under the kind icon";
      EXPECT_LE(inkRight, screenBox(card->pips.As<const Component>()).first.x) << "under the upgrade marks";
    }
  }
  // The catalogue outlives the test, so the English texts are loaded again for whatever runs next.
  GameManager::Instance()->languageIndex = static_cast<int>(GameLanguage::English);
  ReloadDice();
}

// On the party screen at 1280x720 a long name, Tumbleweed's, was set in a smaller type than the names beside it.
TEST_F(Home, TheLongestNamesOfThePartyAreSetInTheTypeOfTheOthersAtEitherSize) {
  // No filler dice are asked for, and eight places leave room for all five names added below.
  Begin(0, 8);
  for (const std::string_view name : {"DieKind038", "DieKind041", "DieKind134", "DieKind054", "DieKind005"}) {
    DiceInventory::Instance()->AddDieByName(name);
  }
  GoHome();
  // The faults are joined into one string so that a failure prints them; an empty string means
  // none at either window size.
  EXPECT_EQ(Join(FaultsAtBothSizes(&ScreenLayoutFaults), "; "), "");
}

TEST_F(Home, RaisesItsLayerOfMusicWhileItIsOpen) {
  Begin(2, 4);
  const Ref<MusicCrossFader> music = hud->homeScreen->musicFader;
  ASSERT_TRUE(music);
  EXPECT_EQ(music->firstSource->GetVolume(), 0);
  GoHome();
  // GoHome settles for at least a second, by which time the fade has reached its full level of one
  // half. The source's volume follows the level.
  EXPECT_FLOAT_EQ(music->GetLevel(), 0.5f);
  EXPECT_FLOAT_EQ(music->firstSource->GetVolume(), 0.5f);
  Click(hud->navArrows->arrows.At(NavDirection::Right));
  Settle();
  EXPECT_FLOAT_EQ(music->GetLevel(), 0);
}

TEST_F(Home, PickingADieTwiceClosesItsInfo) {
  Begin(2, 4);
  GoHome();
  Click(Slot(1)->card);
  EXPECT_TRUE(hud->infoOverlay->IsOpen());
  EXPECT_EQ(hud->infoOverlay->CurrentDie(), DiceInventory::Instance()->party[1]);
  EXPECT_TRUE(Slot(1)->card->badge->ActiveSelf());
  // Picking another die moves the badge. Only a second pick of the same die closes the sheet.
  Click(Slot(0)->card);
  EXPECT_FALSE(Slot(1)->card->badge->ActiveSelf());
  Click(Slot(0)->card);
  EXPECT_FALSE(hud->infoOverlay->IsOpen());
  EXPECT_FALSE(Slot(0)->card->badge->ActiveSelf());
}

// A card opens its die's sheet on the faces, as the pad's focus does, and one of its upgrade pips on the upgrades.
TEST_F(Home, ACardOpensItsDiesFacesAndAnUpgradePipItsUpgrades) {
  Begin(2, 4);
  GoHome();
  const auto overlay = hud->infoOverlay;
  Click(Slot(0)->card);
  ASSERT_TRUE(overlay->IsOpen());
  EXPECT_TRUE(overlay->firstPage->ActiveSelf());
  EXPECT_FALSE(overlay->secondPage->ActiveSelf());

  // A card also holds pips that are switched off, so only those active in the hierarchy can be
  // clicked.
  const auto pips =
      Slot(1)->card->pips->pips.Where([](Ref<UpgradePip> pip) { return pip->GetGameObject()->ActiveInHierarchy(); });
  ASSERT_FALSE(pips.IsEmpty()) << "the second die shows no upgrade";
  Click(pips.First());
  ASSERT_TRUE(overlay->IsOpen());
  EXPECT_EQ(overlay->CurrentDie(), DiceInventory::Instance()->party[1]);
  EXPECT_TRUE(overlay->secondPage->ActiveSelf());
}

// The numbered marks in a card's corner and the dots under it stand for the die's upgrades, and said so nowhere: the
// pointer on either, or the pad's focus on the die, brings up the words.
TEST_F(Home, TheUpgradeMarksOfADieSayWhatTheyStandForByPointerAndByPad) {
  Begin(2, 4);
  GoHome();
  const Ref<LineupDieSlot> slot = Slot(1);
  const auto pips =
      slot->card->pips->pips.Where([](Ref<UpgradePip> pip) { return pip->GetGameObject()->ActiveInHierarchy(); });
  const auto dots = slot->markers.Where([](Ref<Transform> dot) { return dot->GetGameObject()->ActiveInHierarchy(); });
  ASSERT_FALSE(pips.IsEmpty() || dots.IsEmpty()) << "the second die shows no upgrade";
  const Ref<HoverCaption> pipNote = slot->card->pips->GetComponent<HoverCaption>();
  const Ref<HoverCaption> dotNote = slot->markersNote;
  ASSERT_TRUE(pipNote && dotNote);
  const struct {
    SceneTarget mark;
    Ref<HoverCaption> note;
  } cases[] = {{pips.First(), pipNote}, {dots.First(), dotNote}};
  for (const auto& [mark, note] : cases) {
    Hover(mark);
    RunFrames(2);
    EXPECT_TRUE(note->IsShowing());
    EXPECT_FALSE(UiTextTable::Get(note->key)->text.empty());
    // Moves the pointer to the screen's corner, off the marks, so that the caption has a reason to
    // go.
    MoveMouse({1, 1});
    RunFrames(2);
    EXPECT_FALSE(note->IsShowing());
  }
  // Selects the slot directly, in place of walking the pad's focus to it.
  slot->SetSelected(true);
  EXPECT_TRUE(dotNote->IsShowing()) << "the pad's focus says nothing of the marks";
  slot->SetSelected(false);
  EXPECT_FALSE(dotNote->IsShowing());
}

// A picked die's sheet stands over the arrow back to the screen before; its cross puts it away, with the card's mark,
// and the way back is free again.
TEST_F(Home, APickedDiesSheetIsPutAwayByItsCrossAndTheArrowBackWorksAgain) {
  Begin(2, 4);
  const Ref<UiScreen> side = hud->CurrentScreen();
  GoHome();
  Click(Slot(0)->card);
  const auto overlay = hud->infoOverlay;
  ASSERT_TRUE(overlay->IsOpen());
  ASSERT_TRUE(overlay->closeButton->GetGameObject()->ActiveInHierarchy()) << "the sheet has no cross";
  Click(overlay->closeButton);
  RunSeconds(0.5f);
  EXPECT_FALSE(overlay->IsOpen());
  EXPECT_FALSE(Slot(0)->card->badge->ActiveSelf());
  // Closing by the cross must also forget the pick. Otherwise this click would count as the second
  // on the same die and the sheet would stay shut.
  Click(Slot(0)->card);
  EXPECT_TRUE(overlay->IsOpen()) << "one pick opens the sheet put away";
  Click(overlay->closeButton);
  RunSeconds(0.5f);
  Click(hud->navArrows->arrows.At(NavDirection::Right));
  Settle();
  EXPECT_EQ(hud->CurrentScreen(), side);
}

TEST_F(Home, TheGamepadWalksTheDiceGridTheRelicRowAndTheConsumables) {
  Begin(6, 6);
  // Two potions are needed for the step right among the consumables to reach index 1.
  ConsumableInventory::Instance()->AddById("Nudge");
  ConsumableInventory::Instance()->AddById("Nudge");
  GoHome();
  // The first press lands on the first die.
  Pad({Id::Right, Id::Right, Id::Right});
  EXPECT_EQ(Focused(), 2);
  // The second row is short: down from above its gap takes its last die.
  Pad({Id::Down});
  EXPECT_EQ(Focused(), 5);
  Pad({Id::Up, Id::Right, Id::Right, Id::Down});
  EXPECT_TRUE(hud->homeScreen->relicPanel->highlight->ActiveSelf());
  // The consumables below the relics take the pad through their adapter, and give it back going up.
  const Ref<SelectionGroup> items = hud->homeScreen->itemPanel->Selection();
  Pad({Id::Down, Id::Right});
  EXPECT_EQ(items->GetCurrentIndex(), 1);
  EXPECT_FALSE(hud->homeScreen->relicPanel->highlight->ActiveSelf());
  Pad({Id::Up});
  EXPECT_TRUE(hud->homeScreen->relicPanel->highlight->ActiveSelf());
  Pad({Id::Up});
  EXPECT_EQ(Focused(), 3);
  EXPECT_FALSE(hud->homeScreen->relicPanel->highlight->ActiveSelf());
}

TEST_F(Home, WhileATutorialMarksADieTheFocusPicksOnlyThatOne) {
  Begin(3, 4);
  GoHome();
  const Ref<DieSummaryCard> marked = Slot(1)->card;
  const auto canvasRoot = GameObject::Find(RunTutorial::kCanvasRootName)->GetComponent<RectTransform>();
  const auto marker =
      guided_step::PointAtTarget(guided_step::kMarkerPrefab, canvasRoot,
                                 {.target = marked->GetTransform(), .expected = marked, .navigation = true});
  ASSERT_TRUE(marker);

  // The first press focuses die 0. Outside a lesson, focus would open its sheet; here the marker
  // and the restriction both stay.
  Pad({Id::Right});
  EXPECT_EQ(Focused(), 0);
  EXPECT_FALSE(hud->infoOverlay->IsOpen()) << "the lesson refuses the die it does not point at";
  EXPECT_TRUE(marker);

  Pad({Id::Right});
  // Reaching the marked die destroys the marker, and the reference held here then reads as false.
  EXPECT_FALSE(marker);
  EXPECT_FALSE(GameManager::Instance()->tutorialRestricted);
  EXPECT_TRUE(hud->infoOverlay->IsOpen());
  EXPECT_EQ(hud->infoOverlay->CurrentDie(), DiceInventory::Instance()->party[1]);
}

TEST_F(Home, OnlyAReleasedSwipeOrAPressOfTheRightKeysGoesBack) {
  Begin(2, 4);
  const Ref<UiScreen> side = hud->CurrentScreen();
  GoHome();
  // A swipe counts when it is released, so the pressed half of the same input must leave home
  // open.
  InputManager::Instance()->Dispatch(Id::SwipeLeft, {}, /*pressed=*/true, 0);
  EXPECT_EQ(hud->CurrentScreen(), Ref<UiScreen>(hud->homeScreen));
  InputManager::Instance()->Dispatch(Id::SwipeLeft, {}, /*pressed=*/false, 0);
  EXPECT_EQ(hud->CurrentScreen(), side);
}

TEST_F(Home, EveryBackInputOfAScreenLeadsHomeOverIt) {
  Begin(2, 4);
  const Ref<UiScreen> side = hud->CurrentScreen();
  struct Case {
    Id id;
    bool pressed;
    bool goesHome;
  };
  // Each case has to start on the side screen. Keys and stick act on the press and swipes on the
  // release, and the last two cases send the opposite half, which does nothing.
  for (const Case& input :
       {Case{Id::ScreenLeft, true, true}, Case{Id::StickLeft, true, true}, Case{Id::SwipeRight, false, true},
        Case{Id::SwipeRight, true, false}, Case{Id::ScreenLeft, false, false}}) {
    InputManager::Instance()->Dispatch(input.id, {}, input.pressed, 0);
    Settle();
    const bool home = hud->CurrentScreen() == Ref<UiScreen>(hud->homeScreen);
    EXPECT_EQ(home, input.goesHome) << static_cast<int>(input.id) << " " << input.pressed;
    // Without a change of screen there is nothing to undo before the next case.
    if (!home) continue;
    // Home remembers the screen it was opened over, and goes back to it as it was.
    Click(hud->navArrows->arrows.At(NavDirection::Right));
    Settle();
    EXPECT_EQ(hud->CurrentScreen(), side);
  }
}

TEST_F(Home, AHeldPlaceThrowsItsPotionAwayAndOnceEmptiedThrowsNothing) {
  Begin(2, 4);
  const Ref<ConsumableInventory> potions = ConsumableInventory::Instance();
  potions->AddById("Nudge");
  potions->AddById("Nudge");
  GoHome();
  const Ref<ConsumableUseSlot> second = hud->homeScreen->itemPanel->panel->slots[1];
  const auto hold = [&](float seconds) {
    Hover(second->holdButton);
    HoldMouse();
    RunSeconds(seconds);
    ReleaseMouse();
    Settle();
  };
  // Half the hold time leaves both potions. The later holds run 0.2 seconds over the limit, so
  // that frame timing cannot leave them short.
  hold(ConsumableUseSlot::kHoldSeconds / 2);
  EXPECT_EQ(potions->Count(), 2) << "let go too early";
  hold(ConsumableUseSlot::kHoldSeconds + 0.2f);
  EXPECT_EQ(potions->Count(), 1);
  EXPECT_FALSE(second->Entry());
  // The place is empty now, though the first still holds a potion of the same kind.
  hold(ConsumableUseSlot::kHoldSeconds + 0.2f);
  EXPECT_EQ(potions->Count(), 1);
}

TEST_F(Home, TheNavigatorsDirectWaysLeadToTheirScreens) {
  Begin(2, 4);
  // The order matters, as each way starts from the screen that the one before it left. ShowBoard
  // stands twice, so it is also called with the board already showing.
  const std::pair<void (HudNavigator::*)(), Ref<UiScreen>> ways[] = {
      {&HudNavigator::ShowBoard, Ref<UiScreen>(hud->boardScreen)},
      {&HudNavigator::ShowBoard, Ref<UiScreen>(hud->boardScreen)},
      {&HudNavigator::ResetHome, Ref<UiScreen>(hud->homeScreen)},
      {&HudNavigator::ResetBoardShowDieChoice, hud->dieChoiceScreen},
      {&HudNavigator::ShowDieChoice, hud->dieChoiceScreen},
      {&HudNavigator::OnOfferFlagged, hud->offerScreen},
      {&HudNavigator::ShowCharacterDialogue, Ref<UiScreen>(hud->characterDialogueScreen)},
  };
  for (const auto& [way, screen] : ways) {
    ((*hud).*way)();
    Settle();
    EXPECT_EQ(hud->CurrentScreen(), screen) << screen->GetGameObject()->name;
  }
}

TEST_F(Home, DoesNotGoBackToAScreenItDoesNotKnow) {
  Begin(2, 4);
  // Unlike the side screen, this one is never put in one of the navigator's own places, so home
  // has nowhere to return to and stays open.
  const auto elsewhere = GameObject::Create("Elsewhere")->AddComponent<HudScreen>();
  elsewhere->SetNavigator(hud);
  hud->Show(elsewhere);
  hud->ShowHome();
  Settle();
  InputManager::Instance()->Dispatch(Id::ScreenRight, {}, true, 0);
  EXPECT_EQ(hud->CurrentScreen(), Ref<UiScreen>(hud->homeScreen));
}

}  // namespace
}  // namespace pebblor
