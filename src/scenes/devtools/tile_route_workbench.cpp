#include "scenes/devtools/tile_route_workbench.h"

#include <imgui.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/immediate_gui.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/devtools/tiles/map_tile.h"
#include "runlogic/devtools/tiles/tile_layout_generator.h"
#include "runlogic/devtools/tiles/tile_node_record.h"
#include "runlogic/devtools/tiles/tile_sandbox.h"
#include "runlogic/ui/screens/map/tile_route_map_panel.h"

namespace pebblor {
namespace {

constexpr float kButtonWidth = 200;
constexpr float kButtonHeight = 100;
constexpr float kMargin = 10;

/// Two buttons side by side at the middle of the bottom edge, clear of the sandbox's own columns.
Rect LayOutButton() {
  return {Screen::Width() / 2.0f - kButtonWidth - kMargin, Screen::Height() - kButtonHeight - kMargin, kButtonWidth,
          kButtonHeight};
}
Rect TryAllButton() {
  return {Screen::Width() / 2.0f + kMargin, Screen::Height() - kButtonHeight - kMargin, kButtonWidth, kButtonHeight};
}
Rect WalkOnButton() {
  return {Screen::Width() / 2.0f - kButtonWidth / 2, Screen::Height() - 2 * (kButtonHeight + kMargin), kButtonWidth,
          kButtonHeight};
}

bool Button(const Rect& rect, const char* caption) {
  ImGui::SetCursorPos({rect.x, rect.y});
  return ImGui::Button(caption, {rect.width, rect.height});
}

}  // namespace

void TileRouteWorkbench::OnEnable() {
  if (!generator) generator = New<TileLayoutGenerator>();
  if (!gui) {
    gui = GetGameObject()->AddComponent<GuiDrawer>();
    gui->draw = {this, &TileRouteWorkbench::OnGUI};
  }
  gui->SetEnabled(true);
}

void TileRouteWorkbench::OnDisable() {
  if (gui) gui->SetEnabled(false);
}

void TileRouteWorkbench::Update() {
  // The sandbox's lines last a frame, so the layout on show is drawn again in each.
  if (shown && !IsTrying()) generator->DrawDebug();
}

void TileRouteWorkbench::OnGUI() {
  // Both wait until the sandbox has laid out its tiles, and neither starts while the starts are being tried.
  if (!sandbox || !sandbox->started || IsTrying()) return;
  if (Button(LayOutButton(), "Lay out a route")) LayOutRoute();
  if (Button(TryAllButton(), "Try every start")) TryAllStarts();
  if (shown && Button(WalkOnButton(), "Go to the open choice")) WalkOn();
}

bool TileRouteWorkbench::IsTrying() const { return trying && !trying->IsDone(); }

void TileRouteWorkbench::LayOutRoute() {
  GiveTilesRecords();
  try {
    generator->BuildFromRandomStart(sandbox);
  } catch (const std::exception& failure) {
    Log::Warning("No route laid out: {}", failure.what());
    return;
  }
  ShowLayout();
}

void TileRouteWorkbench::TryAllStarts() {
  shown = false;
  backdrop->SetActive(false);
  trying = StartCoroutine(generator->TryAllStartsRoutine(sandbox));
}

/// The tiles of the sandbox stand for places; a tile's node on a route is known by its place.
void TileRouteWorkbench::GiveTilesRecords() {
  for (Ref<MapTile> tile : sandbox->allTiles) {
    if (tile->nodeRecord) continue;
    tile->nodeRecord = New<TileNodeRecord>();
    tile->nodeRecord->id = tile->place ? tile->place->id : tile->Name();
    tile->nodeRecord->linkKey = tile->nodeRecord->id;
  }
}

void TileRouteWorkbench::ShowLayout() {
  const Ref<TileLayout> layout = TileLayoutGenerator::Current();
  if (!layout) return;
  // The map orders each layer by its records; this keeps the order of the generator's rows.
  for (const List<Ref<MapTile>>& row : layout->rows) {
    for (int i = 0; i < row.Count(); ++i) row[i]->nodeRecord->orderValue = static_cast<float>(i);
  }
  backdrop->SetActive(true);
  map->Build(layout);
  for (Ref<TileRouteNode> node : map->nodes) node->SetRecord(node->GetRecord());
  map->InitInfoPanel();
  generator->StartRoute();
  ShowCursor(map->startNode);
  shown = true;
}

void TileRouteWorkbench::WalkOn() {
  const Ref<TileRouteNode> open =
      map->nodes.Find([](Ref<TileRouteNode> node) { return node->selectable && node->expanded; });
  if (!open || !open->GetTile()->place) return;
  const Ref<RouteNode> from = generator->routeCursor;
  generator->AdvanceCursor(open->GetTile()->place);
  if (generator->routeCursor == from) return;
  // The map's layers are the start, the generator's rows, then the end; the cursor's choices already stand, and
  // the choices after them are grown from the row beyond.
  generator->ExtendRoute(open->GetLayer() + 1);
  ShowCursor(open);
}

void TileRouteWorkbench::ShowCursor(Ref<TileRouteNode> node) {
  map->SelectNode(node);
  const List<Ref<RouteNode>>& choices = generator->routeCursor->children;
  const List<Ref<MapTile>> entries = choices.Map([](Ref<RouteNode> choice) { return choice->tile; });
  const List<Ref<Object>> capacity = choices.Map([](Ref<RouteNode> choice) { return Ref<Object>(choice); });
  node->ActivateLinks(entries, capacity);
  node->ShowLines(true);
}

}  // namespace pebblor
