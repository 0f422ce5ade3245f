/*
 * Runs a developer screen on which maps between places are built, loaded, browsed and saved. Start
 * loads the game data and begins a routine that waits for it, lets a save slot be chosen and then
 * opens the route editor. After that the buttons drawn by OnGUI act on the editor and on
 * routesByStart, which holds the maps of each start place. Two sorted lists of starts, each with
 * its own index, decide which maps are shown, and saving gathers every map in routesByStart into
 * one catalogue.
 */
#include "runlogic/devtools/overlay/developer_overlay.h"

#include <imgui.h>

#include <chrono>
#include <future>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/ui/immediate_gui.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/map/editor/route_editor_panel.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/ui/screens/title/save_slot_panel.h"

namespace pebblor {
namespace {

constexpr float kLabelFontSize = 15;
constexpr float kWhiteFontSize = 18;
constexpr char kSavingCatalogue[] = "Saving the catalogue of authored maps";

using Places = List<Ref<PlaceDefinition>>;

Rect At(float x, float y, float width, float height) { return {x, y, width, height}; }

// The text also serves as the ImGui ID, so two buttons shown together need different texts.
bool Button(const char* text, const Rect& rect) {
  ImGui::SetCursorPos({rect.x, rect.y});
  return ImGui::Button(text, {rect.width, rect.height});
}

/// By title, an absent title first.
void SortByTitle(Places& places) {
  places.Sort([](const Ref<PlaceDefinition>& a, const Ref<PlaceDefinition>& b) {
    const std::string empty;
    return (a ? a->title : empty) < (b ? b->title : empty);
  });
}

Ref<RunMap> NewMap(Ref<PlaceDefinition> start, Ref<PlaceDefinition> end, bool isFollowUp) {
  const auto map = New<RunMap>();
  map->isFollowUp = isFollowUp;
  map->startPlace = start;
  map->endPlace = end;
  return map;
}

Places PlacesOfKind(std::initializer_list<PlaceKind> kinds) {
  return PlaceTable::places.Rows().Where(
      [&](const Ref<PlaceDefinition>& place) { return std::ranges::find(kinds, place->kind) != kinds.end(); });
}

GuiStyle LabelStyle(Color color, float size) {
  GuiStyle style;
  style.textColor = color;
  style.fontSize = static_cast<int>(size);
  return style;
}

}  // namespace

void DeveloperOverlay::Start() {
  // The hot spot is the middle of the image: 32 by 32 gives 16, 16.
  if (cursorTexture)
    Cursor::SetImage(cursorTexture,
                     {static_cast<float>(cursorTexture->Width() / 2), static_cast<float>(cursorTexture->Height() / 2)});
  // Stays visible until StartupRoutine has opened the route editor.
  if (loadingObject) loadingObject->SetActive(true);
  GameManager::Instance()->languageIndex = 0;
  // The editor's callback passes a bool that StepStartPlace takes as the direction, true being
  // forward.
  routeEditor->SetBoolCallback({this, &DeveloperOverlay::StepStartPlace});
  GameDataRoot::Instance()->LoadAll();
  // Holds until OnSaveSlotChosen puts the chosen slot in its place.
  SaveManager::currentSlot = 0;
  ConfigAssetRegistry::Reload();
  StartCoroutine(StartupRoutine());
  blueStyle = LabelStyle({0, 0, 1, 1}, kLabelFontSize);
  redStyle = LabelStyle({1, 0, 0, 1}, kLabelFontSize);
  magentaStyle = LabelStyle({1, 0, 1, 1}, kLabelFontSize);
  secondRedStyle = LabelStyle({1, 0, 0, 1}, kLabelFontSize);
  whiteStyle = LabelStyle({1, 1, 1, 1}, kWhiteFontSize);
  // A path that is already set wins; otherwise the catalogue is written to the asset path made
  // from the resource path that LoadCatalogue reads.
  if (catalogueOutputPath.empty()) {
    catalogueOutputPath = Files::AssetPath(std::string(RunMapCatalogue::kResourcePath) + ".json");
  }
  GetGameObject()->AddComponent<GuiDrawer>()->draw = {this, &DeveloperOverlay::OnGUI};
}

// Spreads the startup over frames: game data first, then the asset library, then the choice of a
// slot, and the editor last.
Routine DeveloperOverlay::StartupRoutine() {
  co_yield Wait::NextFrame();
  while (!GameDataRoot::Instance()->IsLoaded()) co_yield Wait::NextFrame();
  // A second full load would file every asset again and report each one as a duplicate, so the scene waits for the
  // one load of the game; that load runs on the library, which outlives a scene left before it is done.
  co_yield AssetLibrary::Instance()->WaitUntilLoaded();
  saveSlotPanel->SetShown(true);
  saveSlotPanel->Build();
  saveSlotPanel->ShowSummaries(SaveManager::LoadAllSlots());
  saveSlotPanel->chosenHandler = {this, &DeveloperOverlay::OnSaveSlotChosen};
  // Reset without yielding since the handler was set, so no choice can be lost between the two
  // lines.
  slotChosen = false;
  co_yield Wait::NextFrame();
  while (!slotChosen) co_yield Wait::NextFrame();
  // By now OnSaveSlotChosen has set the current save.
  routeEditor->Open(InputManager::Instance()->MoveAction());
  if (loadingObject) loadingObject->SetActive(false);
}

void DeveloperOverlay::OnSaveSlotChosen(Ref<SaveData> save, int slot) {
  // Named for the slot that it is written to, as a fresh save that the menu begins is.
  if (!save) save = New<SaveData>(slot);
  // The save and the slot are set before slotChosen, because that flag lets StartupRoutine go on
  // to open the editor.
  GameManager::Instance()->SetCurrentSave(save, slot);
  SaveManager::currentSlot = slot;
  saveSlotPanel->SetShown(false);
  slotChosen = true;
}

void DeveloperOverlay::ToggleNodeComponent() { routeEditor->ToggleNames(); }
void DeveloperOverlay::ToggleNodeMarkers() { routeEditor->ToggleMarkers(); }
// Flag A is the enabled mark, and flag B below is the random opening.
void DeveloperOverlay::ToggleRouteFlagA() { routeEditor->ToggleEnabled(); }
void DeveloperOverlay::ToggleRouteFlagB() { routeEditor->ToggleRandomOpening(); }
void DeveloperOverlay::ClearRouteNodes() { routeEditor->ClearLinks(); }

void DeveloperOverlay::OnGUI() {
  // Nothing is drawn until a save is chosen. HasInstance is asked first so that Instance is not
  // called without a manager.
  if (!GameManager::HasInstance() || !GameManager::Instance()->currentSave) return;
  // The build button gives way to another at the same spot after one click, so this button builds
  // the places once.
  if (!nodesBuilt) {
    if (Button("Build the places", At(10, 10, 200, 100))) {
      routeEditor->Build();
      nodesBuilt = true;
    }
  } else {
    if (Button("Show what opened", At(10, 10, 200, 100))) {
      routeEditor->ShowUnlockNotifications();
      ++notificationCount;
    }
    if (GameManager::Instance()->currentSave) DrawUnlockPanel();
  }
  DrawColumn();
}

void DeveloperOverlay::DrawColumn() {
  // Taken before the buttons are handled, so a build made in this call brings up the save button
  // only in the next one.
  const bool anyCatalogue = catalogueLoaded || forwardBuilt || returnBuilt;
  if (Button("Reset the view", At(10, 120, 200, 100))) routeEditor->ResetView();
  if (!catalogueLoaded && !forwardBuilt && Button("Build opening maps", At(10, 230, 200, 50))) {
    // The flag set afterwards hides the button, so the starts are not appended to the list a
    // second time.
    BuildForwardRoutes();
    forwardBuilt = true;
  }
  if (!catalogueLoaded && !returnBuilt && Button("Build follow-up maps", At(10, 310, 200, 50))) {
    BuildReturnRoutes();
    returnBuilt = true;
  }
  if (anyCatalogue && Button("Save the catalogue", At(10, 400, 200, 50))) SaveCatalogue();
  // Offered only while nothing is built or loaded, since LoadCatalogue adds to the lists and does
  // not clear them. Setting all three flags then hides both build buttons; if loading throws, they
  // stay unset.
  if (!anyCatalogue && Button("Load the catalogue", At(10, 510, 200, 50))) {
    LoadCatalogue();
    catalogueLoaded = forwardBuilt = returnBuilt = true;
  }
  // ImGui does not show what follows the two hash signs; it only becomes part of the ID.
  if (Button(showReturn ? "Show opening maps##list" : "Show follow-up maps##list", At(10, 620, 200, 50))) {
    ToggleRouteList();
  }
  // Clearing takes two clicks: the first replaces the button with a pair that shares its row, 100
  // wide each.
  if (!confirmClear) {
    if (Button("Clear the links", At(10, 720, 200, 50))) confirmClear = true;
  } else {
    if (Button("Clear", At(10, 720, 100, 50))) {
      confirmClear = false;
      routeEditor->ClearLinks();
    }
    if (Button("Keep", At(110, 720, 100, 50))) confirmClear = false;
  }
  if (Button("Enable or disable", At(10, 830, 200, 50))) routeEditor->ToggleEnabled();
  if (Button("Random opening", At(10, 880, 200, 50))) routeEditor->ToggleRandomOpening();
  if (anyCatalogue && Button("Clear the place marks", At(10, 930, 200, 50))) ResetPlaceMarks();
  if (Button("Markers", At(10, 980, 200, 50))) routeEditor->ToggleMarkers();
  if (Button("Names", At(10, 1040, 200, 50))) routeEditor->ToggleNames();
}

void DeveloperOverlay::ShowRoutesFrom(Ref<PlaceDefinition> place) {
  if (!place) return;
  // A follow-up start whose maps a later build of opening maps took away shows an empty list.
  routeEditor->ShowMapsForPlace(place, routesByStart.Contains(place) ? routesByStart[place] : List<Ref<RunMap>>{});
}

// Reads the catalogue and sorts its maps into the lists by start place. Any failure up to
// ResolveAll is thrown again with the path in its message, before routesByStart or the lists of
// starts are touched.
void DeveloperOverlay::LoadCatalogue() {
  const std::string path = std::string(RunMapCatalogue::kResourcePath) + ".json";
  Ref<RunMapCatalogue> catalogue;
  try {
    const std::optional<Json> json = LoadJsonAsset(path);
    // Thrown inside the try, so a missing file gets the same message form as a broken one.
    if (!json) throw Error("the file is missing");
    catalogue = New<RunMapCatalogue>();
    Archive::FromJson(*json, *catalogue);
    catalogue->ResolveAll();
  } catch (const std::exception& failure) {
    throw Error(fmt::format("The catalogue {} could not be loaded: {}", path, failure.what()));
  }
  Places plainStarts;
  Places flaggedStarts;
  for (const auto& map : catalogue->maps) {
    // The first map met for a start decides which list the start joins. If a start has an opening
    // map and then a follow-up, it is listed once, among the opening starts, and holds both maps.
    if (!routesByStart.Contains(map->startPlace)) {
      (map->isFollowUp ? flaggedStarts : plainStarts).Add(map->startPlace);
      routesByStart.Set(map->startPlace, {});
    }
    routesByStart[map->startPlace].Add(map);
  }
  forwardStarts.AddRange(plainStarts);
  const auto hub = PlaceTable::Get(kHubPlaceKey);
  // Gives each opening start one more map that leads to the hub. It is marked as a follow-up, but
  // the lists are already settled, so the start stays where it is.
  for (const auto& place : forwardStarts) routesByStart[place].Add(NewMap(place, hub, true));
  SortByTitle(forwardStarts);
  returnStarts.AddRange(flaggedStarts);
  SortByTitle(returnStarts);
  // Limits the index for this call only: index 5 with three starts shows the third, and
  // forwardIndex itself stays 5. An empty list shows nothing.
  if (!forwardStarts.IsEmpty()) ShowRoutesFrom(forwardStarts[std::min(forwardIndex, forwardStarts.Count() - 1)]);
}

void DeveloperOverlay::BuildForwardRoutes() {
  // Takes away follow-up maps as well, so both kinds are held together only if the opening maps
  // are built first.
  routesByStart.Clear();
  const Places starts = PlacesOfKind({PlaceKind::Start, PlaceKind::Outpost});
  const Places ends = PlacesOfKind({PlaceKind::Gateway});
  for (const auto& start : starts) {
    routesByStart.Set(start, {});
    // Every start is paired with every gateway, so four starts and three gateways make twelve
    // maps.
    for (const auto& end : ends) routesByStart[start].Add(NewMap(start, end, false));
  }
  // The table was emptied above, so its keys are exactly the starts just added.
  forwardStarts.AddRange(routesByStart.Keys());
  SortByTitle(forwardStarts);
  if (!forwardStarts.IsEmpty()) ShowRoutesFrom(forwardStarts[std::min(forwardIndex, forwardStarts.Count() - 1)]);
}

// Pairs each gateway with each destination. Nothing is cleared, and gateways are never starts of
// opening maps, so those stay untouched. The result appears once the list is switched or stepped.
void DeveloperOverlay::BuildReturnRoutes() {
  const Places starts = PlacesOfKind({PlaceKind::Gateway});
  const Places ends = PlacesOfKind({PlaceKind::Destination});
  for (const auto& start : starts) {
    routesByStart.Set(start, {});
    for (const auto& end : ends) routesByStart[start].Add(NewMap(start, end, true));
  }
  returnStarts.AddRange(starts);
  SortByTitle(returnStarts);
}

void DeveloperOverlay::ToggleRouteList() {
  showReturn = !showReturn;
  const Places& starts = showReturn ? returnStarts : forwardStarts;
  const int index = showReturn ? returnIndex : forwardIndex;
  // Each list keeps its own index, so switching back returns to the place last shown. With an
  // index outside the list, the editor is not told to show anything else.
  if (index >= 0 && index < starts.Count()) ShowRoutesFrom(starts[index]);
}

void DeveloperOverlay::StepStartPlace(bool forward) {
  const Places& starts = showReturn ? returnStarts : forwardStarts;
  // A reference, so the step is kept for the list that is shown.
  int& index = showReturn ? returnIndex : forwardIndex;
  if (starts.IsEmpty()) return;
  // Stops at either end instead of wrapping round: with three starts, a step forward from index 2
  // does nothing.
  if (forward ? index >= starts.Count() - 1 : index <= 0) return;
  // The clamp matters when the index lies beyond the list: stepping back from 5 with three starts
  // gives 4, which becomes 2.
  index = std::clamp(index + (forward ? 1 : -1), 0, starts.Count() - 1);
  ShowRoutesFrom(starts[index]);
}

void DeveloperOverlay::SaveCatalogue() { StartCoroutine(SaveCatalogueRoutine()); }

Routine DeveloperOverlay::SaveCatalogueRoutine() {
  Log::Info(kSavingCatalogue);
  const auto catalogue = New<RunMapCatalogue>();
  // Collects opening and follow-up maps alike, whichever list is shown.
  for (const auto& [start, maps] : routesByStart) catalogue->maps.AddRange(maps);
  // Has to come before the conversion to JSON, as ResolveAll comes after it when loading.
  catalogue->PrepareAll();
  const std::string text = Archive::ToJson(*catalogue).Dump();
  const std::string path = catalogueOutputPath;
  // The text is complete before the thread starts, and the thread gets copies of path and text, so
  // it touches no object of the scene. An exception comes back as its message, and an empty string
  // means success.
  std::future<std::string> writing = std::async(std::launch::async, [path, text] {
    try {
      Files::Write(path, text);
      return std::string();
    } catch (const std::exception& failure) {
      return std::string(failure.what());
    }
  });
  // The write is awaited, so that a failed one is reported as such rather than announced as written.
  co_yield Wait::NextFrame();
  while (writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_yield Wait::NextFrame();
  // The future is ready here, so this does not block the frame.
  const std::string failure = writing.get();
  if (!failure.empty()) {
    Log::Error("The catalogue could not be written to {}: {}", path, failure);
    co_return;
  }
  Log::Info("The catalogue of {} maps is written to {}", catalogue->maps.Count(), path);
}

}  // namespace pebblor
