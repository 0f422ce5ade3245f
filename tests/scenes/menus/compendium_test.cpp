/*
 * Drives the compendium by mouse, keyboard and gamepad, from the main menu and from a run, and
 * compares what its tabs show with the profile's records and the data tables. The fixture opens
 * the main menu and keeps the compendium in `book`; a test then enters at the index through Open,
 * at a numbered tab through ShowTab, or at a given entry through OpenAt. Tests that depend on
 * progress write it into the parts of Save(), and where they change it after a tab is up they show
 * that tab again before they look. Layout tests turn elements into screen boxes and compare those.
 * Frames or half seconds are run between an action and its check wherever the display needs time
 * to follow.
 */
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/events/run_event_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/save/sections/die_records.h"
#include "runlogic/save/sections/die_statistics.h"
#include "runlogic/save/sections/item_records.h"
#include "runlogic/save/sections/location_unlocks.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/scrolling_list.h"
#include "runlogic/ui/screens/compendium/compendium_menu.h"
#include "runlogic/ui/screens/compendium/dice_tab.h"
#include "runlogic/ui/screens/compendium/die_detail.h"
#include "runlogic/ui/screens/compendium/event_tab.h"
#include "runlogic/ui/screens/compendium/gear_tab.h"
#include "runlogic/ui/screens/compendium/index_tab.h"
#include "runlogic/ui/screens/compendium/keyword_tab.h"
#include "runlogic/ui/screens/compendium/milestone_tab.h"
#include "runlogic/ui/screens/compendium/places_tab.h"
#include "runlogic/ui/screens/compendium/relic_tab.h"
#include "runlogic/ui/screens/compendium/unlock_tab.h"
#include "runlogic/ui/screens/die_info/face_list.h"
#include "runlogic/ui/screens/events/event_pool_marker.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "runlogic/ui/screens/title/main_menu.h"
#include "scenes/menus/menu_fixture.h"
#include "support/lesson_layout.h"

namespace pebblor {
namespace {

using enum GamepadButton;

// Each test begins in the main menu with the compendium still closed, so a test can choose its
// input device or alter the profile before the book is first drawn.
class Compendium : public Menus {
 protected:
  // The order matters: the base prepares the scenes, OpenMenu brings the menu up, and the lookup
  // then finds the compendium among the objects that exist by that time.
  void SetUp() override {
    Menus::SetUp();
    OpenMenu();
    book = FindObjectOfType<CompendiumMenu>();
  }

  // Opens the book on its index without going through any button, so it works in the main menu and
  // in a run alike. The two frames let the index draw and take its focus before a test sends
  // input.
  void Open() {
    book->Refresh();
    RunFrames(2);
  }

  // Looks a definition up by its id in the static catalogue, so it can be compared directly with
  // the `die` that a cell or the detail page holds.
  static Ref<DieDefinition> Die(std::string_view id) { return DieCatalogue::definitions.At(id); }
  // The tab hands out its current cell as the general cell type, which has no `die`; the cast
  // gives access to it. Check the result before use where the tab might have no chosen cell.
  static Ref<CatalogueIconCell> ChosenDie(Ref<CompendiumDiceTab> tab) {
    return tab->CurrentCell().As<CatalogueIconCell>();
  }

  // Found once in SetUp. The run tests go on using the same reference after the change of scene,
  // so they rely on the compendium outliving the main menu.
  Ref<CompendiumMenu> book;
};

// The only way in here is the button that a player would click, so this also covers the link
// between the main menu and the book.
TEST_F(Compendium, FromTheMainMenuItOpensWithTimeRunningAndBackLeadsOutThroughTheIndex) {
  Click(Captioned("Compendium"));
  RunFrames(2);
  ASSERT_EQ(book->CurrentScreen(), book->indexTab);
  // In the main menu time keeps running and no backdrop is drawn; in a run the same book sets the
  // scale to 0 and shows the backdrop.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(book->backdrop->ActiveSelf());

  Click(Captioned("Dice"));
  ASSERT_EQ(book->CurrentScreen(), book->diceTab);
  const auto chosen = ChosenDie(book->diceTab);
  ASSERT_TRUE(chosen);
  // Nothing was selected by hand, so the tab itself must have chosen the first cell of its first
  // section and filled the detail page from it.
  EXPECT_EQ(chosen, book->diceTab->sections.First()->cells.First());
  EXPECT_EQ(book->diceTab->detail->die, chosen->die);

  // The first Escape leads from the tab to the index and the second closes the book, which is why
  // the index is checked in between.
  PressKey(Key::Escape);
  EXPECT_EQ(book->CurrentScreen(), book->indexTab);
  PressKey(Key::Escape);
  RunFrames(2);
  EXPECT_FALSE(book->root->ActiveSelf());
  EXPECT_TRUE(FindObjectOfType<MainMenu>()->GetGameObject()->ActiveSelf());
}

TEST_F(Compendium, EveryTabOpensByGamepadAlone) {
  // A pad press before opening makes the pad the device in use, and the index gives its first
  // button the focus only then. Without it the first South below would have nothing to press.
  PressGamepad(DpadDown);
  Open();
  // With a gamepad the index opens on its first button, and comes back to the one that was pressed.
  const List<Ref<UiScreen>> order{book->diceTab,  book->gearTab,   book->relicTab,     book->placesTab,
                                  book->eventTab, book->unlockTab, book->milestoneTab, book->keywordTab};
  // South opens the focused tab, East returns to the same button, and Down moves to the next one.
  // After the eighth round Down has gone past the keyword button to the close button, so the South
  // after the loop shuts the book.
  for (int i = 0; i < order.Count(); ++i) {
    PressGamepad(South);
    EXPECT_EQ(book->CurrentScreen(), order[i]) << "tab " << i;
    PressGamepad(East);
    ASSERT_EQ(book->CurrentScreen(), book->indexTab);
    PressGamepad(DpadDown);
  }
  PressGamepad(South);
  EXPECT_FALSE(book->root->ActiveSelf());
}

// A prompt must be true as well as visible: after each check the button it names is pressed, and
// the index has to come back.
TEST_F(Compendium, ByPadEveryBackButtonShowsTheCancelThatPressesIt) {
  PressGamepad(DpadDown);
  Open();
  const List<Ref<CompendiumTab>> tabs{book->diceTab,  book->gearTab,   book->relicTab,     book->placesTab,
                                      book->eventTab, book->unlockTab, book->milestoneTab, book->keywordTab};
  for (int i = 0; i < tabs.Count(); ++i) {
    // Tab numbers start at 2 for the dice, so i = 0 shows the dice tab and i = 7 shows number 9,
    // the keywords. The list above has to keep that order.
    book->ShowTab(i + 2);
    RunFrames(2);
    EXPECT_TRUE(ShowsPrompt(tabs[i]->backButton, InputActionId::Cancel)) << "tab " << i;
    PressGamepad(East);
    EXPECT_EQ(book->CurrentScreen(), book->indexTab) << "tab " << i;
  }
  // The last East of the loop has led back to the index, whose close button takes over the cancel
  // prompt.
  EXPECT_TRUE(ShowsPrompt(book->indexTab->closeButton, InputActionId::Cancel));
  // While the section buttons hold the focus, the pad's cancel leaves them first, and the prompt waits for that.
  const std::pair<int, Ref<CompendiumTab>> sectioned[] = {{2, book->diceTab}, {9, book->keywordTab}};
  // Two cancels are needed per tab: the first East gives up the section buttons and brings the
  // prompt back, the second leaves for the index.
  for (const auto& [number, tab] : sectioned) {
    book->ShowTab(number);
    RunFrames(2);
    PressGamepad(RightShoulder);
    EXPECT_FALSE(ShowsPrompt(tab->backButton, InputActionId::Cancel));
    PressGamepad(East);
    EXPECT_EQ(book->CurrentScreen(), tab);
    EXPECT_TRUE(ShowsPrompt(tab->backButton, InputActionId::Cancel));
    PressGamepad(East);
  }
  // By mouse no pad's button is shown.
  Click(book->indexTab->diceButton);
  // The click made the mouse the device in use, so the same button that showed the prompt under
  // the pad must now be without it.
  EXPECT_FALSE(ShowsPrompt(book->diceTab->backButton, InputActionId::Cancel));
  Click(book->diceTab->backButton);
  Click(book->indexTab->closeButton);
  EXPECT_FALSE(book->root->ActiveSelf());
}

/// Whether the arrow is in sight with the stick that moves its strip beside it.
bool ShowsStickPrompt(Ref<GameObject> arrow) {
  // Asks for the whole hierarchy, because an arrow that is active itself but sits under a hidden
  // parent is not in sight.
  return arrow->ActiveInHierarchy() && ShowsPrompt(arrow->GetTransform(), InputActionId::PrimaryStick);
}

TEST_F(Compendium, ByPadTheStripsArrowsShowTheStickThatMovesThem) {
  PressGamepad(DpadDown);
  Open();
  // Gathers what the two strips have in common, since the milestone track and the keyword list are
  // reached through different tabs but must behave alike.
  struct Strip {
    int tab;
    Ref<GameObject> left, right;
    Ref<ScrollView> view;
  };
  const Strip strips[] = {
      {8, book->milestoneTab->track->leftArrow, book->milestoneTab->track->rightArrow,
       book->milestoneTab->track->scrollView},
      {9, book->keywordTab->keywordList->leftArrow, book->keywordTab->keywordList->rightArrow,
       book->keywordTab->keywordList->scrollView},
  };
  // A strip starts at its left end, so at first only the right arrow may show. Once the stick has
  // moved it, the position is above 0 and the left arrow must appear with its own prompt.
  for (const Strip& strip : strips) {
    book->ShowTab(strip.tab);
    RunFrames(2);
    EXPECT_TRUE(ShowsStickPrompt(strip.right)) << "tab " << strip.tab;
    EXPECT_FALSE(strip.left->ActiveInHierarchy()) << "tab " << strip.tab;
    // A fed axis value holds until another is fed. The stick is pushed for half a second and then
    // set back to 0, or it would still be scrolling when the next strip is shown.
    Input::FeedGamepadAxis(GamepadAxis::LeftX, 1);
    RunSeconds(0.5f);
    Input::FeedGamepadAxis(GamepadAxis::LeftX, 0);
    RunFrames(2);
    EXPECT_GT(strip.view->NormalizedPosition().x, 0) << "tab " << strip.tab;
    EXPECT_TRUE(ShowsStickPrompt(strip.left)) << "tab " << strip.tab;
    PressGamepad(East);
  }
}

// A tab's sections, in a list as tall as the book leaves them, came to rest with a row of cells cut across at its foot.
TEST_F(Compendium, EveryTabsListRestsOnWholeCellsAtEitherSize) {
  PressGamepad(DpadDown);
  Open();
  // Walks the eight index buttons in the same South, East, Down rhythm as the gamepad test above,
  // so every tab is seen as the pad opens it.
  for (int i = 0; i < 8; ++i) {
    PressGamepad(South);
    RunFrames(2);
    // The faults found at both sizes are joined into one text. An empty text means none, and on
    // failure the message lists each of them.
    EXPECT_EQ(Join(FaultsAtBothSizes(&CutLineFaults), "; "), "") << "tab " << i;
    PressGamepad(East);
    PressGamepad(DpadDown);
  }
}

// The index starts on its first button, so one step up has to come round to the last, the close
// button. South then shuts the book instead of opening the dice tab.
TEST_F(Compendium, UpFromTheFirstIndexButtonWrapsToClose) {
  PressGamepad(DpadDown);
  Open();
  PressGamepad(DpadUp);
  PressGamepad(South);
  EXPECT_FALSE(book->root->ActiveSelf());
}

// The book freezes the run by setting the time scale to 0, and closing must set it back to 1, or
// the run would stay frozen behind a closed book.
TEST_F(Compendium, InARunItStopsTimeUntilItCloses) {
  SceneTransition::Go({.sceneName = std::string(scene_names::kRun)});
  ASSERT_TRUE(Reaches(scene_names::kRun));
  Open();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(book->backdrop->ActiveSelf());
  book->Close();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Compendium, TheGearTabJumpsToTheDieThatWoreTheGearMost) {
  const auto gear = GearTable::definitions.Rows().First();
  const auto wearer = Die("coal");
  const auto statistics = Save()->dieStatistics;
  // The pairing is counted twice on purpose: after a single count the gear names no related die,
  // as a later test shows.
  statistics->CountGearPairing(gear, wearer);
  statistics->CountGearPairing(gear, wearer);
  book->OpenAt({.die = nullptr, .gear = gear});
  RunFrames(2);
  ASSERT_EQ(book->CurrentScreen(), book->gearTab);
  ASSERT_EQ(book->gearTab->CurrentCell()->Row(), gear);
  ASSERT_TRUE(book->gearTab->detail->relatedDieCell->GetGameObject()->ActiveSelf());
  // Gear and die are related by the statistics, but the related cell has its own lock, which must
  // be off here for the die to be recognisable.
  EXPECT_FALSE(book->gearTab->detail->relatedDieCell->lockedOverlay->ActiveSelf());

  // North is the pad's way of following the related die: it changes from the gear tab to the dice
  // tab and selects the wearer there.
  PressGamepad(North);
  RunFrames(2);
  ASSERT_EQ(book->CurrentScreen(), book->diceTab);
  EXPECT_EQ(ChosenDie(book->diceTab)->die, wearer);
}

// A request can carry several kinds of entry at once. With both a die and a gear set, the die
// decides which tab opens and the gear is passed over.
TEST_F(Compendium, AnEntryOfSeveralKindsOpensOnTheDie) {
  const auto die = Die("coal");
  book->OpenAt({.die = die, .gear = GearTable::definitions.Rows().First()});
  RunFrames(2);
  ASSERT_EQ(book->CurrentScreen(), book->diceTab);
  EXPECT_EQ(ChosenDie(book->diceTab)->die, die);
  // The die must also be chosen in the grid where it is listed, here the first section, and not
  // merely be shown on the detail page.
  EXPECT_EQ(book->diceTab->CurrentGrid(), book->diceTab->sections[0]);
}

// One shared outing is too little to call a die the gear's usual wearer, so the related cell stays
// hidden.
TEST_F(Compendium, AGearWornOnlyOnceHasNoRelatedDie) {
  const auto gear = GearTable::definitions.Rows().First();
  Save()->dieStatistics->CountGearPairing(gear, Die("coal"));
  book->OpenAt({.gear = gear});
  RunFrames(2);
  EXPECT_FALSE(book->gearTab->detail->relatedDieCell->GetGameObject()->ActiveSelf());
  // With the related cell hidden, North has no target and must leave the gear tab in place.
  PressGamepad(North);
  EXPECT_EQ(book->CurrentScreen(), book->gearTab);
}

TEST_F(Compendium, TheGamepadCrossesSectionsAndLeavesTheSectionListBeforeTheTab) {
  Open();
  book->ShowTab(2);
  const auto tab = book->diceTab;
  const auto first = tab->sections[0];
  // Down from the last row of the first section, in its last column, into the second section.
  first->Group()->Select(first->Group()->IndexInLastRow(4));
  // Reads the column back from the group instead of assuming 4, because a last row that is not
  // full may have put the selection further left.
  const int column = first->Group()->ColumnOfCurrent();
  PressGamepad(DpadDown);
  EXPECT_EQ(tab->CurrentGrid(), tab->sections[1]);
  // Crossing over keeps the column and lands in the top row, where index and column are the same
  // number: column 4 leads to cell 4. ClampIndex covers a second section with fewer cells than
  // that.
  EXPECT_EQ(tab->CurrentCell(), tab->sections[1]->cells[tab->sections[1]->Group()->ClampIndex(column)]);

  // The right shoulder hands the focus to the section list. Right and South then choose an entry
  // there, which moves the grid's selection and gives the focus back to the cells.
  PressGamepad(RightShoulder);
  EXPECT_TRUE(tab->SectionFocus());
  PressGamepad(DpadRight);
  PressGamepad(South);
  EXPECT_FALSE(tab->SectionFocus());
  // The section list starts on the first section, so one step right is the second.
  EXPECT_EQ(tab->CurrentCell(), tab->sections[1]->cells.First());

  // The same button means two things in turn: East first only ends the section focus and the tab
  // stays, and a second East goes to the index.
  PressGamepad(RightShoulder);
  PressGamepad(East);
  EXPECT_FALSE(tab->SectionFocus());
  EXPECT_EQ(book->CurrentScreen(), tab);
  PressGamepad(East);
  EXPECT_EQ(book->CurrentScreen(), book->indexTab);
}

// The chosen cell once kept its full mark while the section list held the focus, so two things looked focused.
TEST_F(Compendium, ByPadOnlyTheFocusLooksMarkedAndTheShownRowKeepsAQuieterMarkWhileTheSectionsHaveIt) {
  // A marker without a CanvasGroup has nothing to fade it and counts as fully visible, with alpha
  // 1.
  const auto alpha = [](Ref<CatalogueCell> cell) {
    const auto fader = cell->selectedMarker->GetComponent<CanvasGroup>();
    return fader ? fader->GetAlpha() : 1;
  };
  // Full and quiet marks both need an active marker and differ only in alpha. A cell whose marker
  // is off is therefore neither of the two.
  const auto marked = [&](Ref<CatalogueCell> cell) { return cell->selectedMarker->ActiveSelf() && alpha(cell) == 1; };
  const auto quiet = [&](Ref<CatalogueCell> cell) { return cell->selectedMarker->ActiveSelf() && alpha(cell) < 1; };
  PressGamepad(DpadDown);
  Open();
  // These three tabs share the same base, so one body can check them all through their section
  // list and current cell.
  for (const Ref<CatalogueTab> tab : List<Ref<CatalogueTab>>{book->diceTab, book->gearTab, book->relicTab}) {
    book->Show(tab);
    RunFrames(2);
    const auto jump = tab->sectionList->entries.First()->button->selectedMarker;
    ASSERT_TRUE(marked(tab->CurrentCell())) << tab->GetGameObject()->name;
    // The right shoulder works as a switch. The first press moves the full mark to the section
    // entry and leaves the cell a faded one, the second press undoes both.
    PressGamepad(RightShoulder);
    EXPECT_TRUE(jump->ActiveSelf());
    EXPECT_TRUE(quiet(tab->CurrentCell())) << tab->GetGameObject()->name;
    PressGamepad(RightShoulder);
    EXPECT_FALSE(jump->ActiveSelf());
    EXPECT_TRUE(marked(tab->CurrentCell())) << tab->GetGameObject()->name;
  }

  // The gear's section still takes a move down while the section list has the focus; the next gear shows, quietly.
  const auto gear = book->gearTab;
  book->Show(gear);
  RunFrames(2);
  // Remembers the cell from before the move, to show that its mark goes out altogether when the
  // next gear takes over the quiet one.
  const auto first = gear->CurrentCell();
  PressGamepad(RightShoulder);
  PressGamepad(DpadDown);
  ASSERT_NE(gear->CurrentCell(), first);
  EXPECT_FALSE(first->selectedMarker->ActiveSelf());
  EXPECT_TRUE(quiet(gear->CurrentCell()));
  // South confirms the section entry in focus, the first one. The selection therefore jumps from
  // the gear reached by moving down back to the first cell of that section, now with the full
  // mark.
  PressGamepad(South);
  EXPECT_TRUE(marked(gear->CurrentCell()));
  EXPECT_EQ(gear->CurrentCell(), gear->sections.First()->cells.First()) << "the first section's jump chooses its first";
}

// Input goes straight to the tab's handler here, so its return value can be checked. False means
// that the input was not used up and others may still react to it, although the tab has scrolled.
TEST_F(Compendium, TheStickScrollsTheSectionsAndIsLeftToOthers) {
  Open();
  book->ShowTab(2);
  const auto content = book->diceTab->content->GetRectTransform();
  const float before = content->AnchoredPosition().y;
  EXPECT_FALSE(book->diceTab->OnInput(InputActionId::PrimaryStick, {0, 0.5f}, true, 0));
  // Half a deflection upwards lowers the content by 8 in this one call. The neutral stick that
  // follows must add nothing, so the expected position stays the same.
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, before - 8);
  EXPECT_FALSE(book->diceTab->OnInput(InputActionId::PrimaryStick, {0, 0}, true, 0));
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, before - 8);
}

// Seen and unlocked are separate records: being seen moves a die forward in its section, but only
// unlocking takes the lock off its cell.
TEST_F(Compendium, ADieSeenButNotUnlockedSortsFirstYetStaysLocked) {
  const auto records = Save()->dieRecords;
  // Only dice that are neither unlocked nor seen qualify, so the MarkSeen below is the one thing
  // that sets the chosen die apart from the others of its kind.
  const auto flint = DieCatalogue::definitions.Rows().Where([&records](const Ref<DieDefinition>& die) {
    return die->dieClass == DieClass::Flint && !die->isSpecial && !records->IsUnlocked(die) && !records->IsSeen(die);
  });
  ASSERT_FALSE(flint.IsEmpty());
  // The last one is the telling choice: where there are several, a section that merely kept the
  // table's order would leave unknown dice in front of it, and the loop below would find them.
  const auto die = flint.Last();
  records->MarkSeen(die);
  Open();
  book->ShowTab(2);
  const auto section = book->diceTab->sections[0];
  const int index = section->cells.FindIndex([&die](const Ref<CatalogueCell>& cell) { return cell->Row() == die; });
  ASSERT_GE(index, 0);
  EXPECT_TRUE(section->cells[index]->lockedOverlay->ActiveSelf());
  // No cell before the seen die may belong to an unknown one. Unlocked dice may come earlier, and
  // so may others that have been seen.
  for (int i = 0; i < index; ++i) {
    const auto earlier = section->cells[i].As<CatalogueIconCell>()->die;
    EXPECT_TRUE(records->IsUnlocked(earlier) || records->IsSeen(earlier));
  }

  // The detail page follows the lock and not the sighting, so it keeps the name back even though
  // the die sorts among the known ones.
  book->diceTab->SelectByDie(die);
  const auto detail = book->diceTab->detail;
  EXPECT_TRUE(detail->lockedOverlay->ActiveSelf());
  EXPECT_EQ(detail->nameLabel->GetText(), "Not found yet");
}

// A profile that has met no die already finds on the dice page the dice that a trip may offer it, unlocked, so the
// guide's farewell does not speak of the dice met alone. The rare ones that are known by sight join once seen.
TEST_F(Compendium, TheDicePageShowsEveryDieThatATripMayOfferAsTheGuideSays) {
  // The dice that the offers of a run draw from: those unlocked.
  const auto records = Save()->dieRecords;
  // Taken from the records before the book opens, so the expectation does not come from the page
  // that is being checked.
  const auto offered = DieCatalogue::definitions.Rows().Where(
      [&records](const Ref<DieDefinition>& die) { return records->IsUnlocked(die); });
  // With no unlocked die the loop at the end would check nothing and the test would pass without
  // meaning.
  ASSERT_FALSE(offered.IsEmpty());
  Open();
  book->ShowTab(2);
  List<Ref<DieDefinition>> shown;
  // Collects from every section, and counts a cell only if it is both active and without its lock,
  // which is what a player would recognise as a known die.
  for (const auto& section : book->diceTab->sections) {
    for (const auto& cell : section->cells) {
      if (cell->GetGameObject()->ActiveSelf() && !cell->lockedOverlay->ActiveSelf()) {
        shown.Add(cell.As<CatalogueIconCell>()->die);
      }
    }
  }
  for (const auto& die : offered) {
    const bool bySight = CatalogueIconCell::IsKnownBySight(die, true);
    // An unlocked die that is not known by sight must be on the page at once. One that is known by
    // sight appears exactly when it has been seen, so unseen ones are required to be missing.
    EXPECT_EQ(shown.Contains(die), !bySight || records->IsSeen(die)) << die->name;
  }
  // The guide's text must agree with the page: it may not say that only the dice met stay in the
  // book, since unlocked ones are there from the start.
  const std::string farewell = DialogueTable::GetTutorialText("R02")->text;
  EXPECT_EQ(farewell.find("you met stay"), std::string::npos) << farewell;
}

TEST_F(Compendium, ADieShowsItsUpgradesLockedUntilItHasJoinedAndItsWinsByPlace) {
  const auto coal = Die("coal");
  const auto places = CompendiumPlacesTab::MainPlaces();
  const auto statistics = Save()->dieStatistics;
  // Three wins at the first place and one at the third make four in all, the numbers behind the
  // bars and texts checked further down. The second place is left at none.
  for (int i = 0; i < 3; ++i) statistics->CountPlaceWin(places[0], coal);
  statistics->CountPlaceWin(places[2], coal);
  Save()->dieRecords->IsUnlocked(coal);
  Open();
  book->ShowTab(2);
  book->diceTab->SelectByDie(coal);
  const auto detail = book->diceTab->detail;
  const auto buttons = detail->upgrades->buttons;
  // This die has two upgrades, so two of the selector's buttons are in use and the third is
  // hidden.
  ASSERT_TRUE(buttons[0]->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(buttons[1]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(buttons[2]->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(buttons[0]->lockObject->ActiveSelf());
  EXPECT_FLOAT_EQ(detail->upgrades->graphicA->color.a, DieUpgradeSelector::kDimmedAlpha);
  // The name of the first face without any upgrade serves as the baseline: an upgrade that is
  // really shown must change it, and leaving the upgrade must restore it.
  const std::string plainFace = detail->faceList->entries[0]->nameLabel->GetText();
  // While the upgrade is locked the trigger must do nothing, neither mark the button nor swap the
  // faces.
  PressGamepad(LeftTrigger);
  EXPECT_FALSE(buttons[0]->selectedMarker->ActiveSelf());
  EXPECT_EQ(detail->faceList->entries[0]->nameLabel->GetText(), plainFace);

  const auto progress = detail->progress;
  ASSERT_TRUE(progress->GetGameObject()->ActiveSelf());
  // The bars add up from place to place: 3 of 4 wins give 0.75, the second place adds none and
  // stays at 0.75, and the third adds the last win and reaches 1.
  EXPECT_FLOAT_EQ(progress->bars[0]->FillAmount(), 0.75f);
  EXPECT_FLOAT_EQ(progress->bars[1]->FillAmount(), 0.75f);
  EXPECT_FLOAT_EQ(progress->bars[2]->FillAmount(), 1);
  // Places without a win are left out of the breakdown, so the second place is not named.
  EXPECT_EQ(progress->breakdownLabel->GetText(), "3 at " + places[0]->title + ", 1 at " + places[2]->title);
  EXPECT_EQ(progress->listLabelA->GetText(), "Wins most at: " + places[0]->title);
  EXPECT_FALSE(progress->listLabelB->GetGameObject()->ActiveSelf());

  // Once it has joined the party, the first upgrade can be looked at, and a second press goes back.
  statistics->CountAcquired(coal);
  // The count changed after the page was drawn, so the detail has to be shown again before the
  // lock can go.
  detail->ShowDetail(coal);
  EXPECT_FALSE(buttons[0]->lockObject->ActiveSelf());
  EXPECT_FLOAT_EQ(detail->upgrades->graphicA->color.a, 1);
  PressGamepad(LeftTrigger);
  EXPECT_TRUE(buttons[0]->selectedMarker->ActiveSelf());
  EXPECT_NE(detail->faceList->entries[0]->nameLabel->GetText(), plainFace);
  PressGamepad(LeftTrigger);
  EXPECT_FALSE(buttons[0]->selectedMarker->ActiveSelf());
  EXPECT_EQ(detail->faceList->entries[0]->nameLabel->GetText(), plainFace);
}

TEST_F(Compendium, ARelicThatNoPoolOffersStaysHiddenUntilSeen) {
  // Needs a relic that is kept out of the pool yet has a tier from 1 to 3, so that no offer could
  // bring it while the tab still has a place for it.
  const auto hidden = RelicTable::relics.Rows().Find([](const Ref<RelicDefinition>& relic) {
    return relic->excludedFromPool && relic->tier >= 1 && relic->tier <= 3;
  });
  ASSERT_TRUE(hidden);
  // Asking for an unknown relic still selects its cell, but neither the cell nor the title may
  // give it away.
  book->OpenAt({.relic = hidden});
  RunFrames(2);
  const auto tab = book->relicTab;
  ASSERT_EQ(tab->CurrentCell()->Row(), hidden);
  EXPECT_FALSE(tab->CurrentCell()->known);
  EXPECT_EQ(tab->detail->title->GetText(), "Not found yet");

  // The record alone does not change what is on display. Showing the tab again takes it in, and
  // because the order may change with it, the relic is then selected anew.
  Save()->itemRecords->MarkRelicSeen(hidden);
  book->ShowTab(4);
  book->relicTab->SelectRelic(hidden);
  EXPECT_TRUE(tab->CurrentCell()->known);
  EXPECT_EQ(tab->detail->title->GetText(), hidden->title);
  // Once seen it sorts among the relics that the player knows.
  const auto& cells = tab->CurrentGrid()->cells;
  const int at = cells.FindIndex([&hidden](const Ref<CatalogueCell>& cell) { return cell->Row() == hidden; });
  const int firstUnknown = cells.FindIndex([](const Ref<CatalogueCell>& cell) { return !cell->known; });
  // A negative index means that no unknown relic is left in the section, and then any position
  // will do. Otherwise the relic must stand before the first unknown one.
  EXPECT_TRUE(firstUnknown < 0 || at < firstUnknown) << at << " " << firstUnknown;
}

// One Escape is enough here although the section list has the focus, whereas on the dice tab the
// pad's East ends the section focus first.
TEST_F(Compendium, TheRelicSectionListLetsTheMenuGoBack) {
  Open();
  book->ShowTab(4);
  PressGamepad(RightShoulder);
  ASSERT_TRUE(book->relicTab->SectionFocus());
  PressKey(Key::Escape);
  EXPECT_EQ(book->CurrentScreen(), book->indexTab);
}

TEST_F(Compendium, ALockedGroundHidesItsTextsAndTheNextOneShowsItsPictureAgain) {
  PressGamepad(DpadDown);
  Open();
  book->ShowTab(7);
  const auto tab = book->unlockTab;
  const auto detail = tab->detail;
  // These two state what the rest needs: a fresh profile with the first ground open and the second
  // locked, so that one step right goes from an open ground to a locked one.
  ASSERT_FALSE(tab->entries[0]->IsLocked());
  ASSERT_TRUE(tab->entries[1]->IsLocked());
  EXPECT_FALSE(detail->picture->lockOverlay->ActiveSelf());

  PressGamepad(DpadRight);
  EXPECT_EQ(tab->CurrentEntry(), tab->entries[1]);
  EXPECT_TRUE(detail->lockBanner->ActiveSelf());
  EXPECT_TRUE(detail->picture->lockOverlay->ActiveSelf());
  EXPECT_EQ(detail->title->GetText(), "Not found yet");
  // The item cells would tell about the ground as well, so each of them has to be covered along
  // with the title and the picture.
  for (const auto& item : detail->itemCells) EXPECT_TRUE(item->lockOverlay->ActiveSelf());

  // Going back must clear the banner and the overlay again. The one detail page serves all
  // grounds, so anything left over from the locked one would stay on the open one.
  PressGamepad(DpadLeft);
  EXPECT_EQ(tab->CurrentEntry(), tab->entries[0]);
  EXPECT_FALSE(detail->lockBanner->ActiveSelf());
  EXPECT_FALSE(detail->picture->lockOverlay->ActiveSelf());

  // Without dice to enter, submit keeps the focus on the grounds, and cancel leaves the tab.
  PressGamepad(South);
  EXPECT_FALSE(tab->DiceHaveFocus());
  PressGamepad(East);
  EXPECT_EQ(book->CurrentScreen(), book->indexTab);
}

TEST_F(Compendium, ThePlacesListTakesUpAndDownAndLeavesCancelToTheMenu) {
  Open();
  book->ShowTab(5);
  const auto tab = book->placesTab;
  EXPECT_EQ(tab->CurrentEntry(), tab->entries[0]);
  // While the list has the focus, Right is reported as unused. Once the dice have it, the same
  // input is taken, so the answer depends on where the focus is.
  EXPECT_FALSE(tab->OnInput(InputActionId::Right, {}, true, 0));
  PressGamepad(DpadDown);
  EXPECT_EQ(tab->CurrentEntry(), tab->entries[1]);
  EXPECT_EQ(tab->detail->nameLabel->GetText(), tab->entries[1]->place->title);

  PressGamepad(South);
  EXPECT_TRUE(tab->DiceHaveFocus());
  EXPECT_TRUE(tab->OnInput(InputActionId::Right, {}, true, 0));
  // Cancel is taken in two steps: the first gives the focus back from the dice to the list, and
  // only the second leaves the tab.
  PressGamepad(East);
  EXPECT_FALSE(tab->DiceHaveFocus());
  PressGamepad(East);
  EXPECT_EQ(book->CurrentScreen(), book->indexTab);
}

TEST_F(Compendium, ByPadAPlaceKeepsAQuieterMarkWhileOneOfItsDiceHasTheFocus) {
  PressGamepad(DpadDown);
  Open();
  book->ShowTab(5);
  const auto tab = book->placesTab;
  const auto entry = tab->CurrentEntry();
  // Reads the marker afresh at every call, since the same entry is checked before, during and
  // after the focus is on its dice.
  const auto alpha = [&] {
    const auto fader = entry->selectedMarker->GetComponent<CanvasGroup>();
    return fader ? fader->GetAlpha() : 1;
  };
  ASSERT_TRUE(entry->selectedMarker->ActiveSelf());
  EXPECT_EQ(alpha(), 1);
  PressGamepad(South);
  ASSERT_TRUE(tab->DiceHaveFocus());
  const auto die = tab->detail->DieGroup()->GetCurrent().As<CatalogueIconCell>();
  // The cast yields nothing if no die cell is current, so that is tested before its highlight is
  // read.
  ASSERT_TRUE(die && die->focusHighlight->ActiveSelf());
  EXPECT_TRUE(entry->selectedMarker->ActiveSelf()) << "the place shown stays marked";
  EXPECT_LT(alpha(), 1);
  PressGamepad(East);
  EXPECT_FALSE(die->focusHighlight->ActiveSelf());
  EXPECT_EQ(alpha(), 1);
}

TEST_F(Compendium, ALockedPlaceKeepsItsNameAndTextsToItself) {
  const auto places = Save()->locationUnlocks;
  Open();
  book->ShowTab(5);
  const auto tab = book->placesTab;
  ASSERT_GE(tab->entries.Count(), 2);
  const Ref<CatalogueEntryCell> locked = tab->entries[1];
  // Sets the flag back directly, because the place is open in this profile and has to be locked
  // again for the test.
  places->unlocked.Set(locked->place->id, false);
  // Showing the tab again brings the new lock into the cells and puts the selection back on the
  // first entry, so one step down reaches the second. The same two steps are repeated after the
  // unlocking.
  book->ShowTab(5);
  PressGamepad(DpadDown);
  ASSERT_EQ(tab->CurrentEntry(), locked);

  EXPECT_TRUE(locked->lockedOverlay->ActiveSelf());
  EXPECT_FALSE(locked->nameLabel->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(tab->detail->lockedOverlay->ActiveSelf());
  EXPECT_EQ(tab->detail->nameLabel->GetText(), "Not found yet");
  // The hidden name is not enough: the description must differ too, or the text would reveal which
  // place it is.
  EXPECT_NE(tab->detail->textLabel->GetText(), locked->place->description);

  // Unlocking through the records must bring back on the same cell everything that the lock had
  // hidden.
  places->Unlock(locked->place);
  book->ShowTab(5);
  PressGamepad(DpadDown);
  EXPECT_FALSE(tab->detail->lockedOverlay->ActiveSelf());
  EXPECT_EQ(tab->detail->nameLabel->GetText(), locked->place->title);
}

TEST_F(Compendium, TheMilestoneBarCountsTiersInSixthsAndMarksTheNextMilestone) {
  const auto unlocks = Save()->contentUnlocks;
  Open();
  book->ShowTab(8);
  const auto progress = book->milestoneTab->progressPanel;
  EXPECT_FLOAT_EQ(progress->fill->FillAmount(), 0);
  EXPECT_EQ(progress->percentText->GetText(), "0% reached");

  const auto firstTier = MilestoneTable::ListShownInGroup(1);
  ASSERT_GE(firstTier.Count(), 2);
  unlocks->unlocked.Set(firstTier[0]->id, true);
  book->ShowTab(8);
  // Each of the six tiers owns a sixth of the bar, and a milestone fills its share of that sixth.
  // With four in the first tier, one reached gives 1/4/6, or about 0.042.
  EXPECT_FLOAT_EQ(progress->fill->FillAmount(), 1.0f / firstTier.Count() / 6);
  // Above the first tier the bar starts from the tiers below the highest one reached.
  const auto thirdTier = MilestoneTable::ListShownInGroup(3);
  ASSERT_FALSE(thirdTier.IsEmpty());
  unlocks->unlocked.Set(thirdTier[0]->id, true);
  book->ShowTab(8);
  // Only the highest tier reached is counted in detail; the two below it count in full, although
  // one milestone of the first and none of the second was set. With five in the third tier that is
  // 2/6 + 1/5/6, or about 0.367.
  EXPECT_FLOAT_EQ(progress->fill->FillAmount(), 2.0f / 6 + 1.0f / thirdTier.Count() / 6);
  const auto entries = book->milestoneTab->track->tiers[0]->entries;
  EXPECT_TRUE(entries[0]->unlockedLook->ActiveSelf());
  // Which milestone comes next depends on the highest level reached, which the third tier's
  // milestone may have raised, so it is worked out here and not taken for granted.
  const bool next = entries[1]->Row()->level == unlocks->HighestLevel() + 1;
  EXPECT_EQ(entries[1]->IsHighlighted(), next || static_cast<int>(entries[1]->Row()->kind) == 3);
}

TEST_F(Compendium, TheKeywordStripJumpsToEachCategoryButTheFirst) {
  // Listed in the compendium only: texts cannot name it, but the strip shows it.
  const auto listedOnly = New<KeywordDefinition>();
  listedOnly->id = "listedOnly";
  listedOnly->name = "Listed only";
  KeywordTable::compendiumKeywords.Add(listedOnly->id, listedOnly);
  Open();
  book->ShowTab(9);
  const auto list = book->keywordTab->keywordList;
  // The argument includes inactive entries, so the count covers everything the strip has built and
  // can be held against the whole table.
  const auto shown = list->content->GetComponentsInChildren<KeywordCatalogueEntry>(true);
  EXPECT_EQ(shown.Count(), KeywordTable::compendiumKeywords.Rows().Count());
  EXPECT_TRUE(shown.Any([](const auto& entry) { return entry->nameLabel->GetText() == "Listed only"; }));
  List<KeywordCategory> heads;
  // Sorting by category first puts the heads in the order of the enumeration. Keywords of category
  // None get no head, which is why the strip has no jump for them.
  auto rows = KeywordTable::compendiumKeywords.Rows();
  rows.SortBy([](const Ref<KeywordDefinition>& row) { return static_cast<int>(row->category); });
  for (const auto& row : rows) {
    if (row->category != KeywordCategory::None && !heads.Contains(row->category)) heads.Add(row->category);
  }
  EXPECT_EQ(list->Group()->Count(), heads.Count());
  // The jump list has a fixed set of entries. With three heads, say, entries 0 to 2 are active and
  // the others must be hidden.
  for (int i = 0; i < list->jumpList->entries.Count(); ++i) {
    EXPECT_EQ(list->jumpList->entries[i]->GetGameObject()->ActiveSelf(), i < heads.Count());
  }
  PressGamepad(RightShoulder);
  EXPECT_TRUE(book->keywordTab->SectionFocus());
  // Up while the sections have the focus must not lead out of the tab.
  PressGamepad(DpadUp);
  EXPECT_EQ(book->CurrentScreen(), book->keywordTab);
  PressGamepad(East);
  EXPECT_FALSE(book->keywordTab->SectionFocus());
}

TEST_F(Compendium, TheKeywordStripsArrowsScrollItByAClick) {
  Open();
  book->ShowTab(9);
  RunSeconds(0.5f);
  const auto list = book->keywordTab->keywordList;
  // The start is measured and not assumed, so the click only has to move the strip on from
  // wherever it rests.
  const float start = list->scrollView->NormalizedPosition().x;
  Click(list->rightArrow);
  RunSeconds(0.5f);
  const float moved = list->scrollView->NormalizedPosition().x;
  EXPECT_GT(moved, start) << "the right arrow moves the strip on";
  ASSERT_TRUE(list->leftArrow->ActiveInHierarchy()) << "and the left one comes up";
  Click(list->leftArrow);
  RunSeconds(0.5f);
  EXPECT_LT(list->scrollView->NormalizedPosition().x, moved);
}

/// Where an element lies on the screen, as its lowest and highest corners.
std::pair<Vec2, Vec2> ScreenBox(Ref<Transform> element) {
  // Two opposite corners are converted and then sorted by axis, so the first result is the lower
  // left one whichever way the conversion turns the rectangle.
  const auto rect = element.As<RectTransform>();
  const Vec2 corner = rect->LocalToScreen(rect->GetRect().Min());
  const Vec2 opposite = rect->LocalToScreen(rect->GetRect().Max());
  return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

TEST_F(Compendium, KeywordCardsAreAsTallAsTheirWordsAndTheStripShowsOnlyWholeCards) {
  Open();
  book->ShowTab(9);
  RunSeconds(0.5f);
  const auto list = book->keywordTab->keywordList;
  const auto [viewLow, viewHigh] = ScreenBox(list->scrollView->GetTransform());
  const auto cards = list->content->GetComponentsInChildren<KeywordCatalogueEntry>();
  // More than five cards are needed for the strip to have some that do not fit, otherwise the
  // check at its edge would prove little.
  ASSERT_GT(cards.Count(), 5);
  int whole = 0;
  for (const auto& card : cards) {
    const auto [low, high] = ScreenBox(card->GetTransform());
    const auto [wordsLow, wordsHigh] = ScreenBox(card->description->GetTransform());
    // The card ends with its padding below its last line, not with empty room.
    EXPECT_LT(wordsLow.y - low.y, 30) << card->nameLabel->GetText() << " is taller than its words";
    // A card may be wholly in view or wholly out of it to the side, nothing else. With a view from
    // 100 to 1000, a card from 950 to 1100 is neither and counts as cut, and so is one that sticks
    // out above or below.
    const bool inside = low.x >= viewLow.x && high.x <= viewHigh.x && low.y >= viewLow.y && high.y <= viewHigh.y;
    const bool outside = high.x <= viewLow.x || low.x >= viewHigh.x;
    EXPECT_TRUE(inside || outside) << card->nameLabel->GetText() << " is cut by the strip's edge";
    if (inside) ++whole;
  }
  EXPECT_GE(whole, 4);
}

TEST_F(Compendium, TheKeywordStripsArrowsTurnItAPageOfWholeCardsEachWayAndPassNoneBy) {
  Open();
  book->ShowTab(9);
  RunSeconds(0.5f);
  const auto list = book->keywordTab->keywordList;
  const auto cards = list->content->GetComponentsInChildren<KeywordCatalogueEntry>();
  ASSERT_GT(cards.Count(), 5);
  // One mark per card, by its index in the list, collected over all pages on the way to the right.
  std::vector<bool> seen(cards.Count(), false);
  // Every card in view is whole; the page's cards are marked as seen.
  const auto readPage = [&](std::string_view where) {
    const auto [viewLow, viewHigh] = ScreenBox(list->scrollView->GetTransform());
    for (int i = 0; i < cards.Count(); ++i) {
      const auto [low, high] = ScreenBox(cards[i]->GetTransform());
      // A scrolled strip may rest a fraction off, so one pixel is allowed at either edge. The
      // outside check stays exact.
      const bool inside = low.x >= viewLow.x - 1 && high.x <= viewHigh.x + 1;
      const bool outside = high.x <= viewLow.x || low.x >= viewHigh.x;
      EXPECT_TRUE(inside || outside) << cards[i]->nameLabel->GetText() << " is cut " << where;
      if (inside) seen[i] = true;
    }
  };
  // Follows one arrow until it disappears, which is the sign that the strip has reached its end.
  // The limit of one turn per card keeps a strip that never ends from looping forever; the check
  // after the loop then reports it.
  const auto turn = [&](Ref<GameObject> arrow, std::string_view where) {
    for (int page = 0; page < cards.Count() && arrow->ActiveInHierarchy(); ++page) {
      Click(arrow);
      RunSeconds(0.5f);
      readPage(where);
    }
    EXPECT_FALSE(arrow->ActiveInHierarchy()) << "the strip's end comes " << where;
  };
  // The first page is read before any turn. Its cards would otherwise never be marked on the way
  // out.
  readPage("at the start");
  turn(list->rightArrow, "going on");
  // Checked before turning back, so a card that was skipped going on cannot be made good by the
  // way back.
  for (int i = 0; i < cards.Count(); ++i) EXPECT_TRUE(seen[i]) << cards[i]->nameLabel->GetText() << " was passed by";
  turn(list->leftArrow, "going back");
  EXPECT_EQ(list->scrollView->NormalizedPosition().x, 0);
}

TEST_F(Compendium, TheKeywordStripsArrowsLieOverNoCardsWordsOnAnyPage) {
  Open();
  book->ShowTab(9);
  RunSeconds(0.5f);
  const auto list = book->keywordTab->keywordList;
  const auto cards = list->content->GetComponentsInChildren<KeywordCatalogueEntry>();
  // Two boxes overlap only if they do so on both axes. The comparisons are strict, so boxes that
  // merely touch do not count.
  const auto overlaps = [](Ref<Transform> a, Ref<Transform> b) {
    const auto [aLow, aHigh] = ScreenBox(a);
    const auto [bLow, bHigh] = ScreenBox(b);
    return aLow.x < bHigh.x && bLow.x < aHigh.x && aLow.y < bHigh.y && bLow.y < aHigh.y;
  };
  // One more page than there are cards is allowed, as the first page is looked at before any turn.
  // The loop normally ends when the right arrow is gone.
  for (int page = 0; page <= cards.Count(); ++page) {
    for (const Ref<GameObject>& arrow : {list->leftArrow, list->rightArrow}) {
      // An arrow that is hidden at this end of the strip covers nothing and is skipped.
      if (!arrow->ActiveInHierarchy()) continue;
      for (const auto& card : cards) {
        for (const Ref<Transform>& words : {card->nameLabel->GetTransform(), card->description->GetTransform()}) {
          EXPECT_FALSE(overlaps(arrow->GetTransform(), words))
              << arrow->name << " lies over the words of " << card->nameLabel->GetText() << " on page " << page;
        }
      }
    }
    if (!list->rightArrow->ActiveInHierarchy()) break;
    Click(list->rightArrow);
    RunSeconds(0.5f);
  }
}

TEST_F(Compendium, NoKeywordCardShowsAPlaceholderForWhatOnlyARunKnows) {
  Open();
  book->ShowTab(9);
  RunSeconds(0.5f);
  const auto cards = book->keywordTab->keywordList->content->GetComponentsInChildren<KeywordCatalogueEntry>();
  ASSERT_FALSE(cards.IsEmpty());
  for (const auto& card : cards) {
    // A brace left in the text means that a value was never filled in, as can happen to a text
    // whose numbers come from a run.
    EXPECT_EQ(card->description->GetText().find('{'), std::string::npos)
        << card->nameLabel->GetText() << ": " << card->description->GetText();
  }
}

TEST_F(Compendium, EveryEventPlaceNameKeepsTheFullSize) {
  Open();
  book->ShowTab(6);
  RunSeconds(0.5f);
  for (const auto& entry : book->eventTab->entries) {
    const auto& lines = entry->title->Lines();
    // A scale of 1 means that the label did not have to shrink its text to fit, and a word broken
    // across two lines would be just as poor a fit.
    EXPECT_EQ(lines.scale, 1) << entry->title->GetText() << " is shrunk to fit";
    EXPECT_FALSE(lines.splitsWord) << entry->title->GetText();
  }
}

TEST_F(Compendium, ThePlacePictureOfTheEventMapStandsClearOfItsPools) {
  Open();
  book->ShowTab(6);
  RunSeconds(0.5f);
  const auto tab = book->eventTab;
  for (const auto& entry : tab->entries) {
    // Calls the selection handler directly, so the map is drawn for each place without walking the
    // grid.
    tab->OnPlaceSelected(entry);
    RunFrames(2);
    const auto [low, high] = ScreenBox(tab->map->picture->GetTransform());
    for (const auto& marker : tab->map->markers) {
      if (!marker->GetGameObject()->ActiveSelf()) continue;
      const auto [poolLow, poolHigh] = ScreenBox(marker->picture->GetTransform());
      // It is enough for the boxes to be apart on one axis, and shared edges are allowed.
      const bool apart = high.x <= poolLow.x || poolHigh.x <= low.x || high.y <= poolLow.y || poolHigh.y <= low.y;
      EXPECT_TRUE(apart) << entry->Place()->id << ": " << marker->title->GetText() << " hides the place's picture";
    }
  }
}

TEST_F(Compendium, ThePlaceEventMapCountsTheEventsOpenedThere) {
  const auto place = PlaceTable::Get(CompendiumEventTab::kKeys[0]);
  const auto pools = RunEventTable::ListPoolsForPlace(place);
  ASSERT_FALSE(pools.IsEmpty());
  // The event screen counts every pool of its place each time it opens.
  for (int visit = 0; visit < 2; ++visit) {
    // Counts each pool once per visit, as the event screen does, so every pool of the place ends
    // at 2.
    for (const auto& pool : pools) Save()->dieStatistics->CountEventPoolVisit(pool);
  }
  Open();
  book->ShowTab(6);
  const auto map = book->eventTab->map;
  // The label gives visits and not the sum over the pools: with three pools there are six counts,
  // yet it must read 2.
  EXPECT_EQ(map->visitLabel->text->GetText(), "Events opened here: 2");
  EXPECT_TRUE(map->markers[0]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(map->markers[0]->pool, pools[0]);
}

TEST_F(Compendium, TheEventGridWalksThroughSixEventPlacesEachDrawnWithItsOwnPools) {
  Open();
  book->ShowTab(6);
  const auto tab = book->eventTab;
  // Each key must have its own entry in the grid, which the indices of the walk below depend on.
  ASSERT_EQ(tab->entries.Count(), std::ssize(CompendiumEventTab::kKeys));
  // Down the left column, then up the right one: every place of the grid once.
  const List<std::pair<GamepadButton, int>> walk{
      {DpadDown, 2}, {DpadDown, 4}, {DpadRight, 5}, {DpadUp, 3}, {DpadUp, 1}};
  // Starts with the place that is chosen on opening, entry 0. The five steps then visit 2, 4, 5, 3
  // and 1, as the left column holds the even entries and the right one the odd.
  List<Ref<PlaceDefinition>> shown{tab->CurrentEntry()->Place()};
  for (const auto& [button, entry] : walk) {
    PressGamepad(button);
    ASSERT_EQ(tab->CurrentEntry(), tab->entries[entry]) << entry;
    // Two entries that led to the same place would add only one to the list, and the count after
    // the loop would fall short.
    shown.AddUnique(tab->CurrentEntry()->Place());
  }
  ASSERT_EQ(shown.Count(), tab->entries.Count());
  for (const auto& entry : tab->entries) {
    tab->OnPlaceSelected(entry);
    const auto place = entry->Place();
    const auto pools = RunEventTable::ListPoolsForPlace(place);
    EXPECT_EQ(place->kind, PlaceKind::Event) << place->id;
    EXPECT_FALSE(pools.IsEmpty()) << place->id;
    EXPECT_EQ(tab->map->title->GetText(), place->title);
    // Markers are reused from place to place, so those beyond the number of pools must be switched
    // off, or pools of the place drawn before would remain.
    for (int j = 0; j < tab->map->markers.Count(); ++j) {
      EXPECT_EQ(tab->map->markers[j]->GetGameObject()->ActiveSelf(), j < pools.Count()) << place->id << " " << j;
    }
  }
}

TEST_F(Compendium, InARunThePauseMenuAndTheHudOpenItAndItGoesBackToWhereItCameFrom) {
  ASSERT_TRUE(EnterRunAtPlace());
  const auto pause = FindObjectOfType<PauseMenu>();
  pause->Refresh();
  RunFrames(2);
  ASSERT_TRUE(pause->root->ActiveSelf());
  ASSERT_TRUE(Captioned("Compendium"));
  // Finding the button is not enough, since it could lie under something else; it must also be
  // within reach of a click.
  ASSERT_TRUE(IsReachable(Captioned("Compendium")));
  Click(Captioned("Compendium"));
  ASSERT_TRUE(book->root->ActiveSelf());
  EXPECT_EQ(book->CurrentScreen(), book->indexTab);
  EXPECT_EQ(Time::Scale(), 0);
  // From the index a single East closes the book, and the pause menu that it was opened from must
  // still be there.
  PressGamepad(East);
  EXPECT_FALSE(book->root->ActiveSelf());
  EXPECT_TRUE(pause->root->ActiveSelf());
  // The pause menu is closed before the second way in, so that what follows depends on the HUD's
  // request alone.
  pause->Close();

  const auto relic = RelicTable::relics.Rows().Find([](const Ref<RelicDefinition>& row) { return row->tier == 2; });
  RunManager::Instance()->RequestHudScreen(CompendiumRequest{.relic = relic});
  RunFrames(2);
  ASSERT_EQ(book->CurrentScreen(), book->relicTab);
  EXPECT_EQ(book->relicTab->CurrentCell()->Row(), relic);
  // The relic sections follow the tiers, so a relic of tier 2 is found in the second one, at index
  // 1.
  EXPECT_EQ(book->relicTab->CurrentGrid(), book->relicTab->sections[1]);
  EXPECT_EQ(Time::Scale(), 0);
  // Although the request led straight to a relic, the way out still passes through the index, so
  // it takes two presses. With no pause menu behind the book, time runs again.
  PressGamepad(East);
  PressGamepad(East);
  EXPECT_FALSE(book->root->ActiveSelf());
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace pebblor
