/*
 * Works each developer scene as a user would, feeding it mouse and key input and then reading its
 * objects to see what came of it. DriveScene loads the scene, finds its drive in a table by name,
 * or takes the gallery's drive, and answers whether every check held. A failed check is noted in
 * the Checks object handed from method to method, and the drive goes on unless the next steps
 * would have nothing to work on. Order matters within a drive: later steps rely on what earlier
 * clicks opened, built or counted.
 */
#include "support/scene_drives.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <string>

#include "engine/application.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/frame.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "engine/ui/toggle.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/devtools/log_viewer/log_viewer.h"
#include "runlogic/devtools/overlay/developer_overlay.h"
#include "runlogic/devtools/screen_test/screen_test_navigator.h"
#include "runlogic/devtools/showcase/demos/beam_demos.h"
#include "runlogic/devtools/showcase/demos/casting.h"
#include "runlogic/devtools/showcase/demos/dash_strike.h"
#include "runlogic/devtools/showcase/effects/mesh_trail.h"
#include "runlogic/devtools/showcase/launchers/launchers.h"
#include "runlogic/devtools/showcase/sprites/effect_catalog_menu.h"
#include "runlogic/devtools/showcase/sprites/sprite_actors.h"
#include "runlogic/devtools/tiles/map_tile.h"
#include "runlogic/devtools/tiles/tile_layout_generator.h"
#include "runlogic/devtools/tiles/tile_sandbox.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/map/editor/route_editor_panel.h"
#include "runlogic/map/editor/route_map_list.h"
#include "runlogic/map/editor/route_widgets.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/save_data.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/small_panels.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/map/tile_route_map_panel.h"
#include "runlogic/ui/screens/title/save_slot_panel.h"
#include "runlogic/ui/screens/title/save_slot_widget.h"
#include "scenes/devtools/tile_route_workbench.h"
#include "scenes/scenes.h"
#include "support/scene_drive_kit.h"
#include "support/user_input.h"
#include "support/view_drives.h"

namespace pebblor {
namespace {

/// How long a key is held to turn or move something that follows it while it is held.
constexpr float kHeldKeySeconds = 0.5f;
/// What a launcher fires is gone again after this long.
constexpr float kEffectSeconds = 7;

// Read anew at each call and turned to float, so that the rectangles below can halve and subtract
// without integer division.
float Height() { return static_cast<float>(Screen::Height()); }
float Width() { return static_cast<float>(Screen::Width()); }

/// The middle of a rectangle measured from the top left corner, as a point of the screen, which grows upwards.
Vec2 Middle(const Rect& rect) { return {rect.x + rect.width / 2, Height() - rect.y - rect.height / 2}; }

// The screen test ----------------------------------------------------------------------------------------------------

void DriveScreenTest(Checks& checks) {
  // Set from inside the wait's condition, so it still holds the last object found when the wait
  // has ended.
  Ref<ScreenTestNavigator> navigator;
  checks.Expect(
      RunUntilTrue(
          [&] { return (navigator = FindObjectOfType<ScreenTestNavigator>()) && navigator->content->ActiveSelf(); },
          kMostLoadingSeconds),
      "the screen shows once the data has loaded");
  // The wait can also end at its limit, with no navigator or with its content still hidden. Both
  // are ruled out here, as the lines below reach through them.
  if (!navigator || !navigator->content->ActiveSelf()) return;
  // Twice the length of the reveal, so that the click comes after it has ended.
  RunFor(ScreenTestNavigator::kRevealSeconds * 2);
  const Ref<DieInfoOverlay> overlay = navigator->dieOverlay;
  Click(navigator->content->GetComponentInChildren<Button>()->GetGameObject());
  checks.Expect(overlay->IsOpen() && overlay->firstPage->ActiveSelf(),
                "its button opens a die's card on its first page");
  // Needs the card that the click above opened; it is the same overlay that then has to show its
  // other page.
  PressKey(Key::Tab);
  checks.Expect(overlay->secondPage->ActiveSelf(), "Tab turns the card to its second page");
}

// The tile sandbox ---------------------------------------------------------------------------------------------------

/// The sandbox panel's buttons, as rectangles from the top left corner of the screen.
Rect NeighboursButton() { return {10, 10, 200, 100}; }
// The lower buttons are placed from the bottom edge. On a screen 1080 high this one has its top at
// 730, and Middle turns that into 1080 - 730 - 50 = 300 above the bottom, with x at 10 + 100 =
// 110.
Rect ManualStepButton() { return {10, Height() - 350, 200, 100}; }
Rect PulseButton() { return {10, Height() - 230, 200, 100}; }
Rect AdvanceButton() { return {10, Height() - 110, 200, 100}; }
// The right column keeps the left one's margin: on a screen 1920 wide it starts at 1710, and 200
// of width leaves 10 at the edge.
Rect LinesSwitch() { return {Width() - 210, 30, 200, 50}; }
Rect RebuildSwitch() { return {Width() - 210, 130, 200, 50}; }
Rect TakeSnapshotsButton() { return {Width() - 210, Height() - 500, 200, 100}; }
Rect ClearSnapshotsButton() { return {Width() - 210, Height() - 370, 200, 100}; }
Rect ResetButton() { return {Width() - 210, Height() - 250, 200, 100}; }
Rect StartButton() { return {Width() - 210, Height() - 110, 200, 100}; }
// This button and the next stand on either side of the middle. At a width of 1920 they span 750 to
// 950 and 970 to 1170, with 960 in the gap.
Rect LayOutRouteButton() { return {Width() / 2 - 210, Height() - 110, 200, 100}; }
Rect TryEveryStartButton() { return {Width() / 2 + 10, Height() - 110, 200, 100}; }
// Centred above that pair: at a height of 1080 it spans 860 to 960 from the top, and the pair
// begins at 970.
Rect WalkOnButton() { return {Width() / 2 - 100, Height() - 220, 200, 100}; }

// Takes a rectangle measured from the top left corner. The flip to the screen's upward y happens
// in Middle, so the rectangles must not be flipped beforehand.
void Press(const Rect& rect) { ClickAt(Middle(rect)); }

/// From the start to the end, each time opening the first lit choice and going on to it.
void WalkTheRoute(Checks& checks, Ref<TileRouteMapPanel> map) {
  // Asks for the node's present state, so the same test gives other nodes after each step.
  const auto lit = [](Ref<TileRouteNode> node) { return node->selectable; };
  bool stepsHeld = true;
  // Bounded by the number of layers, so a route that keeps lighting choices cannot hold the drive
  // for ever. It ends sooner when nothing is lit or a step went wrong.
  for (int step = 0; step < map->layers.Count() && stepsHeld; ++step) {
    const Ref<TileRouteNode> choice = map->nodes.Find(lit);
    if (!choice) break;
    // The first choice may already stand open from the caller's click, and is then not clicked a
    // second time.
    if (!choice->expanded) Click(choice);
    Press(WalkOnButton());
    const List<Ref<TileRouteNode>> next = map->nodes.Where(lit);
    // Something must be lit exactly when a layer follows. With five layers, a choice in layer 3
    // has to light nodes, as 4 < 5, and one in layer 4 must light none. For that last layer the
    // list is empty, so the test of the nodes' layers has nothing to refuse.
    stepsHeld = map->currentNode == choice && !next.IsEmpty() == (choice->layer + 1 < map->layers.Count()) &&
                next.All([&](Ref<TileRouteNode> node) { return node->layer == choice->layer + 1; });
  }
  checks.Expect(stepsHeld, "going on makes the open choice the current node and lights only choices of the next layer");
  // Checked apart from the steps, because a walk that stops early for want of a lit node leaves
  // stepsHeld true.
  checks.Expect(map->currentNode && map->currentNode->layer == map->layers.Count() - 1,
                "going on from choice to choice reaches the end of the route");
}

/// The route tools beside the sandbox's panel: a route map of a new layout, and a try at every start.
void DriveRouteWorkbench(Checks& checks) {
  // Of the starts that the places mark, some have no end that will do; a press there lays out nothing.
  constexpr int kMostPresses = 12;
  const auto workbench = FindObjectOfType<TileRouteWorkbench>();
  const Ref<TileRouteMapPanel> map = workbench->map;
  // Stops at the first press that yields a layout. Until then each press has to leave the map
  // without nodes, so that no route stays on show that has no layout behind it.
  for (int i = 0; i < kMostPresses && !TileLayoutGenerator::Current(); ++i) {
    Press(LayOutRouteButton());
    if (!TileLayoutGenerator::Current()) checks.Expect(map->nodes.IsEmpty(), "a start without an end shows no route");
  }
  const Ref<TileLayout> layout = TileLayoutGenerator::Current();
  int tiles = 0;
  if (layout) {
    // Summed row by row, as nothing here requires the rows to be equally long. Rows of 1, 3 and 2
    // tiles ask for six nodes in three layers.
    for (const List<Ref<MapTile>>& row : layout->rows) tiles += row.Count();
  }
  checks.Expect(layout && map->nodes.Count() == tiles && map->layers.Count() == layout->rows.Count(),
                "laying out a route shows every tile of its rows on the route map");
  // Without a layout or nodes there is nothing to click, and the try at every start is left out as
  // well.
  if (!layout || map->nodes.IsEmpty()) return;
  const auto lit = [](Ref<TileRouteNode> node) { return node->selectable; };
  const List<Ref<TileRouteNode>> choices = map->firstChoiceNodes.Where(lit);
  // The lit nodes are counted twice, among the first choices and over the whole map. Equal counts
  // mean that no node outside the first choices is lit.
  checks.Expect(map->currentNode == map->startNode && choices.Count() == TileRouteWorkbench::kFirstChoices &&
                    map->nodes.Where(lit).Count() == choices.Count(),
                "the route starts at its start, with its two first choices lit and nothing else");
  if (choices.IsEmpty()) return;
  Click(choices.First());
  checks.Expect(choices.First()->expanded, "a click opens a lit choice");
  // Any node that is not selectable will do. If there is none, the check below fails on the null
  // rather than passing unasked.
  const Ref<TileRouteNode> unlit = map->nodes.Find([](Ref<TileRouteNode> node) { return !node->selectable; });
  if (unlit) Click(unlit);
  checks.Expect(unlit && !unlit->expanded, "a click leaves a node that cannot be reached closed");
  // Walked before every start is tried, since that moves the generator on to other start tiles
  // than the one this route was laid out from.
  WalkTheRoute(checks, map);

  Press(TryEveryStartButton());
  // Holds bare pointers to tell the tiles apart; they are not followed, so it does not matter here
  // how long a tile lives.
  std::set<MapTile*> starts;
  RunUntilTrue(
      [&] {
        // The condition also gathers: each time it is asked, it notes the present start tile
        // before it tests for the end, so the last one is noted too. The set drops repeats, so a
        // size above one means that the start really changed.
        starts.insert(workbench->generator->startTile.Get());
        return !workbench->IsTrying();
      },
      kMostLoadingSeconds);
  // Asks IsTrying again, because the wait may have ended at its limit with the tries still
  // running.
  checks.Expect(!workbench->IsTrying() && starts.size() > 1,
                "trying every start lays out from one start after another");
}

void DriveTileSandbox(Checks& checks) {
  Ref<TileSandbox> sandbox;
  // Finding the sandbox is not enough: it counts as ready when it is enabled, and the same test is
  // repeated below for a wait that ran out.
  checks.Expect(RunUntilTrue([&] { return (sandbox = FindObjectOfType<TileSandbox>()) && sandbox->IsEnabled(); },
                             kMostLoadingSeconds),
                "the sandbox starts once its data has loaded");
  if (!sandbox || !sandbox->IsEnabled()) return;
  Frames(2);
  Press(StartButton());
  checks.Expect(sandbox->started && !sandbox->allTiles.IsEmpty(), "start lays out every place as a tile");
  // The rest works on the tiles that the start lays out, so a start that failed ends the drive
  // here.
  if (!sandbox->started) return;
  checks.Expect(!sandbox->movers.IsEmpty(), "the movers set out as the sandbox starts");

  // Emptied by hand first, so that the check cannot pass on neighbours the tiles already had; what
  // it finds was built by the press.
  for (Ref<MapTile> tile : sandbox->allTiles) tile->neighbours.Clear();
  Press(NeighboursButton());
  checks.Expect(sandbox->allTiles.All([](Ref<MapTile> tile) { return !tile->neighbours.IsEmpty(); }),
                "the first button of the left column builds every tile's neighbours");
  // The counts are taken beforehand and each press has to add exactly one, so the counters need
  // not begin at zero.
  const int manual = sandbox->manualCount, pulses = sandbox->pulseCount, advances = sandbox->advanceCount;
  Press(ManualStepButton());
  checks.Expect(sandbox->manualCount == manual + 1, "a manual step is counted");
  Press(PulseButton());
  checks.Expect(sandbox->pulseCount == pulses + 1, "a pulse is counted");
  Press(AdvanceButton());
  checks.Expect(sandbox->advanceCount == advances + 1, "an advance is counted");

  // Each switch is compared with its own earlier state, so the drive does not depend on which way
  // they stand at the start.
  const bool lines = sandbox->showNeighbourLines, rebuild = sandbox->autoRebuildNeighbours;
  Press(LinesSwitch());
  checks.Expect(sandbox->showNeighbourLines != lines, "the right column's first switch turns the neighbour lines");
  Press(RebuildSwitch());
  checks.Expect(sandbox->autoRebuildNeighbours != rebuild, "the second switch turns the rebuilding of moved tiles");
  Press(TakeSnapshotsButton());
  checks.Expect(sandbox->allTiles.All([](Ref<MapTile> tile) { return tile->effectSnapshot == tile->effects; }),
                "taking snapshots copies every tile's effects");
  // Follows the taking of snapshots, so that there are copies to clear wherever a tile has
  // effects.
  Press(ClearSnapshotsButton());
  checks.Expect(sandbox->allTiles.All([](Ref<MapTile> tile) { return tile->effectSnapshot.IsEmpty(); }),
                "clearing snapshots empties them");
  // The press on advance has raised this counter by now, which gives the reset something to undo.
  Press(ResetButton());
  checks.Expect(sandbox->advanceCount == 0, "reset sets the advances back");
  DriveRouteWorkbench(checks);
  // Counted after the route tools have run, so that the second press on start is the one thing
  // between the two counts.
  const int tiles = sandbox->allTiles.Count();
  // Without a record store set up, the upload sends nothing, and it starts nothing again.
  Press(StartButton());
  checks.Expect(sandbox->allTiles.Count() == tiles, "once started, the start button uploads rather than starts again");
}

// The log viewer ----------------------------------------------------------------------------------------------------

/// Holds the left button and draws a circle round the middle of the screen.
void DrawCircle() {
  // With steps of 20 degrees the loop makes 360 / 20 = 18 moves. The last, at 360, returns to the
  // starting point and closes the circle; whole multiples of 20 are exact in a float, so it is not
  // lost to rounding.
  constexpr float kRadius = 145;
  constexpr float kStepDegrees = 20;
  const Vec2 middle = Screen::Size() / 2.0f;
  // The mouse goes to the rim before the button is held, so the stroke begins on the circle and
  // has no line leading in from where the mouse was.
  MoveMouse(middle + Vec2{kRadius, 0});
  HoldMouse();
  for (float angle = kStepDegrees; angle <= 360; angle += kStepDegrees) {
    const float radians = angle * std::numbers::pi_v<float> / 180;
    MoveMouse(middle + Vec2{std::cos(radians), std::sin(radians)} * kRadius);
  }
  ReleaseMouse();
}

/// The toolbar runs along the top of the screen, one button after another without a gap, and ends at the close button.
Vec2 ToolbarButton(const LogViewer& viewer, int place) {
  // The viewer's size serves as half a button, so the middles lie at odd multiples of it. With a
  // size of 32, place 0 is at x = 32, place 1 at 96 and place 10 at 672, all of them 32 below the
  // top.
  return {(2.0f * static_cast<float>(place) + 1) * viewer.size.x, Height() - viewer.size.y};
}

void DriveLogViewer(Checks& checks) {
  Ref<LogViewer> viewer;
  // The scene has no data to wait for, so a short limit does in place of kMostLoadingSeconds.
  checks.Expect(RunUntilTrue([&] { return static_cast<bool>(viewer = FindObjectOfType<LogViewer>()); }, 5),
                "the scene holds a log viewer");
  if (!viewer) return;
  RunFor(1);
  DrawCircle();
  Frames(2);
  checks.Expect(viewer->isOpen, "a circle drawn with the left button held opens the viewer");
  // The toolbar shows with the open viewer, so the clicks below would miss it.
  if (!viewer->isOpen) return;
  checks.Expect(viewer->entries.Count() > 0, "the lines of both threads are stored");

  // One row of the table below: a place on the toolbar counted from 0, the option that its button
  // turns, and the word for the check. Inside this function the name hides the widget type Toggle.
  struct Toggle {
    int place;
    // A pointer to a member, so that one loop can read a different option of the viewer for each
    // row.
    bool LogViewer::* value;
    const char* name;
  };
  static constexpr Toggle kToggles[] = {
      {1, &LogViewer::collapse, "collapse"},       {2, &LogViewer::clearOnSceneLoad, "clear on load"},
      {3, &LogViewer::showTimeColumn, "time"},     {4, &LogViewer::showSceneColumn, "scene"},
      {5, &LogViewer::showMemoryColumn, "memory"}, {6, &LogViewer::showFpsColumn, "frame rate"}};
  for (const Toggle& toggle : kToggles) {
    // Read through the member pointer before the click, so an option may start on or off. The loop
    // does not turn it back, and the later steps run with all six options changed.
    const bool before = (*viewer).*toggle.value;
    ClickAt(ToolbarButton(*viewer, toggle.place));
    checks.Expect((*viewer).*toggle.value != before, fmt::format("the {} button turns its option", toggle.name));
  }
  // The search field lies along the bottom of its box, and takes the keys from the frame after the click on it.
  constexpr float kFieldAboveTheBottom = 8;
  // ToolbarButton gives the middle of the box, and this goes down from there. With a size of 32
  // the middle is 32 below the top; 32 - 8 = 24 further down is 56, which is 8 above the box's
  // lower edge at 64.
  ClickAt(ToolbarButton(*viewer, 7) - Vec2{0, viewer->size.y - kFieldAboveTheBottom});
  Frames(2);
  TypeText("worker");
  Frames(2);
  checks.Expect(viewer->searchText == "worker", "what is typed into the search field is searched for");
  // Emptied first, so that text left from before cannot pass for what the button copied.
  Application::SetClipboard("");
  ClickAt(ToolbarButton(*viewer, 8));
  checks.Expect(!Application::Clipboard().empty(), "the copy button copies the chosen line, or says there is none");
  ClickAt(ToolbarButton(*viewer, 9));
  checks.Expect(Files::Exists(LogViewer::ExportPath()), "the save button writes the stored lines to a file");
  // The clearing waits until the copy and the save have used the stored lines.
  ClickAt(ToolbarButton(*viewer, 0));
  // One line is allowed, as a new one may come in between the clearing and the check.
  checks.Expect(viewer->entries.Count() <= 1, "the clear button empties the list");
  // Comes last, since it leaves the list for another page.
  ClickAt(ToolbarButton(*viewer, 10));
  checks.Expect(viewer->currentView == 2, "the information button opens the information page");
}

// The route editor ---------------------------------------------------------------------------------------------------

/// A button of the editor's column, by its middle measured from the top left corner.
void ClickColumn(float x, float y) { ClickAt({x, Height() - y}); }

// The middle of the editor's main column, from the left edge. When a button there splits in two to
// ask back, its halves are clicked 50 to either side, at 60 and 160.
constexpr float kColumnX = 110;
// The column of the buttons that change the save's progression, 300 to the right of the main one.
constexpr float kGrantsX = 410;

// Finds a button by its exact caption, and gives null when none shows it. Buttons in hidden panels
// are passed over, and so are those without a label.
Ref<Button> ButtonCaptioned(std::string_view caption) {
  return FindObjectsOfType<Button>().Find([&](Ref<Button> button) {
    const auto label = button->GetComponentInChildren<TextLabel>();
    return button->GetGameObject()->ActiveInHierarchy() && label && label->GetText() == caption;
  });
}

/// Chooses the first save slot, as the scene asks before anything else.
bool ChooseSlot(Checks& checks, Ref<DeveloperOverlay> overlay) {
  const Ref<SaveSlotPanel> slots = overlay->saveSlotPanel;
  checks.Expect(RunUntilTrue(
                    [&] {
                      // The order counts: First is asked only once the list has an entry. The
                      // toggle must also be reachable, since a slot that is shown can still be
                      // covered by something that would take the click.
                      return slots->IsShown() && !slots->widgets.IsEmpty() &&
                             IsReachable(slots->widgets.First()->selectToggle);
                    },
                    kMostLoadingSeconds),
                "the save slots are offered once the data has loaded");
  // Repeats the wait's condition, because its result went into the check and the wait may have run
  // out.
  if (!slots->IsShown() || slots->widgets.IsEmpty() || !IsReachable(slots->widgets.First()->selectToggle)) return false;
  // A slot's toggle chooses it, and the load button opens it.
  Click(slots->widgets.First()->selectToggle);
  Click(slots->loadButton);
  Frames(2);
  checks.Expect(overlay->slotChosen && GameManager::Instance()->currentSave,
                "a slot's toggle and the load button open the slot");
  // Both callers stop on false, as the rest of the editor cannot be driven before a slot is open.
  return overlay->slotChosen;
}

/// Links one place to another, holding the link key for the second click. The area's handle lies over the start, so
/// the link is drawn between two places inside.
void DrawLinks(Checks& checks, Ref<RouteEditorPanel> editor) {
  const Ref<RunMap> map = editor->CurrentMap;
  // Takes places that a click can reach, leaving out the area's start and end and the landmarks.
  // Whatever is covered or off the screen is dropped by IsReachable.
  const List<Ref<MapNodeView>> inside = editor->NodeViews.Where([&](const Ref<MapNodeView>& view) {
    return view != editor->StartView && view != editor->EndView && view->place->kind != PlaceKind::Landmark &&
           IsReachable(view);
  });
  checks.Expect(inside.Count() >= 2, "the map's places can be clicked");
  if (inside.Count() < 2) return;
  Click(inside[0]);
  checks.Expect(editor->SelectedView == inside[0], "a click chooses a place");
  // Fed as held down and not pressed, because the mode lasts as long as the key. The frame after
  // it lets the editor see the key before the click comes.
  Input::FeedKey(Key::L, true);
  Frames(1);
  checks.Expect(editor->LinkMode, "the link key holds the link mode");
  Click(inside[1]);
  // A fed key stays down until it is fed as up; left held, it would turn later clicks on places
  // into links.
  Input::FeedKey(Key::L, false);
  Frames(1);
  checks.Expect(!editor->LinkMode, "letting the link key go ends the link mode");
  checks.Expect(!map->assignments.IsEmpty(), "a click in the link mode links the chosen place to the clicked one");
}

void DriveRouteEditor(Checks& checks) {
  const auto overlay = FindObjectOfType<DeveloperOverlay>();
  checks.Expect(static_cast<bool>(overlay), "the scene holds the editor");
  // The null test stands first, so ChooseSlot is never handed a missing overlay.
  if (!overlay || !ChooseSlot(checks, overlay)) return;
  const Ref<RouteEditorPanel> editor = overlay->routeEditor;
  // The catalogue goes into the data folder rather than over the game's own table.
  overlay->catalogueOutputPath = Files::Combine(Files::DataFolder(), "run_maps.json");

  ClickColumn(kColumnX, 60);
  checks.Expect(overlay->nodesBuilt && !editor->NodeViews.IsEmpty(), "the first button builds the places");
  // The same button as before: now that the places are built, a press shows what opened and raises
  // the count from 0 to 1.
  ClickColumn(kColumnX, 60);
  checks.Expect(overlay->notificationCount == 1, "then it shows what opened, and counts it");
  // Set by hand to a value that the check refuses, so that the reset has something to undo.
  editor->Zoom = 2;
  ClickColumn(kColumnX, 170);
  checks.Expect(editor->Zoom <= 1, "the view is reset");
  ClickColumn(kColumnX, 255);
  checks.Expect(overlay->forwardBuilt && !overlay->RoutesByStart().IsEmpty(), "the opening maps are built");
  ClickColumn(kColumnX, 335);
  checks.Expect(overlay->returnBuilt, "the follow-up maps are built");

  // Null when the list is empty; the check below then fails and nothing is clicked.
  const auto entry = editor->MapList->entries.IsEmpty() ? nullptr : editor->MapList->entries.First();
  if (entry) Click(entry);
  checks.Expect(entry && editor->CurrentMap, "a map of the list opens on the board");
  if (!editor->CurrentMap) return;
  // Kept so that the checks on flags and links all look at this one map, whatever the editor shows
  // later.
  const Ref<RunMap> map = editor->CurrentMap;
  // Also gives the map the links that the steps for clearing them need further down.
  DrawLinks(checks, editor);
  ClickColumn(kColumnX, 855);
  checks.Expect(map->enabled, "a map is enabled");
  ClickColumn(kColumnX, 905);
  checks.Expect(map->randomOpening, "a map is marked as a random opening");
  ClickColumn(kColumnX, 1005);
  checks.Expect(editor->MarkersShown, "the markers show");
  ClickColumn(kColumnX, 1065);
  checks.Expect(editor->NamesShown, "the names show");

  ClickColumn(kColumnX, 425);
  // The saving may take more than a frame, so the file is waited for at the path set above.
  checks.Expect(RunUntilTrue([&] { return Files::Exists(overlay->catalogueOutputPath); }, kMostLoadingSeconds),
                "the catalogue is saved");
  Frames(2);

  // Taken before the question comes up, so that keeping can be told from a clearing that went
  // through.
  const int links = map->assignments.Count();
  ClickColumn(kColumnX, 745);
  checks.Expect(overlay->confirmClear, "clearing the links asks first");
  // While it asks, the button's place holds two answers: keep on the right at 160, clear on the
  // left at 60.
  ClickColumn(160, 745);
  checks.Expect(!overlay->confirmClear && map->assignments.Count() == links, "keep leaves the links");
  // Keeping has closed the question, so it has to be raised again before clear can be clicked.
  ClickColumn(kColumnX, 745);
  ClickColumn(60, 745);
  checks.Expect(map->assignments.IsEmpty(), "clear takes the links away");

  // The arrows are checked against this index, so the drive may begin at any start place that has
  // another after it.
  const int start = overlay->forwardIndex;
  // When no arrow is on show nothing is clicked, and the index, still unchanged, fails the check.
  if (const auto next = ButtonCaptioned(">")) Click(next);
  checks.Expect(overlay->forwardIndex == start + 1, "the arrow on shows the next start place's maps");
  if (const auto back = ButtonCaptioned("<")) Click(back);
  checks.Expect(overlay->forwardIndex == start, "the arrow back shows the start place before");
  ClickColumn(kColumnX, 645);
  checks.Expect(overlay->showReturn, "the list switches to the follow-up maps");

  const Ref<SaveData> save = GameManager::Instance()->currentSave;
  // The whole save is compared as JSON text, so a change in any field that is written shows,
  // without naming the field.
  const std::string before = Archive::ToJson(*save).Dump();
  ClickColumn(kGrantsX, 210);
  checks.Expect(Archive::ToJson(*save).Dump() != before, "the first grant changes the save's progression");
  // The second press on the column's first button raised the count, so a zero here comes from this
  // reset.
  ClickColumn(kGrantsX, 160);
  checks.Expect(overlay->notificationCount == 0, "the reset of the progression starts the count again");
  // Dumped anew, because the grant and the reset have changed the save since the first text was
  // taken.
  const std::string unmarked = Archive::ToJson(*save).Dump();
  ClickColumn(kColumnX, 955);
  checks.Expect(Archive::ToJson(*save).Dump() != unmarked, "clearing the place marks records a won run");
}

/// The catalogue's load button shows only until a build or a load has run, so the editor is opened again for it.
void DriveCatalogueLoad(Checks& checks) {
  Scenes::Load("route-editor");
  // Load alone leaves the change pending. This carries it out now, and the frame after it lets the
  // new scene's objects begin.
  Scenes::ApplyPendingChange();
  Frames(1);
  // Looked up again: the overlay of the drive before belonged to the scene that has just been
  // replaced.
  const auto overlay = FindObjectOfType<DeveloperOverlay>();
  if (!overlay || !ChooseSlot(checks, overlay)) return;
  // Shows that the maps found after the load came from the load and were not carried over from the
  // first drive.
  checks.Expect(!overlay->forwardBuilt && !overlay->returnBuilt && overlay->RoutesByStart().IsEmpty(),
                "opened again, the editor holds no maps");
  ClickColumn(kColumnX, 535);
  checks.Expect(overlay->catalogueLoaded && !overlay->forwardStarts.IsEmpty() && !overlay->returnStarts.IsEmpty(),
                "the load button files the game's maps under their opening and follow-up starts");
  // Guards the indexing below, which takes the first of the opening starts.
  if (!overlay->catalogueLoaded || overlay->forwardStarts.IsEmpty()) return;
  // Entries can be in the list without being shown, so only the shown ones are counted. A start
  // with three maps filed under it needs three of them.
  const int shown =
      overlay->routeEditor->MapList->entries.Where([](Ref<RouteMapEntry> entry) { return entry->IsShown(); }).Count();
  checks.Expect(shown == overlay->routesByStart[overlay->forwardStarts[overlay->forwardIndex]].Count(),
                "the list shows the maps of the first opening start, its way to the hub among them");
}

// The load has to come second: it opens the scene anew, which drops all that the first drive
// built.
void DriveRouteEditorTwice(Checks& checks) {
  DriveRouteEditor(checks);
  DriveCatalogueLoad(checks);
}

// The gallery ------------------------------------------------------------------------------------------------------

void DriveGalleryControls(Checks& checks, Ref<Transform> tabs);
void DrivePageButtons(Checks& checks, Ref<Transform> tabs);

/// Each tab below the pages shows its own page, and rings itself alone.
void DriveGallery(Checks& checks) {
  Frames(3);
  const Ref<GameObject> tabs = GameObject::Find("Tabs");
  checks.Expect(tabs && tabs->GetTransform()->ChildCount() > 1, "the gallery has a row of tabs");
  if (!tabs) return;
  const Ref<Transform> row = tabs->GetTransform();
  // Looks through a tab's direct children. A tab without a ring gives an empty reference, which
  // fails the check on the rings.
  const auto ringOf = [](Ref<Transform> tab) {
    for (int i = 0; i < tab->ChildCount(); ++i) {
      if (tab->GetChild(i)->GetGameObject()->name == "Focus ring") return tab->GetChild(i)->GetGameObject();
    }
    return Ref<GameObject>();
  };
  // The last tab is left before its page has loaded what it shows, as a hurried hand does; the next page must still
  // load it once, without filing anything twice.
  const int last = row->ChildCount() - 1;
  Click(row->GetChild(last));
  Frames(2);
  for (int step = 1; step <= row->ChildCount(); ++step) {
    // Goes down from the tab before the last and ends on the last. With four tabs, last is 3 and
    // the steps 1 to 4 give 2, 1, 0 and 3, so each click goes to a tab that is not open, and the
    // one left in a hurry is opened again at the end.
    const int tab = last - step % row->ChildCount();
    // Old and new page have the same name, so the old one is remembered: the new one is known by
    // being another object.
    const Ref<GameObject> shown = GameObject::Find("Page");
    Click(row->GetChild(tab));
    const bool built = RunUntilTrue(
        [&] {
          const Ref<GameObject> page = GameObject::Find("Page");
          // A page exists before it is filled, so a first child is waited for as well.
          return page && page != shown && page->GetTransform()->ChildCount() > 0;
        },
        kMostLoadingSeconds);
    checks.Expect(built, fmt::format("tab {} builds its page afresh", tab + 1));
    bool ringedAlone = true;
    for (int other = 0; other < row->ChildCount(); ++other) {
      const Ref<GameObject> ring = ringOf(row->GetChild(other));
      // One test for both sides: the ring of the chosen tab must be on and each other ring off.
      ringedAlone = ringedAlone && ring && ring->ActiveSelf() == (other == tab);
    }
    checks.Expect(ringedAlone, fmt::format("tab {} alone shows its ring", tab + 1));
  }
  DriveGalleryControls(checks, row);
  DrivePageButtons(checks, row);
}

/// The page of controls: each switch turns, the slider follows a drag, the list chooses, the field takes what is
/// typed, and the hold button holds.
void DriveGalleryControls(Checks& checks, Ref<Transform> tabs) {
  constexpr int kControlsTab = 1;
  constexpr float kHalfHold = 0.5f;
  Click(tabs->GetChild(kControlsTab));
  // Finds the page at each call, so it keeps to the present page even after an earlier one was
  // replaced. Controls that stand outside the page, such as the tabs, are left out.
  const auto onPage = [](Ref<Component> control) {
    const Ref<GameObject> page = GameObject::Find("Page");
    return page && control->GetGameObject()->ActiveInHierarchy() &&
           control->GetTransform()->IsChildOf(page->GetTransform());
  };
  // The first switch on the page serves as the sign that its controls have been built.
  checks.Expect(RunUntilTrue([&] { return FindObjectsOfType<Toggle>().Any(onPage); }, kMostLoadingSeconds),
                "the page of controls comes up");
  Frames(2);
  for (const Ref<Toggle>& toggle : FindObjectsOfType<Toggle>().Where(onPage)) {
    const bool before = toggle->IsOn();
    Click(toggle);
    checks.Expect(toggle->IsOn() != before, "a click turns a switch");
  }
  for (const Ref<Slider>& slider : FindObjectsOfType<Slider>().Where(onPage)) {
    const float before = slider->Value();
    const Vec2 middle = ScreenPointOf(slider);
    // Drags a third of the slider's width to the right from its middle: 100 for a slider 300 wide,
    // which stays on the track.
    DragMouse(middle, middle + Vec2{slider->GetTransform().As<RectTransform>()->Size().x / 3, 0});
    checks.Expect(slider->Value() != before, "the slider follows a drag");
  }
  for (const Ref<Dropdown>& dropdown : FindObjectsOfType<Dropdown>().Where(onPage)) {
    Click(dropdown);
    Frames(2);
    // The second entry is the one to choose, so the dropdown's value has to end at index 1.
    const std::string second = dropdown->Options().Count() > 1 ? dropdown->Options()[1] : std::string();
    // The list goes away with the click that chooses.
    const Ref<Button> option = ButtonCaptioned(second);
    const bool offered = static_cast<bool>(option);
    if (offered) Click(option);
    checks.Expect(offered && dropdown->Value() == 1, "the list opens at a click and chooses the clicked entry");
  }
  for (const Ref<InputField>& field : FindObjectsOfType<InputField>().Where(onPage)) {
    Click(field);
    Frames(2);
    TypeText("Pip");
    // Ends the typing, so that the next control does not share the keys with this field.
    PressKey(Key::Enter);
    checks.Expect(field->GetText() == "Pip", "the field takes what is typed");
  }
  for (const Ref<HoldButton>& hold : FindObjectsOfType<HoldButton>().Where(onPage)) {
    Hover(hold);
    HoldMouse();
    RunFor(kHalfHold);
    // Asked while the button is still down, since the release right after it ends the hold.
    checks.Expect(hold->IsHolding(), "the hold button holds while it is held");
    ReleaseMouse();
  }
}

/// Every other button that a page holds is pressed once, on every page: what it sets going must not fail, and the
/// page stays.
void DrivePageButtons(Checks& checks, Ref<Transform> tabs) {
  // Keeps a page with many buttons short: 24 presses with 0.3 seconds after each take about 7
  // seconds.
  constexpr int kMostPresses = 24;
  constexpr float kAfterPress = 0.3f;
  for (int tab = 0; tab < tabs->ChildCount(); ++tab) {
    const Ref<GameObject> before = GameObject::Find("Page");
    Click(tabs->GetChild(tab));
    // Declared outside the wait, as the choice of buttons and the last check both need the very
    // page that it found.
    Ref<GameObject> page;
    const bool built = RunUntilTrue(
        [&] {
          page = GameObject::Find("Page");
          return page && page != before && page->GetTransform()->ChildCount() > 0;
        },
        kMostLoadingSeconds);
    // Passed over without a check of its own, because DriveGallery has already checked that each
    // tab builds its page.
    if (!built) continue;
    RunFor(1);
    const auto pressable = [&](Ref<Component> control) {
      // An object can carry both kinds of button. The plain one counts only where there is no
      // UiButton beside it, so no object is pressed twice.
      const bool kind = control.Is<UiButton>() || (control.Is<Button>() && !control->GetComponent<UiButton>());
      return kind && control->GetGameObject()->ActiveInHierarchy() &&
             control->GetTransform()->IsChildOf(page->GetTransform()) && IsReachable(control);
    };
    // Gathered once before the first press, so buttons that a press brings up do not join in.
    const List<Ref<Component>> buttons = FindObjectsOfType<Component>().Where(pressable);
    for (int i = 0; i < std::min(buttons.Count(), kMostPresses); ++i) {
      // An earlier press may have destroyed this button or covered it, so both are asked again
      // right before the click.
      if (!buttons[i] || !IsReachable(buttons[i])) continue;
      Click(buttons[i]);
      RunFor(kAfterPress);
    }
    // Compares the objects and not the names: a page rebuilt under the same name would fail.
    checks.Expect(GameObject::Find("Page") == page,
                  fmt::format("page {} stays while its buttons are pressed", tab + 1));
  }
}

// The showcases ------------------------------------------------------------------------------------------------------

Ref<GameObject> MiddleDummy() { return GameObject::Find("Middle dummy"); }

// Answers at once when an object of that name is already there. Whoever waits for something new
// has to let the last one of that name go first, as DriveCast does between attacks.
bool Appears(std::string_view name, float seconds = 8) {
  return RunUntilTrue([&] { return static_cast<bool>(GameObject::Find(name)); }, seconds);
}

// Counts over the whole scene, so it has meaning only as a comparison of before and after.
int ParticleSystems() { return FindObjectsOfType<ParticleSystem>().Count(); }

/// Fires at the middle dummy with the left button: something that gives off particles appears.
void ExpectFiring(Checks& checks, std::string_view what) {
  const int before = ParticleSystems();
  Click(MiddleDummy());
  Frames(2);
  checks.Expect(ParticleSystems() > before, fmt::format("the left button {}", what));
  // Lets what was fired end, so that it does not run on into whatever is checked next.
  RunFor(kEffectSeconds);
}

/// A pair of keys steps the selector back and on.
void ExpectChoosing(Checks& checks, Ref<EffectSelector> selector, Key back, Key on) {
  const int first = selector->index;
  // Steps on first and back after, which leaves the entry chosen that was chosen before. It takes
  // a list of at least two entries for the index to move.
  PressKey(on);
  checks.Expect(selector->index != first, "the key that chooses the next entry moves on");
  PressKey(back);
  checks.Expect(selector->index == first, "the key that chooses the entry before goes back");
}

void DriveTurret(Checks& checks) {
  const auto turret = FindObjectOfType<TurretLauncher>();
  const Quat facing = turret->GetTransform()->Rotation();
  HoldKey(Key::A, kHeldKeySeconds);
  const Quat turned = turret->GetTransform()->Rotation();
  checks.Expect(turned != facing, "A turns the turret");
  HoldKey(Key::D, kHeldKeySeconds);
  // Compared with the turned rotation and not with the first one, since D may bring the turret
  // back to just where it began.
  checks.Expect(turret->GetTransform()->Rotation() != turned, "D turns the turret");
  // The turret chooses with Q and E because A and D turn it; the launcher and the spawner below
  // choose with A and D.
  ExpectChoosing(checks, turret, Key::Q, Key::E);
  ExpectFiring(checks, "fires the turret");
}

void DriveLauncher(Checks& checks) {
  ExpectChoosing(checks, FindObjectOfType<EffectLauncher>(), Key::A, Key::D);
  ExpectFiring(checks, "launches a projectile");
}

void DriveCycler(Checks& checks) {
  ExpectChoosing(checks, FindObjectOfType<EffectSpawnCycler>(), Key::Q, Key::E);
  ExpectFiring(checks, "shows the chosen effect");
}

void DriveSpawner(Checks& checks) {
  ExpectChoosing(checks, FindObjectOfType<MouseEffectSpawner>(), Key::A, Key::D);
  ExpectFiring(checks, "places the chosen effect under the mouse");
}

/// Opens the list of attacks and clicks the button of the one at the index.
void ChooseAttack(Ref<Dropdown> dropdown, int index) {
  Click(dropdown);
  // The list's buttons are looked for by caption, so they need these frames to come up after the
  // click.
  Frames(2);
  const std::string name = dropdown->Options()[index];
  const auto option = FindObjectsOfType<Button>().Find([&](Ref<Button> button) {
    const auto label = button->GetComponentInChildren<TextLabel>();
    return button->GetGameObject()->ActiveInHierarchy() && label && label->GetText() == name;
  });
  // If no button has the name, nothing is clicked and the caller's check of the chosen attack
  // fails.
  if (option) Click(option);
}

/// A ribbon that has followed its object a while has a strip of several quads.
bool TrailDrawn() {
  // Where the quads of a strip share their edges, six vertices make three edges across it, and so
  // two quads.
  constexpr int kLeastVertices = 6;
  return FindObjectsOfType<MeshTrail>().Any([](Ref<MeshTrail> trail) {
    // A trail that has not made its ribbon yet counts as not drawn, and the wait around this test
    // asks again.
    const auto ribbon = trail->ribbon ? trail->ribbon->GetComponent<MeshRenderer>() : nullptr;
    return ribbon && ribbon->IsEnabled() && static_cast<int>(ribbon->mesh->Vertices().size()) >= kLeastVertices;
  });
}

/// Every path of the demo has its beam, and each beam ends where the demo aimed.
template <class Demo>
bool BeamsDrawn() {
  constexpr float kNear = 0.01f;
  return FindObjectsOfType<Demo>().Any([&](Ref<Demo> demo) {
    const Vec3 end = demo->targetPoint;
    // The paths must not be empty, or a demo that has yet to begin would pass with no beams for no
    // paths.
    return !demo->paths.IsEmpty() && demo->lines.Count() == demo->paths.Count() &&
           demo->lines.All([&](Ref<LineRenderer> line) {
             // More than one position is asked for before the last is read, so an empty line is
             // never read and a beam has both a start and an end.
             return line->IsEnabled() && line->PositionCount() > 1 && Distance(line->positions.Last(), end) < kNear;
           });
  });
}

/// Each attack of the list once: chosen by the list, aimed with the right button and cast with the left.
void DriveCast(Checks& checks) {
  const auto aim = FindObjectOfType<AimAndFireController>();
  const auto attacks = GameObject::Find("Attacks");
  const auto dropdown = attacks ? attacks->GetComponentInChildren<Dropdown>() : nullptr;
  checks.Expect(dropdown && dropdown->Options().Count() > 1, "the attacks stand in a list");
  if (!dropdown) return;
  for (int i = 0; i < dropdown->Options().Count(); ++i) {
    const std::string name = dropdown->Options()[i];
    // The first attack is taken to be chosen from the start, and the check below confirms it. Each
    // later one is picked from the list.
    if (i > 0) ChooseAttack(dropdown, i);
    checks.Expect(aim->effectName == name, fmt::format("the list chooses the attack {}", name));
    Hover(MiddleDummy());
    // The right button goes down before the left click and up after it, so the cast happens while
    // aiming.
    HoldMouse(MouseButton::Right);
    Click(MiddleDummy());
    ReleaseMouse(MouseButton::Right);
    checks.Expect(Appears(name), fmt::format("the left button casts {} while the right aims", name));
    if (name == "Boomerang") {
      checks.Expect(RunUntilTrue(TrailDrawn, kEffectSeconds), "the boomerang draws a ribbon behind it");
    } else if (name == "Beam volley") {
      checks.Expect(RunUntilTrue([] { return BeamsDrawn<BeamVolleyDemo>(); }, kEffectSeconds),
                    "the volley draws each of its beams to the point it was cast at");
    } else if (name == "Beam burst") {
      checks.Expect(RunUntilTrue([] { return BeamsDrawn<BeamBurstDemo>(); }, kEffectSeconds),
                    "the burst draws all its beams to the point it was cast at");
    }
    // Each effect is given time to go, so that the next attack starts with a clear stage.
    RunFor(kEffectSeconds);
  }
}

void DriveDash(Checks& checks) {
  const auto dash = FindObjectOfType<DashStrike>();
  const Vec3 start = dash->GetTransform()->Position();
  Click(MiddleDummy());
  // Half the full length is asked for, right after the click: with a distance of 5, a move of 3
  // passes and a move of 2 does not.
  checks.Expect(Distance(dash->GetTransform()->Position(), start) > dash->distance / 2, "the left button dashes");
  // Looked for before any time is let pass, as an afterimage does not last.
  checks.Expect(static_cast<bool>(GameObject::Find("Dasher ghost")), "the dash leaves an afterimage");
  RunFor(1);
}

void DriveGun(Checks& checks) {
  Hover(MiddleDummy());
  HoldMouse();
  // The wait runs with the button still held, since the gun fires for as long as it is; the
  // release comes after.
  checks.Expect(Appears("Blast"), "the held left button fires particles that strike");
  ReleaseMouse();
  RunFor(3);
}

// Feeds no input at all, and waits for the 8 seconds that Appears allows when no limit is given.
void DriveCreature(Checks& checks) { checks.Expect(Appears("Piece"), "the creature bursts into pieces on its own"); }

void DriveCatalog(Checks& checks) {
  const auto menu = EffectCatalogMenu::Instance();
  RunFor(1);
  // Noted before the category is clicked. The variant must be missing now and there afterwards, or
  // the category would not have brought it.
  const bool spiralBefore = static_cast<bool>(menu->variantList->Find("Spiral"));
  const auto category = menu->categoryList->Find("Fading");
  if (category) Click(category);
  RunFor(2);
  checks.Expect(category && !spiralBefore && menu->variantList->Find("Spiral"), "a category shows its own variants");
  // Found only now, after the click on the category has had two seconds to fill the list.
  const auto variant = menu->variantList->Find("Spiral");
  if (variant) Click(variant);
  const auto material = GameObject::Find("Effects")->GetComponentInChildren<SpriteRenderer>()->GetMaterial();
  checks.Expect(variant && material->GetFloat("spiralFade") > 0, "a variant drives the chosen effect");
  Click(menu->modeGraphics[1]);
  checks.Expect(static_cast<bool>(GameObject::Find("Lighting")), "the lit mode brings the lights in");
  for (const Ref<Slider>& slider : {menu->firstSlider, menu->secondSlider}) {
    checks.Expect(slider->GetGameObject()->ActiveInHierarchy(), "the chosen variant shows its sliders");
    // A hidden slider has failed its check already, and a drag could not reach it.
    if (!slider->GetGameObject()->ActiveInHierarchy()) continue;
    const float before = slider->Value();
    const Vec2 middle = ScreenPointOf(slider);
    const float reach = slider->GetTransform().As<RectTransform>()->Size().x / 3;
    // Drags towards the end that is further away, so a slider standing at its limit can still
    // move. In a range of 0 to 1, a value of 0.8 goes left, and 0.5 or less goes right.
    DragMouse(middle, middle + Vec2{before > (slider->minValue + slider->maxValue) / 2 ? -reach : reach, 0});
    checks.Expect(slider->Value() != before, "a slider follows the drag");
  }
}

void DriveMeadow(Checks& checks) {
  using enum SpriteCharacterController::Motion;
  const auto walker = FindObjectOfType<SpriteCharacterController>();
  const Vec3 start = walker->GetTransform()->Position();
  HoldKey(Key::D, kHeldKeySeconds);
  const Vec3 right = walker->GetTransform()->Position();
  checks.Expect(right.x > start.x, "D runs to the right");
  HoldKey(Key::A, kHeldKeySeconds);
  // Measured from where the run to the right ended, so it need not get back past the start.
  checks.Expect(walker->GetTransform()->Position().x < right.x, "A runs to the left");
  // Gives the run time to end, so that the jump begins from standing.
  RunFor(1);
  PressKey(Key::Space);
  checks.Expect(RunUntilTrue([&] { return walker->motion == Jump; }, 3), "Space jumps");
  // Means something only after the jump has been seen, as the walker was standing before it too.
  checks.Expect(RunUntilTrue([&] { return walker->motion == Idle; }, 3), "the walker lands and stands again");
}

/// The showcases load nothing, so their drives begin a few frames in.
template <void (*Drive)(Checks&)>
void Showcase(Checks& checks) {
  // Wraps a drive taken as a template argument, so that the result is a plain function which fits
  // the table below.
  Frames(3);
  Drive(checks);
}

template <int Tab>
void Compendium(Checks& checks) {
  // The tab is fixed at compile time, since the functions in the table take the checks and nothing
  // else.
  DriveCompendium(checks, Tab);
}

// Built at the first call and kept for the rest of the run. The keys are views of string literals,
// which live as long as the program. A scene gets a drive by a row here, and the gallery's scenes
// are matched by name instead.
const std::map<std::string_view, void (*)(Checks&)>& Drives() {
  static const std::map<std::string_view, void (*)(Checks&)> drives{
      {"screen-test", &DriveScreenTest},
      {"tile-sandbox", &DriveTileSandbox},
      {"log-viewer", &DriveLogViewer},
      {"route-editor", &DriveRouteEditorTwice},
      {"showcase-turret", &Showcase<&DriveTurret>},
      {"showcase-launcher", &Showcase<&DriveLauncher>},
      {"showcase-cycler", &Showcase<&DriveCycler>},
      {"showcase-spawner", &Showcase<&DriveSpawner>},
      {"showcase-cast", &Showcase<&DriveCast>},
      {"showcase-dash", &Showcase<&DriveDash>},
      {"showcase-gun", &Showcase<&DriveGun>},
      {"showcase-creature", &Showcase<&DriveCreature>},
      {"showcase-catalog", &Showcase<&DriveCatalog>},
      {"showcase-meadow", &Showcase<&DriveMeadow>},
      {"board", &DriveBoardShowcase},
      {"board-objects", &DriveBoardObjects},
      {"board-objects-items", &DriveBoardObjectItems},
      {"tunnel", &DriveTunnel},
      {"planets", &DrivePlanets},
      {"figures", &DriveFigures},
      {"run-setup", &DriveRunSetup},
      {"compendium-1", &Compendium<1>},
      {"compendium-2", &Compendium<2>},
      {"compendium-3", &Compendium<3>},
      {"compendium-4", &Compendium<4>},
      {"compendium-5", &Compendium<5>},
      {"compendium-6", &Compendium<6>},
      {"compendium-7", &Compendium<7>},
      {"compendium-8", &Compendium<8>},
      {"compendium-9", &Compendium<9>},
  };
  return drives;
}

/// Every page of the gallery opens as a scene of its own, with the same tabs.
bool IsGallery(std::string_view scene) { return scene == "gallery" || scene.starts_with("gallery-"); }

}  // namespace

// True for exactly the names that DriveScene can take, so it is the question to ask before calling
// it.
bool HasSceneDrive(std::string_view scene) { return Drives().contains(scene) || IsGallery(scene); }

// Both must match, the scene and the start of the line, so the same line in another scene is not
// excused.
bool IsShownOnPurpose(std::string_view scene, std::string_view line) {
  // The log viewer's scene logs errors from both of its threads, so that the viewer has them to show.
  return scene == "log-viewer" && line.starts_with("An error from the ");
}

bool DriveScene(std::string_view scene) {
  Checks checks(scene);
  LoadFirstScene(scene);
  // One frame passes before any drive looks for objects, so that the loaded scene has begun to
  // run.
  RunFrame();
  if (IsGallery(scene)) {
    DriveGallery(checks);
  } else {
    // Throws std::out_of_range for a name that is not in the table, so the caller has to have
    // asked HasSceneDrive.
    Drives().at(scene)(checks);
  }
  return checks.AllHeld();
}

}  // namespace pebblor
