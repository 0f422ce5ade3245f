#include "runlogic/devtools/tiles/tile_sandbox.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/immediate_gui.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/devtools/tiles/map_tile.h"
#include "runlogic/devtools/tiles/tile_geometry.h"
#include "runlogic/devtools/tiles/tile_mover.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {
namespace {

constexpr char kPositionsFileName[] = "tile_positions.json";
/// The grid's tiles are shaken by up to this share of a cell either way.
constexpr float kGridJitter = 0.4f;
/// The scatter area is an ellipse, wider than it is high.
constexpr float kScatterWidth = 1.12f;
constexpr float kScatterHeight = 0.65f;

}  // namespace

void TileSandbox::OnEnable() {
  if (RunManager::HasInstance()) RunManager::Instance()->nodeEntering.Add({this, &TileSandbox::Advance});
  if (!gui) {
    gui = GetGameObject()->AddComponent<GuiDrawer>();
    gui->draw = {this, &TileSandbox::OnGUI};
  }
  gui->SetEnabled(true);
}

void TileSandbox::OnDisable() {
  if (RunManager::HasInstance()) RunManager::Instance()->nodeEntering.Remove({this, &TileSandbox::Advance});
  if (gui) gui->SetEnabled(false);
}

void TileSandbox::AddTile(Ref<MapTile> tile, bool scatter) {
  (scatter ? scatterTiles : gridTiles).Add(tile);
  allTiles.Add(tile);
}

void TileSandbox::CreateTiles() {
  for (const Ref<PlaceDefinition>& place : PlaceTable::places) {
    const bool scatter = place->kind == PlaceKind::Landmark;
    const auto tile = Instantiate<MapTile>(scatter ? scatterTilePrefab : placeTilePrefab, CachedTransform());
    tile->SetSandbox(this);
    tile->SetPlace(place);
    AddTile(tile, scatter);
  }
}

void TileSandbox::ApplyPlaceData() {
  const int half = cellSize / 2;
  for (Ref<MapTile> tile : allTiles) {
    tile->CopyGridPosition();
    const Vec2 grid = tile->gridPosition;
    tile->SetPixelCentre({cellSize * grid.x + half, cellSize * grid.y + half});
    tile->ApplyPlaceData();
  }
}

void TileSandbox::ArrangeGrid() {
  const int cell = cellSize;
  int next = 0;
  for (int row = 0; row < rowCount && row < rowSizes.Count(); ++row) {
    const int size = rowSizes[row];
    for (int column = 0; column < size; ++column) {
      if (next >= gridTiles.Count()) break;
      const Ref<MapTile> tile = gridTiles[next++];
      const int x = column * cell + cell / 2 - (size / 2) * cell;
      const int y = (row - rowCount / 2) * cell + cell / 2;
      tile->CachedTransform()->SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
      tile->gridPosition = {static_cast<float>(column - size / 2), static_cast<float>(row - rowCount / 2)};
    }
  }
  for (Ref<MapTile> tile : gridTiles) {
    const float u = Random::Range(-kGridJitter, kGridJitter);
    const float v = Random::Range(-kGridJitter, kGridJitter);
    const Ref<Transform> transform = tile->CachedTransform();
    transform->SetLocalPosition(transform->LocalPosition() + Vec3{u * cell, v * cell, 0});
  }
}

void TileSandbox::ScatterTiles() {
  const auto radius = static_cast<float>(scatterRadius);
  for (Ref<MapTile> tile : scatterTiles) {
    const Vec2 point = Random::InsideUnitCircle();
    tile->CachedTransform()->SetLocalPosition({kScatterWidth * radius * point.x, kScatterHeight * radius * point.y, 0});
  }
}

bool TileSandbox::ScatterSpaced() {
  if (scatterSettled) return true;
  for (int i = 0; i < scatterTiles.Count(); ++i) {
    for (int j = 0; j < scatterTiles.Count(); ++j) {
      if (i == j) continue;
      if (Distance(scatterTiles[i]->LocalPoint(), scatterTiles[j]->LocalPoint()) < scatterSpacing) return false;
    }
  }
  return scatterSettled = true;
}

void TileSandbox::ArrangeTiles() {
  int throws = 0;
  while (!ScatterSpaced()) {
    if (++throws > kMostScatterThrows) {
      Log::Warning("The scatter tiles could not be kept {} apart in {} throws", scatterSpacing, kMostScatterThrows);
      break;
    }
    ScatterTiles();
  }
  ArrangeGrid();
}

Routine TileSandbox::SpawnTilesRoutine() {
  co_yield Wait::NextFrame();
  for (int created = 0; created < spawnTotal; ++created) {
    const bool scatter = created < spawnScatterCount;
    const auto tile = Instantiate<MapTile>(scatter ? scatterTilePrefab : placeTilePrefab, CachedTransform());
    tile->SetSandbox(this);
    AddTile(tile, scatter);
    co_yield Wait::NextFrame();
  }
}

void TileSandbox::BuildNeighbours() {
  for (Ref<MapTile> tile : allTiles) BuildNeighboursOf(tile);
}

void TileSandbox::BuildNeighboursOf(Ref<MapTile> tile) {
  const Vec2 centre = tile->LocalPoint();
  List<Ref<MapTile>> candidates = allTiles;
  candidates.SortBy([centre](Ref<MapTile> other) { return Distance(other->LocalPoint(), centre); });
  candidates.Truncate(std::min(candidates.Count(), kMostNeighbourCandidates));

  List<Ref<MapTile>> accepted;
  for (Ref<MapTile> candidate : candidates) {
    if (candidate == tile) continue;
    const Vec2 offset = candidate->LocalPoint() - centre;
    const bool hidden = accepted.Any([&](Ref<MapTile> neighbour) {
      return UnsignedAngle(neighbour->LocalPoint() - centre, offset) < kLeastNeighbourAngle;
    });
    if (!hidden) accepted.Add(candidate);
    if (accepted.Count() == kMostNeighbours) break;
  }
  tile->SetNeighbours(accepted);
}

void TileSandbox::ClearMovedFlags() {
  for (Ref<MapTile> tile : allTiles) tile->ClearMovedFlag();
}

void TileSandbox::Begin() {
  CreateTiles();
  ApplyPlaceData();
  BuildNeighbours();
  ClearMovedFlags();
  for (Ref<MapTile> tile : allTiles) tile->TickEffects();
  NotifyReset();
  for (const Ref<TileMover>& mover : List<Ref<TileMover>>(movers)) mover->Begin();
  started = true;
}

void TileSandbox::Advance() {
  ++advanceCount;
  for (Ref<MapTile> tile : allTiles) tile->NotifyAdvance();
  for (Ref<MapTile> tile : allTiles) tile->TickEffects();
  // A seeder removes itself during its step, so the live list would shift under the walk and skip the next mover.
  const List<Ref<TileMover>> stepping = movers;
  for (Ref<TileMover> mover : stepping) {
    if (mover && movers.Contains(mover)) mover->Step();
  }
  for (const Ref<TileMover>& mover : List<Ref<TileMover>>(movers)) mover->Begin();
}

void TileSandbox::Pulse() {
  ++pulseCount;
  for (Ref<MapTile> tile : allTiles) tile->NotifyPulse();
  for (Ref<MapTile> tile : allTiles) tile->TickEffects();
}

void TileSandbox::NotifyReset() {
  for (Ref<MapTile> tile : allTiles) tile->NotifyReset();
}

void TileSandbox::ResetTiles() {
  advanceCount = 0;
  for (Ref<MapTile> tile : gridTiles) tile->ResetEffects();
  for (Ref<MapTile> tile : scatterTiles) tile->ResetEffects();
  for (Ref<MapTile> tile : allTiles) tile->TickEffects();
}

void TileSandbox::Reset() {
  ResetTiles();
  RemoveAllMovers();
  NotifyReset();
}

void TileSandbox::RemoveAllMovers() {
  for (Ref<TileMover> mover : List<Ref<TileMover>>(movers)) mover->Remove();
  movers.Clear();
}

void TileSandbox::IncrementCategory(TileEffectCategory category) { ++categoryCounts[category]; }

void TileSandbox::DecrementCategory(TileEffectCategory category) {
  int* count = categoryCounts.Find(category);
  if (!count) return;
  if (--*count == 0) categoryCounts.Remove(category);
}

void TileSandbox::TakeSnapshots() {
  for (Ref<MapTile> tile : allTiles) tile->TakeSnapshot();
}

void TileSandbox::ClearSnapshots() {
  for (Ref<MapTile> tile : allTiles) tile->ClearSnapshot();
}

void TileSandbox::UploadAll() {
  for (Ref<MapTile> tile : gridTiles) tile->UploadRecord();
  for (Ref<MapTile> tile : scatterTiles) tile->UploadRecord();
}

Ref<MapTile> TileSandbox::FindTileByPlaceId(std::string_view id) const {
  return gridTiles.Find([id](Ref<MapTile> tile) { return tile->place && tile->place->id == id; });
}

bool TileSandbox::IsClearOf(const List<Ref<MapTile>>& others, Ref<MapTile> tile, float distance) {
  return others.All([&](Ref<MapTile> other) {
    return other == tile || Distance(other->LocalPoint(), tile->LocalPoint()) >= distance;
  });
}

bool TileSandbox::IsClearOfGridTiles(Ref<MapTile> tile, float distance) const {
  return IsClearOf(gridTiles, tile, distance);
}

bool TileSandbox::IsClearOfScatterTiles(Ref<MapTile> tile, float distance) const {
  return IsClearOf(scatterTiles, tile, distance);
}

void TileSandbox::ExportPositionsJson() const {
  Json positions = Json::Array();
  for (Ref<MapTile> tile : allTiles) {
    const Vec3 local = tile->CachedTransform()->LocalPosition();
    positions.Add(Json::Object({{"x", local.x}, {"y", local.y}, {"z", local.z}}));
  }
  Files::Write(Files::Combine(Files::DataFolder(), kPositionsFileName),
               Json::Object({{"positions", positions}}).Dump());
}

}  // namespace pebblor
