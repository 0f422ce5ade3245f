#include "support/view_drives.h"

#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_label.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/encounter/board_objects/board_object_kinds.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/platform/hue_randomizer.h"
#include "runlogic/presentation/planet/planet_showcase.h"
#include "runlogic/presentation/props/sprite_cycle_prop.h"
#include "runlogic/rules/dialogue_character.h"
#include "runlogic/rules/objects/board_footprint_tile.h"
#include "runlogic/rules/objects/reactive_board_object.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/compendium/catalogue_tab.h"
#include "runlogic/ui/screens/compendium/compendium_menu.h"
#include "runlogic/ui/screens/compendium/dice_tab.h"
#include "runlogic/ui/screens/compendium/event_tab.h"
#include "runlogic/ui/screens/compendium/gear_tab.h"
#include "runlogic/ui/screens/compendium/index_tab.h"
#include "runlogic/ui/screens/compendium/keyword_tab.h"
#include "runlogic/ui/screens/compendium/milestone_tab.h"
#include "runlogic/ui/screens/compendium/places_tab.h"
#include "runlogic/ui/screens/compendium/relic_tab.h"
#include "runlogic/ui/screens/compendium/unlock_tab.h"
#include "runlogic/ui/screens/run_setup/run_setup_screen.h"
#include "runlogic/ui/screens/run_setup/run_start_panel.h"
#include "scenes/scenes.h"
#include "support/cheats_drive.h"
#include "support/scene_drive_kit.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

/// Long enough for a screen of the book to come in, and for a prop to finish turning.
constexpr float kSettleSeconds = 1.5f;
/// How long a key is held to fly the camera.
constexpr float kFlightSeconds = 0.5f;

// The compendium -------------------------------------------------------------------------------------------------

/// The tabs in the order of their numbers, the index first.
List<Ref<CompendiumTab>> TabsOf(const CompendiumMenu& menu) {
  using Tab = Ref<CompendiumTab>;
  return {Tab(menu.indexTab), Tab(menu.diceTab),   Tab(menu.gearTab),      Tab(menu.relicTab),  Tab(menu.placesTab),
          Tab(menu.eventTab), Tab(menu.unlockTab), Tab(menu.milestoneTab), Tab(menu.keywordTab)};
}

bool Shows(Ref<CompendiumMenu> menu, Ref<CompendiumTab> tab) {
  return menu->root->ActiveSelf() && menu->CurrentScreen() == Ref<UiScreen>(tab) &&
         tab->GetGameObject()->ActiveInHierarchy();
}

/// Clicks the first cell of each section of a catalogue that the pointer reaches: each becomes the chosen one.
void ChooseInCatalogue(Checks& checks, Ref<CatalogueTab> tab) {
  int chosen = 0;
  for (const Ref<CatalogueGrid>& grid : tab->sections) {
    const auto cell = grid->cells.Find([](Ref<CatalogueCell> each) { return each->known && IsReachable(each); });
    if (!cell) continue;
    Click(cell);
    Frames(2);
    checks.Expect(tab->CurrentCell() == cell, "a click on a known cell shows its entry");
    ++chosen;
  }
  checks.Expect(chosen > 0, "the catalogue shows a cell that can be clicked");
}

/// Clicks each entry of a tab whose entries lie side by side: each becomes the current one.
template <class Tab, class Entry>
void ChooseEntries(Checks& checks, Ref<Tab> tab, const List<Ref<Entry>>& entries) {
  int chosen = 0;
  for (const Ref<Entry>& entry : entries) {
    if (!entry->GetGameObject()->ActiveInHierarchy() || !IsReachable(entry)) continue;
    Click(entry);
    Frames(2);
    checks.Expect(tab->CurrentEntry() == entry, "a click on an entry makes it the current one");
    ++chosen;
  }
  checks.Expect(chosen > 0, "the tab shows an entry that can be clicked");
}

/// A strip's right arrow moves it on, and its left arrow back.
void ScrollStrip(Checks& checks, Ref<ScrollView> view, Ref<GameObject> left, Ref<GameObject> right) {
  constexpr float kScrollSeconds = 0.5f;
  const float start = view->NormalizedPosition().x;
  if (right->ActiveInHierarchy()) Click(right);
  RunFor(kScrollSeconds);
  const float moved = view->NormalizedPosition().x;
  checks.Expect(moved > start, "a click on the strip's right arrow moves it on");
  if (left->ActiveInHierarchy()) Click(left);
  RunFor(kScrollSeconds);
  checks.Expect(view->NormalizedPosition().x < moved, "and one on its left arrow moves it back");
}

/// The index's buttons each open their tab, whose back button leads to the index again; the index's own closes the
/// book.
void DriveIndex(Checks& checks, Ref<CompendiumMenu> menu) {
  const Ref<CompendiumIndexTab> index = menu->indexTab;
  const List<Ref<UiButton>> buttons{index->diceButton,      index->gearButton,   index->relicButton,
                                    index->placesButton,    index->eventButton,  index->unlockButton,
                                    index->milestoneButton, index->keywordButton};
  const List<Ref<CompendiumTab>> tabs = TabsOf(*menu);
  for (int i = 0; i < buttons.Count(); ++i) {
    Click(buttons[i]);
    RunFor(kSettleSeconds);
    checks.Expect(Shows(menu, tabs[i + 1]), fmt::format("the index's button {} opens tab {}", i + 1, i + 2));
    Click(tabs[i + 1]->backButton);
    RunFor(kSettleSeconds);
    checks.Expect(Shows(menu, index), fmt::format("the back button of tab {} leads to the index", i + 2));
  }
  Click(index->closeButton);
  RunFor(kSettleSeconds);
  checks.Expect(!menu->root->ActiveSelf(), "the index's last button closes the book");
}

}  // namespace

void DriveCompendium(Checks& checks, int tab) {
  Ref<CompendiumMenu> menu;
  const bool open = RunUntilTrue(
      [&] {
        menu = FindObjectOfType<CompendiumMenu>();
        return menu && Shows(menu, TabsOf(*menu)[tab - 1]);
      },
      kMostLoadingSeconds);
  checks.Expect(open, fmt::format("the book opens on tab {}", tab));
  if (!open) return;
  RunFor(kSettleSeconds);
  const Ref<CompendiumTab> shown = TabsOf(*menu)[tab - 1];
  if (tab == 1) return DriveIndex(checks, menu);
  if (const auto catalogue = shown.As<CatalogueTab>()) ChooseInCatalogue(checks, catalogue);
  if (const auto places = shown.As<CompendiumPlacesTab>()) ChooseEntries(checks, places, places->entries);
  if (const auto events = shown.As<CompendiumEventTab>()) ChooseEntries(checks, events, events->entries);
  if (const auto unlocks = shown.As<CompendiumUnlockTab>()) ChooseEntries(checks, unlocks, unlocks->entries);
  if (const auto milestones = shown.As<CompendiumMilestoneTab>()) {
    const Ref<MilestoneTrack> track = milestones->track;
    ScrollStrip(checks, track->scrollView, track->leftArrow, track->rightArrow);
  }
  if (const auto keywords = shown.As<CompendiumKeywordTab>()) {
    const Ref<KeywordCatalogueList> list = keywords->keywordList;
    ScrollStrip(checks, list->scrollView, list->leftArrow, list->rightArrow);
  }
  Click(shown->backButton);
  RunFor(kSettleSeconds);
  checks.Expect(Shows(menu, menu->indexTab), "the back button leads to the index");
}

// The board, the world and the figures -------------------------------------------------------------------------

void DriveBoardShowcase(Checks& checks) {
  Ref<SpriteCycleProp> sign;
  const bool shown =
      RunUntilTrue([&] { return static_cast<bool>(sign = FindObjectOfType<SpriteCycleProp>()); }, kMostLoadingSeconds);
  checks.Expect(shown, "the board comes up with the sign beside it");
  if (!shown) return;
  RunFor(kSettleSeconds);
  const Ref<Board> board = FindObjectOfType<Board>();
  checks.Expect(board->cells[0]->items.Count() == 4, "the first cell holds the four common items");
  checks.Expect(board->lineup->slotTransforms.Count() > 0 && board->reactiveObjects.Count() == 3,
                "the lineup and the three contraptions stand by the board");
  checks.Expect(board->reactiveObjects[0]->placed, "the first contraption stands on its tile");
  const int picture = sign->Index();
  Click(sign);
  checks.Expect(RunUntilTrue([&] { return sign->Index() != picture; }, kSettleSeconds * 2),
                "a click on the sign turns it to its next picture");
}

namespace {

/// Until the board is still and takes clicks again.
void SettleBoard() {
  constexpr float kBoardSettleSeconds = 0.5f;
  RunFor(kBoardSettleSeconds);
  RunUntilTrue([] { return GameManager::Instance()->CanInteract() && !ActionQueue::Instance()->IsBusy(); },
               kMostLoadingSeconds);
  RunFor(kBoardSettleSeconds);
}

/// The board screen of the contraption scenes, once its fight runs and the contraptions stand by the board.
Ref<BoardPointerController> AwaitContraptions(Checks& checks, int count) {
  Ref<BoardPointerController> screen;
  const bool shown = RunUntilTrue(
      [&] {
        screen = FindObjectOfType<BoardPointerController>();
        return screen && screen->board && screen->board->reactiveObjects.Count() == count &&
               GameManager::Instance()->CanInteract();
      },
      kMostLoadingSeconds);
  checks.Expect(shown, "the fight starts with the contraptions beside the board");
  if (!shown) return nullptr;
  SettleBoard();
  return screen;
}

/// Takes the object up by a click, and lets it down beside the cell by a click on the cell.
void StandBeside(Checks& checks, Ref<BoardPointerController> screen, Ref<ReactiveBoardObject> object, int cell) {
  const Ref<Board> board = screen->board;
  const Ref<BoardFootprintTile> tile = board->FootprintTileOf(board->cells[cell]);
  Click(object);
  SettleBoard();
  checks.Expect(
      screen->HasSelectedObject() && object->highlightObject->ActiveSelf() && tile->GetGameObject()->ActiveSelf(),
      "a click takes the contraption up and shows the free spots");
  Click(board->cells[cell]);
  SettleBoard();
  checks.Expect(object->placed && tile->occupied && object->cells == List<Ref<Cell>>{board->cells[cell]} &&
                    !screen->HasSelectedObject() && !tile->GetGameObject()->ActiveSelf(),
                "a click on a cell lets the contraption down on the spot beside it");
  checks.Expect(Distance(object->GetTransform()->Position(), tile->GetTransform()->Position()) < 0.05f,
                "the contraption stands on its spot");
}

void Throw(Ref<BoardPointerController> screen, int die, int cell) {
  Click(screen->lineup->allDice[die]);
  SettleBoard();
  Click(screen->board->cells[cell]);
  SettleBoard();
}

}  // namespace

void DriveBoardObjects(Checks& checks) {
  const Ref<BoardPointerController> screen = AwaitContraptions(checks, 3);
  if (!screen) return;
  const Ref<Board> board = screen->board;
  const Ref<ReactiveBoardObject> boomerang = board->reactiveObjects[0];
  const Ref<ReactiveBoardObject> top = board->reactiveObjects[1];
  const Ref<ReactiveBoardObject> bellows = board->reactiveObjects[2];

  // A click on the placed bellows pushes the die beside it on to the next cell, toward the middle of the row.
  constexpr int kPushedFrom = 2;
  constexpr int kPushedTo = 1;
  Throw(screen, 0, kPushedFrom);
  const Ref<Die> pushed = board->cells[kPushedFrom]->OccupantDie();
  checks.Expect(static_cast<bool>(pushed), "a die is thrown onto the board");
  if (!pushed) return;
  StandBeside(checks, screen, bellows, kPushedFrom);
  Click(bellows);
  SettleBoard();
  checks.Expect(pushed->cell == board->cells[kPushedTo] && board->cells[kPushedFrom]->IsEmpty() && bellows->shown,
                "a click on the bellows pushes its die one cell on");

  // The top rolls the die again that now stands beside its spot.
  StandBeside(checks, screen, top, kPushedTo);
  const Ref<RollRecord> before = pushed->lastRoll;
  Click(top);
  SettleBoard();
  checks.Expect(pushed->lastRoll && pushed->lastRoll != before && top->shown, "a click on the top rolls its die again");
  Click(top);
  SettleBoard();
  checks.Expect(top->shown, "a contraption that has been set off stays so");

  // The boomerang sends its die back to the hand. The party's second die cannot be sent back, so the third goes.
  constexpr int kReturnedFrom = 5;
  constexpr int kReturnedDie = 2;
  Throw(screen, kReturnedDie, kReturnedFrom);
  const Ref<Die> returned = board->cells[kReturnedFrom]->OccupantDie();
  checks.Expect(static_cast<bool>(returned), "a second die is thrown onto the board");
  if (!returned) return;
  StandBeside(checks, screen, boomerang, kReturnedFrom);
  Click(boomerang);
  SettleBoard();
  checks.Expect(!returned->cell && board->cells[kReturnedFrom]->IsEmpty() && boomerang->shown,
                "a click on the boomerang sends its die back to the hand");
}

void DriveBoardObjectItems(Checks& checks) {
  const Ref<BoardPointerController> screen = AwaitContraptions(checks, 2);
  if (!screen) return;
  const Ref<Board> board = screen->board;
  const auto lodestone = board->reactiveObjects[0].As<ItemGatherBoardObject>();
  const auto chute = board->reactiveObjects[1].As<ItemSlideBoardObject>();
  checks.Expect(lodestone && chute, "the gatherer and the chute stand by the board");
  if (!lodestone || !chute) return;

  // The lodestone takes the two items off its cell, and at the next click sets them down there again.
  constexpr int kHeap = 1;
  const Ref<Cell> heap = board->cells[kHeap];
  Click(lodestone);
  SettleBoard();
  Click(lodestone);
  SettleBoard();
  checks.Expect(!screen->HasSelectedObject() && !lodestone->highlightObject->ActiveSelf() &&
                    !board->FootprintTileOf(heap)->GetGameObject()->ActiveSelf(),
                "a second click puts the contraption in hand back, and the spots go");
  StandBeside(checks, screen, lodestone, kHeap);
  Click(lodestone);
  SettleBoard();
  checks.Expect(!heap->HasItems() && lodestone->heldKinds.Count() == 2 && !lodestone->shown,
                "a click on the lodestone gathers the items of its cell");
  Click(lodestone);
  SettleBoard();
  checks.Expect(heap->items.Count() == 2 && lodestone->shown, "the next click sets the gathered items down");

  // The chute stands at the start of the lower row and slides its items to the far end.
  constexpr int kRowStart = 4;
  constexpr int kRowEnd = 7;
  StandBeside(checks, screen, chute, kRowStart);
  Click(chute);
  SettleBoard();
  bool emptied = true;
  for (int cell = kRowStart; cell < kRowEnd; ++cell) emptied = emptied && !board->cells[cell]->HasItems();
  checks.Expect(emptied && board->cells[kRowEnd]->items.Count() == 3 && chute->shown,
                "a click on the chute slides the items of its row to the far end");
}

void DriveTunnel(Checks& checks) {
  Frames(3);
  const auto cycler = FindObjectOfType<PlanetPresetCycler>();
  const auto camera = FindObjectOfType<PlanetOrbitCamera>();
  checks.Expect(cycler && camera && cycler->label, "the tunnel shows with its caption and its flying camera");
  if (!cycler || !camera || !cycler->label) return;
  const std::string first = cycler->label->GetText();
  PressKey(Key::Space);
  Frames(2);
  const std::string second = cycler->label->GetText();
  checks.Expect(second != first, "Space shows the next preset");
  Click(cycler->label);
  Frames(2);
  checks.Expect(cycler->label->GetText() != second, "a click shows the next preset");

  const Ref<Transform> view = camera->GetTransform();
  const Quat facing = view->Rotation();
  MoveMouse(Screen::Size() / 2.0f);
  MoveMouse(Screen::Size() / 2.0f + Vec2{120, 60});
  Frames(2);
  checks.Expect(view->Rotation() != facing, "the mouse turns the camera");
  const Vec3 start = view->Position();
  HoldKey(Key::W, kFlightSeconds);
  const Vec3 ahead = view->Position();
  checks.Expect(Distance(ahead, start) > 0, "W flies the camera on");
  // The camera climbs along its own up, which the mouse has tilted.
  const Vec3 up = view->Rotation() * kUp;
  HoldKey(Key::E, kFlightSeconds);
  const Vec3 raised = view->Position();
  checks.Expect(Dot(raised - ahead, up) > 0, "E raises the camera");
  HoldKey(Key::Q, kFlightSeconds);
  checks.Expect(Dot(view->Position() - raised, up) < 0, "Q lowers it");
}

void DrivePlanets(Checks& checks) {
  Frames(3);
  // The scene only shows: three tiny planets, the far two each of a colour of its own.
  const List<Ref<HueRandomizer>> planets = FindObjectsOfType<HueRandomizer>();
  checks.Expect(planets.Count() == 3, "three planets stand in the sky");
  checks.Expect(planets.All([](Ref<HueRandomizer> planet) { return planet->GetGameObject()->ActiveInHierarchy(); }),
                "every planet shows");
}

void DriveFigures(Checks& checks) {
  Frames(3);
  // The scene only shows: the dealers stand in rows, each in its own figure.
  const List<Ref<DialogueCharacter>> figures = FindObjectsOfType<DialogueCharacter>();
  checks.Expect(figures.Count() >= 9, "every dealer stands in the rows");
  checks.Expect(figures.All([](Ref<DialogueCharacter> figure) { return figure->GetGameObject()->ActiveInHierarchy(); }),
                "every figure shows");
}

// The run set-up ---------------------------------------------------------------------------------------------------

namespace {

/// The entry of an open list, by its caption.
Ref<Button> ListEntry(std::string_view caption) {
  const Ref<GameObject> list = GameObject::Find("Open list");
  if (!list) return nullptr;
  return FindObjectsOfType<Button>().Find([&](Ref<Button> button) {
    const auto label = button->GetComponentInChildren<TextLabel>();
    return button->GetGameObject()->ActiveInHierarchy() && button->GetTransform()->IsChildOf(list->GetTransform()) &&
           label && label->GetText() == caption;
  });
}

/// Opens the list and chooses its second entry.
void ChooseSecond(Checks& checks, Ref<Dropdown> dropdown, std::string_view name) {
  if (dropdown->Options().Count() < 2) return;
  Click(dropdown);
  Frames(2);
  // The list goes away with the click that chooses.
  const Ref<Button> entry = ListEntry(dropdown->Options()[1]);
  const bool offered = static_cast<bool>(entry);
  if (offered) Click(entry);
  checks.Expect(offered && dropdown->Value() == 1, fmt::format("the {} list chooses its second entry", name));
}

}  // namespace

void DriveRunSetup(Checks& checks) {
  // The set-up is a developer's scene, so the runs that it starts are a developer's, with the cheats.
  Application::SetDeveloper(true);
  Ref<RunSetupOptions> options;
  const bool shown = RunUntilTrue(
      [&] { return (options = FindObjectOfType<RunSetupOptions>()) && IsReachable(options->modeDropdown); },
      kMostLoadingSeconds);
  checks.Expect(shown, "the set-up shows its choices");
  if (!shown) return;
  Frames(2);
  const std::pair<Ref<Dropdown>, const char*> lists[] = {
      {options->modeDropdown, "mode"},     {options->firstDropdown, "first"},    {options->secondDropdown, "second"},
      {options->thirdDropdown, "third"},   {options->extraDropdownA, "extra A"}, {options->extraDropdownB, "extra B"},
      {options->extraDropdownC, "extra C"}};
  for (const auto& [dropdown, name] : lists) ChooseSecond(checks, dropdown, name);
  Click(options->resetButton);
  checks.Expect(std::ranges::all_of(lists, [](const auto& list) { return list.first->Value() == 0; }),
                "Reset sets every choice back to its first entry");
  Click(options->selectLastButton);
  checks.Expect(options->extraDropdownA->Value() == 1 &&
                    options->firstDropdown->Value() == options->firstDropdown->Options().Count() - 1,
                "Highest chooses the last entry of each spare list");

  // The run that a mode starts opens on a panel of its own, whose first button starts it.
  Click(FindObjectOfType<RunSetupButtons>()->thirdButton);
  const Ref<RunStartPanel> start = AwaitRunStartPanel(checks, "the chosen mode opens the run on its start panel");
  if (!start) return;
  // A click beside the buttons skips the panel's fade.
  ClickAt({Screen::Size().x / 2, Screen::Size().y - 10});
  Frames(1);
  checks.Expect(start->animator->NormalizedTime() >= 1, "a click beside the buttons skips the panel's fade");
  Click(start->newRunButton);
  Frames(2);
  checks.Expect(!FindObjectOfType<RunStartPanel>() && RunManager::Instance()->isActive,
                "the start panel's first button starts the run and goes");
  DriveCheats(checks);
  DriveTutorialSkip(checks);

  // Back in the set-up, its last button leads to the title.
  LoadFirstScene(scene_names::kRunSetup);
  const auto exit = [] {
    return FindObjectsOfType<Button>().Find([](Ref<Button> button) {
      const auto label = button->GetComponentInChildren<TextLabel>();
      return button->GetGameObject()->ActiveInHierarchy() && label && label->GetText() == "Main menu";
    });
  };
  checks.Expect(RunUntilTrue([&] { return exit() && IsReachable(exit()); }, kMostLoadingSeconds),
                "the set-up shows its way out");
  if (const Ref<Button> button = exit()) Click(button);
  checks.Expect(RunUntilTrue([] { return Scenes::ActiveName() == scene_names::kMainMenu; }, kMostLoadingSeconds),
                "its last button leads to the title");
  Application::SetDeveloper(false);
}

}  // namespace pebblor
