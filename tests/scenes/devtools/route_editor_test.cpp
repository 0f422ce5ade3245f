/*
 * Tests the route editor at two levels: in its loaded scene, and on single widgets built by hand
 * without one. The scene tests share a fixture that answers the save slot panel and hands over the
 * overlay and its editor; they then work through clicks at fixed points of the overlay, dispatched
 * input actions and direct calls. Places are built first, then routes, and only then are maps
 * picked from the list and linked. A saved map travels from the editor through a file and the
 * resource registry into the game's map factory, where it is looked up again.
 */
#include "engine/core/files.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "runlogic/data/progress/unlock_keys.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/run_map_factory.h"
#include "runlogic/devtools/overlay/developer_overlay.h"
#include "runlogic/devtools/overlay/place_content_panel.h"
#include "runlogic/framework/game_language.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/map/editor/route_editor_panel.h"
#include "runlogic/map/editor/route_map_list.h"
#include "runlogic/map/editor/route_widgets.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/progress_records.h"
#include "runlogic/ui/screens/title/save_slot_panel.h"
#include "scenes/scenes.h"
#include "support/engine_test.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

/// A button of the overlay, by its middle measured from the top left corner.
void ClickOverlay(float x, float y) { ClickAt({x, static_cast<float>(Screen::Height()) - y}); }

// Opens the editor's scene with a new save in slot 1. The places are not built yet, so a test that
// needs their nodes presses the button for it first.
class RouteEditorScene : public testing::Test {
 protected:
  void SetUp() override {
    RegisterScenes();
    LoadFirstScene("route-editor");
    overlay = FindObjectOfType<DeveloperOverlay>();
    ASSERT_TRUE(overlay);
    editor = overlay->routeEditor;
    // A visible panel is not enough: its handler is called directly below, so the wait lasts until
    // that is set as well.
    ASSERT_TRUE(
        RunUntil([this] { return overlay->saveSlotPanel->IsShown() && overlay->saveSlotPanel->chosenHandler; }));
    // Null in place of a save means that the slot is empty, and 1 is the slot's number.
    overlay->saveSlotPanel->chosenHandler(nullptr, 1);
    RunFrames(2);
  }

  // Finds a node by the id of its place, which works only after the places have been built.
  Ref<MapNodeView> View(std::string_view placeId) const {
    return editor->FindNodeView(PlaceTable::places.Find(placeId));
  }

  Ref<DeveloperOverlay> overlay;
  Ref<RouteEditorPanel> editor;
};

TEST_F(RouteEditorScene, AnEmptySlotGivesANewSaveAndKeepsItsNumber) {
  EXPECT_TRUE(GameManager::Instance()->currentSave);
  EXPECT_EQ(SaveManager::currentSlot, 1);
  EXPECT_FALSE(overlay->saveSlotPanel->IsShown());
  EXPECT_FALSE(overlay->loadingObject->ActiveSelf());
}

TEST_F(RouteEditorScene, AMapBuiltLinkedEnabledAndSavedLoadsBackInTheGame) {
  ClickOverlay(110, 60);
  ASSERT_TRUE(overlay->nodesBuilt);
  EXPECT_EQ(editor->NodeViews.Count(), PlaceTable::places.Rows().Count());
  ClickOverlay(110, 255);
  ASSERT_TRUE(overlay->forwardBuilt);
  EXPECT_EQ(overlay->routesByStart.Count(), 9) << "Three starts and six outposts";

  const auto entry = editor->MapList->entries[0];
  ASSERT_TRUE(entry->IsShown());
  Click(entry);
  const auto map = editor->CurrentMap;
  ASSERT_TRUE(map);
  EXPECT_EQ(editor->StartView->graphic->color, RouteEditorPanel::kStartColor);
  EXPECT_EQ(editor->EndView->graphic->color, RouteEditorPanel::kEndColor);
  EXPECT_GT(map->wayPlaces.Count(), 2) << "The start, the end and the places inside the area";

  // The stop between the two ends is the first node that is neither of them nor a landmark.
  const auto middle = editor->NodeViews.Find([&](const Ref<MapNodeView>& view) {
    return view != editor->StartView && view != editor->EndView && view->place->kind != PlaceKind::Landmark;
  });
  // Outside link mode a click picks the node that a link starts from; in link mode it links the
  // picked node to the clicked one. The middle node is therefore clicked twice: once as the target
  // of the first link, and once more with the mode off, to become the origin of the second.
  editor->OnNodeViewClicked(true, editor->StartView);
  InputManager::Instance()->Dispatch(InputActionId::RouteLinkMode, {}, true, 0);
  EXPECT_TRUE(editor->LinkMode);
  editor->OnNodeViewClicked(true, middle);
  InputManager::Instance()->Dispatch(InputActionId::RouteLinkMode, {}, false, 0);
  editor->OnNodeViewClicked(true, middle);
  editor->SetLinkMode(true);
  editor->OnNodeViewClicked(true, editor->EndView);
  EXPECT_EQ(middle->stepNumber, 1);
  EXPECT_EQ(editor->EndView->stepNumber, 2);
  // One assignment for each node that leads on, the start and the middle one. The end leads
  // nowhere and has none.
  ASSERT_EQ(map->assignments.Count(), 2);

  ClickOverlay(110, 855);
  EXPECT_TRUE(map->enabled);
  EXPECT_EQ(entry->body->color, RouteMapEntry::kEnabledColor);

  // The path has to be set before the press, since the press starts the write.
  overlay->catalogueOutputPath = Files::Combine(Files::DataFolder(), "run_maps.json");
  ClickOverlay(110, 425);
  ASSERT_TRUE(RunUntil([&] { return Files::Exists(overlay->catalogueOutputPath); }));
  RunFrames(2);

  // Registered under the table's own path, the saved text takes the place of the shipped table.
  // Both lists are emptied before the load, so a map found afterwards can only have come from the
  // file.
  Resources::Register("tables/run_maps.json", New<TextAsset>("run_maps", Files::Read(overlay->catalogueOutputPath)));
  RunMapFactory::authoredMaps.Clear();
  RunMapFactory::firstMaps.Clear();
  RunMapFactory::LoadCatalogue();
  ASSERT_EQ(RunMapFactory::authoredMaps.Count(), 1) << "Only the enabled map is loaded";
  const auto loaded = RunMapFactory::FindAuthoredMap(map->startPlace, map->endPlace);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->assignments.Count(), 2);
  // The first assignment is the start's, so its next place is the middle node, as it was linked
  // above.
  EXPECT_EQ(loaded->assignments[0]->nextPlaces[0], middle->place);
  EXPECT_EQ(loaded->areaA, map->areaA);
}

TEST_F(RouteEditorScene, AFailedWriteOfTheCatalogueIsReportedAndNotClaimedDone) {
  // Announced before the save begins, because an error that no test expects counts as a failure.
  ExpectError("The catalogue could not be written");
  ClickOverlay(110, 255);
  // A plain file stands where the path needs a folder, so the write fails whatever the rights of
  // the user who runs the test.
  const std::string blocker = Files::Combine(Files::DataFolder(), "blocker");
  Files::Write(blocker, "a file, not a folder");
  overlay->catalogueOutputPath = Files::Combine(blocker, "run_maps.json");
  // The file is written on a thread of its own, which a busy machine may start many frames later.
  const auto saving = overlay->StartCoroutine(overlay->SaveCatalogueRoutine());
  // Waits for the routine and not for the file, which never appears here.
  ASSERT_TRUE(RunUntil([&] { return saving->IsDone(); }));
  EXPECT_FALSE(Files::Exists(overlay->catalogueOutputPath));
}

TEST_F(RouteEditorScene, TheClearButtonAsksFirstAndCancelKeepsTheLinks) {
  ClickOverlay(110, 60);
  ClickOverlay(110, 255);
  Click(editor->MapList->entries[0]);
  const auto map = editor->CurrentMap;
  editor->OnNodeViewClicked(true, editor->StartView);
  // The end is linked straight from the start, which gives a single assignment for the clearing to
  // remove.
  editor->SetLinkMode(true);
  editor->OnNodeViewClicked(true, editor->EndView);
  ASSERT_EQ(map->assignments.Count(), 1);
  // The first press only asks. The same spot then holds two buttons: the left one, pressed at x =
  // 60, confirms, and the right one, pressed at x = 160, cancels. After a cancel the question has
  // to be asked again before it can be confirmed.
  ClickOverlay(110, 745);
  EXPECT_TRUE(overlay->confirmClear);
  ClickOverlay(160, 745);
  EXPECT_FALSE(overlay->confirmClear);
  EXPECT_EQ(map->assignments.Count(), 1);
  ClickOverlay(110, 745);
  ClickOverlay(60, 745);
  EXPECT_TRUE(map->assignments.IsEmpty());
}

TEST_F(RouteEditorScene, DraggingAnEndOfTheAreaStoresItInTheMap) {
  ClickOverlay(110, 60);
  ClickOverlay(110, 255);
  Click(editor->MapList->entries[0]);
  const auto map = editor->CurrentMap;
  const Vec2 from = ScreenPointOf(editor->Area->endHandle);
  DragMouse(from, from + Vec2{-120, 80});
  // A handle that never moved would leave the end on its place, and one that lost its position
  // would leave it at the origin, so both are ruled out.
  EXPECT_NE(map->areaB, map->endPlace->position);
  EXPECT_NE(map->areaB, Vec2(0, 0));
  EXPECT_EQ(map->areaA, map->startPlace->position) << "The start handle stays on the start";
  // The stored ends and the area on the board must agree on the length, which shows that the map
  // keeps board units and not screen points.
  EXPECT_NEAR(Distance(map->areaA, map->areaB), editor->Area->Length(), 0.01f);
}

TEST_F(RouteEditorScene, TheRouteKeysZoomWithinLimitsAndHoldLinkMode) {
  const auto input = InputManager::Instance();
  // A hundred steps overrun the limit in either direction, so what remains is the limit itself:
  // MaxZoom on the way in and 1 on the way out. The scale of the content has to follow the zoom.
  for (int i = 0; i < 100; ++i) input->Dispatch(InputActionId::RouteZoom, {0, 1}, true, 0);
  EXPECT_FLOAT_EQ(editor->Zoom, editor->MaxZoom);
  EXPECT_FLOAT_EQ(editor->Content->LocalScale().x, editor->MaxZoom);
  for (int i = 0; i < 100; ++i) input->Dispatch(InputActionId::RouteZoom, {0, -1}, true, 0);
  EXPECT_FLOAT_EQ(editor->Zoom, 1);
  input->Dispatch(InputActionId::RouteLinkMode, {}, true, 0);
  EXPECT_TRUE(editor->LinkModeObject->ActiveSelf());
  EXPECT_EQ(editor->ModeIndicator->color, RouteEditorPanel::kLinkModeColor);
  input->Dispatch(InputActionId::RouteLinkMode, {}, false, 0);
  EXPECT_FALSE(editor->LinkMode);
  editor->Pan({1, 0});
  EXPECT_LT(editor->Content->LocalPosition().x, 0) << "The board moves against the stick";
  ClickOverlay(110, 170);
  EXPECT_EQ(editor->Content->LocalPosition().x, 0) << "Reset the view";
}

TEST_F(RouteEditorScene, TheLinkKeyAndTheWheelReachTheEditorFromTheDevices) {
  // Feeding the device instead of dispatching the action covers the binding of the key too. The
  // editor sees the change only once a frame has run, and the mode lasts no longer than the key is
  // held.
  Input::FeedKey(Key::L, true);
  RunFrame();
  EXPECT_TRUE(editor->LinkMode) << "The editor's own keys are on while it is open";
  Input::FeedKey(Key::L, false);
  RunFrame();
  EXPECT_FALSE(editor->LinkMode);
  MoveMouse(Screen::Size() / 2.0f);
  TurnWheel(1);
  EXPECT_GT(editor->Zoom, 1);
}

TEST_F(RouteEditorScene, TheFirstButtonBuildsThePlacesThenCountsTheNotices) {
  ClickOverlay(110, 60);
  // The press that builds the places is not counted as a notice, so three presses give two. The
  // number of views must stay as it is, or the later presses would have built the nodes again.
  const int views = editor->NodeViews.Count();
  ClickOverlay(110, 60);
  ClickOverlay(110, 60);
  EXPECT_EQ(overlay->notificationCount, 2);
  EXPECT_EQ(editor->NodeViews.Count(), views);
}

TEST_F(RouteEditorScene, GrantsAndTheResetChangeTheSaveAndTheContentPanelEditsAPlace) {
  ClickOverlay(110, 60);
  const auto progress = GameManager::Instance()->currentSave->progress;
  const auto creepers = UnlockTable::Get(unlock_key::kCreeper);
  // The grant comes before the reset, so that the reset has a flag to take away.
  ClickOverlay(410, 210);
  EXPECT_TRUE(progress->IsA(creepers));
  ClickOverlay(410, 160);
  EXPECT_FALSE(progress->IsA(creepers)) << "The reset empties the flags";
  EXPECT_EQ(overlay->notificationCount, 0);

  const auto panel = editor->InfoPanel;
  const auto place = View("hollow")->place;
  // An item may have no group, so that is checked before the key is read.
  const auto item = panel->items.Find(
      [](const Ref<UnlockGroupItem>& shown) { return shown->group && shown->group->key == unlock_key::kCrystal; });
  ASSERT_TRUE(item) << "Every group of the table has its item";
  const auto group = item->group;
  panel->AddGroup(group);
  EXPECT_FALSE(progress->Contains(place, group)) << "Nothing is added without a chosen place";
  editor->OnNodeViewClicked(true, View("hollow"));
  EXPECT_EQ(panel->selectedPlace, place);
  Click(item->addButton);
  EXPECT_TRUE(progress->Contains(place, group));
  Click(item->removeButton);
  EXPECT_FALSE(progress->Contains(place, group));
  // The first argument tells whether the node is chosen; false takes the choice back and leaves
  // the panel without a place.
  editor->OnNodeViewClicked(false, View("hollow"));
  EXPECT_FALSE(panel->selectedPlace);
}

TEST_F(RouteEditorScene, LoadingTheCatalogueFilesFollowUpStartsApartAndGivesOpeningsAHubMap) {
  // Doubled braces come out as single ones, so each call yields one JSON object, and the flag
  // prints as true or false, which JSON reads as a boolean.
  const auto map = [](const char* start, const char* end, bool followUp) {
    return fmt::format(R"({{"IsFollowUp": {}, "StartPlaceId": "{}", "EndPlaceId": "{}"}})", followUp, start, end);
  };
  // Four maps from three starts. morning-hill and cradle have no follow-up map and become the two
  // forward starts. south-gate has one map of each kind and is listed as a return start only. On
  // loading, morning-hill grows from one map to two, as a follow-up to the hub is added, while
  // south-gate keeps the two it has.
  const std::string catalogue = fmt::format(R"({{"Maps": [{}, {}, {}, {}]}})", map("morning-hill", "north-gate", false),
                                            map("south-gate", "the-orrery", true), map("cradle", "south-gate", false),
                                            map("south-gate", "hollow", false));
  Resources::Register("tables/run_maps.json", New<TextAsset>("run_maps", catalogue));
  ClickOverlay(110, 535);
  ASSERT_TRUE(overlay->catalogueLoaded);
  ASSERT_EQ(overlay->forwardStarts.Count(), 2);
  // The overlay reads the tables in the first language, so the order is that of the titles it shows.
  EXPECT_LT(overlay->forwardStarts[0]->title, overlay->forwardStarts[1]->title) << "Sorted by title";
  EXPECT_EQ(GameManager::Instance()->Language(), GameLanguage::Korean);
  ASSERT_EQ(overlay->returnStarts.Count(), 1);
  EXPECT_EQ(overlay->returnStarts[0]->id, "south-gate");
  const auto& morning = overlay->routesByStart[PlaceTable::places.Find("morning-hill")];
  ASSERT_EQ(morning.Count(), 2);
  EXPECT_EQ(morning[1]->endPlace->key, DeveloperOverlay::kHubPlaceKey);
  EXPECT_TRUE(morning[1]->isFollowUp);
  EXPECT_EQ(overlay->routesByStart[PlaceTable::places.Find("south-gate")].Count(), 2)
      << "No hub map for a follow-up start";

  // With two starts the valid indexes are 0 and 1: a step back from 0 stays at 0, and the second
  // step forward stays at 1.
  overlay->StepStartPlace(false);
  EXPECT_EQ(overlay->forwardIndex, 0);
  overlay->StepStartPlace(true);
  overlay->StepStartPlace(true);
  EXPECT_EQ(overlay->forwardIndex, 1) << "The index stays within the list";
}

// Makes a node without a scene. It gets a place of its own because links are stored as places, and
// a step of -1 means that it has no number yet.
Ref<MapNodeView> Node(int step) {
  const auto view = RectTransform::Create("Node")->GetGameObject()->AddComponent<MapNodeView>();
  view->place = New<PlaceDefinition>();
  view->stepNumber = step;
  return view;
}

TEST(RouteWidgets, ALinkGoesOnlyOneStepOnUnlessForced) {
  struct Case {
    int otherStep;
    bool force;
    bool links;
  };
  // From step 3, a link to 4 is the next step and is made, 5 skips a step and is refused, -1 has
  // no number yet and is accepted, and force lets 5 through.
  for (const Case& link : {Case{4, false, true}, Case{5, false, false}, Case{-1, false, true}, Case{5, true, true}}) {
    SCOPED_TRACE(testing::Message() << link.otherStep << (link.force ? " forced" : ""));
    const auto from = Node(3);
    const auto to = Node(link.otherStep);
    from->ToggleLink(to, link.force);
    // A link is recorded on both sides, as a next place in the origin and as a count in the
    // target, and the two must agree.
    EXPECT_EQ(from->assignment->nextPlaces.Count(), link.links ? 1 : 0);
    EXPECT_EQ(to->incomingLinks, link.links ? 1 : 0);
  }
}

TEST(RouteWidgets, APlaceThatHasReachedNothingShowsNoIconsLeftFromAnother) {
  const auto view = Node(0);
  const auto icon = RectTransform::Create("Icon")->GetGameObject()->AddComponent<Image>();
  view->firstRowIcons.Add(icon);
  // Turned on by hand, as if an earlier place had shown it. The refresh has to turn icons off as
  // well as on.
  icon->GetGameObject()->SetActive(true);
  view->RefreshIcons();
  EXPECT_FALSE(icon->GetGameObject()->ActiveSelf());
}

TEST(RouteWidgets, TakingTheLastLinkAwayUnnumbersTheNodeAndAnOpenEndIsMarked) {
  const auto from = Node(0);
  const auto to = Node(-1);
  to->openEndMarker = GameObject::Create("Open end");
  from->ToggleLink(to, false);
  to->SetStepNumber(1, false, false);
  EXPECT_TRUE(to->openEndMarker->ActiveSelf()) << "Led into, leading nowhere";
  to->ToggleLink(Node(-1), false);
  EXPECT_FALSE(to->openEndMarker->ActiveSelf());
  // The same call a second time removes the link. The count of the target falls from 1 to 0, and
  // its number goes back to -1 although it still leads on to another node.
  from->ToggleLink(to, false);
  EXPECT_EQ(to->incomingLinks, 0);
  EXPECT_EQ(to->stepNumber, -1);
}

TEST(RouteWidgets, TheAreaIsAFourByThreeRectangleOverItsDiagonal) {
  const auto root = RectTransform::Create("Area");
  const auto area = root->GetGameObject()->AddComponent<MapPathSegment>();
  area->startHandle = RectTransform::Create("Start", root)->GetGameObject()->AddComponent<MapPathHandle>();
  area->endHandle = RectTransform::Create("End", root)->GetGameObject()->AddComponent<MapPathHandle>();
  area->frame = RectTransform::Create("Frame", root);
  for (int i = 0; i < 4; ++i) area->corners.Add(RectTransform::Create("Corner", root));
  // A diagonal of 10 belongs to sides of 8 and 6. Corner A at (6.4, 4.8) is 8 from the start and 6
  // from the end, and corner B at (3.6, -4.8) is the other way round. The points at heights 4.7
  // and 4.9 lie just within and just beyond corner A.
  area->SetEnds({0, 0}, {10, 0});
  EXPECT_TRUE(area->Contains({5, 0}));
  EXPECT_TRUE(area->Contains({6.4f, 4.7f}));
  EXPECT_FALSE(area->Contains({6.4f, 4.9f}));
  EXPECT_FALSE(area->Contains({-0.1f, 0}));
  EXPECT_NEAR(area->cornerA.x, 6.4f, 1e-4f);
  EXPECT_NEAR(area->cornerA.y, 4.8f, 1e-4f);
  EXPECT_NEAR(area->cornerB.x, 3.6f, 1e-4f);
  EXPECT_NEAR(area->cornerB.y, -4.8f, 1e-4f);
  EXPECT_NEAR(area->frame->SizeDelta().x, 8, 1e-4f);
  EXPECT_NEAR(area->frame->SizeDelta().y, 6, 1e-4f);
  // The long side runs from the start to corner A, and the arctangent of 4.8 / 6.4 is 36.87
  // degrees.
  EXPECT_NEAR(area->frame->LocalEulerAngles().z, 36.87f, 0.01f);
  EXPECT_FALSE(MapPathSegment::IsLeftOf({0, 0}, {10, 0}, {5, 0})) << "A point on an edge is outside";
  EXPECT_TRUE(MapPathSegment::IsLeftOf({0, 0}, {10, 0}, {5, 1}));
}

TEST(RouteWidgets, TheListReportsOneSelectionAtATime) {
  const auto list = RectTransform::Create("List")->GetGameObject()->AddComponent<RouteMapList>();
  List<std::pair<Ref<RouteMapEntry>, Ref<RunMap>>> reports;
  for (int i = 0; i < 3; ++i) {
    const auto entry =
        RectTransform::Create("Entry", list->GetTransform())->GetGameObject()->AddComponent<RouteMapEntry>();
    entry->map = New<RunMap>();
    list->entries.Add(entry);
  }
  list->BindEntries();
  list->SetSelectionCallback(
      Unowned([&reports](Ref<RouteMapEntry> entry, Ref<RunMap> map) { reports.Add({entry, map}); }));
  list->entries[0]->Toggle();
  list->entries[1]->Toggle();
  EXPECT_FALSE(list->entries[0]->selected);
  list->entries[1]->Toggle();
  // Three toggles, three reports: the first entry, the second entry, then nothing. Choosing the
  // second entry deselects the first without a report of its own, and toggling the chosen entry
  // again reports null for both the entry and its map.
  ASSERT_EQ(reports.Count(), 3);
  EXPECT_EQ(reports[1].first, list->entries[1]);
  EXPECT_FALSE(reports[2].first);
  EXPECT_FALSE(reports[2].second);
}

}  // namespace
}  // namespace pebblor
