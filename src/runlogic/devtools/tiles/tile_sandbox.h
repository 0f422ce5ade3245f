#pragma once

#include <string_view>

#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class GuiDrawer;
class MapTile;
class Prefab;
class TileDebugLines;
class TileMover;
enum class TileEffectCategory;

/// A developer's toy in which effects spread over the places of the star map. Every place becomes a tile; effects live
/// on the tiles, movers walk between neighbouring tiles, and the developer steps it all from a small panel. While it
/// is enabled, every node that a run enters steps it too.
class TileSandbox : public UiPanel {
 public:
  /// Scatter tiles that cannot be spaced out after so many throws stay where the last throw left them, so that a
  /// spacing too wide for the area does not hold the sandbox in its arranging for ever.
  static constexpr int kMostScatterThrows = 200;
  static constexpr int kMostNeighbourCandidates = 10;
  static constexpr int kMostNeighbours = 4;
  /// In degrees: a candidate that lies closer than this to the direction of a neighbour is hidden by it.
  static constexpr float kLeastNeighbourAngle = 30;

  void OnEnable() override;
  void OnDisable() override;
  /// Draws the panel in the immediate-mode windows while the sandbox is enabled.
  void OnGUI();

  // Creation and layout.
  void CreateTiles();
  void ApplyPlaceData();
  void ArrangeGrid();
  void ScatterTiles();
  bool ScatterSpaced();
  void ArrangeTiles();
  Routine SpawnTilesRoutine();

  // Neighbours.
  void BuildNeighbours();
  void BuildNeighboursOf(Ref<MapTile> tile);
  void ClearMovedFlags();

  // Steps and counters.
  void Begin();
  void Advance();
  void Pulse();
  void CountManualStep() { ++manualCount; }
  void NotifyReset();
  void ResetTiles();
  /// The panel's reset.
  void Reset();
  void RemoveAllMovers();
  void AddMover(Ref<TileMover> mover) { movers.Add(mover); }
  void RemoveMover(Ref<TileMover> mover) { movers.Remove(mover); }
  void IncrementCategory(TileEffectCategory category);
  void DecrementCategory(TileEffectCategory category);
  void TakeSnapshots();
  void ClearSnapshots();
  void UploadAll();
  Ref<MapTile> FindTileByPlaceId(std::string_view id) const;
  bool IsClearOfGridTiles(Ref<MapTile> tile, float distance) const;
  bool IsClearOfScatterTiles(Ref<MapTile> tile, float distance) const;
  bool ToggleNeighbourLines() { return showNeighbourLines = !showNeighbourLines; }
  bool ToggleAutoRebuild() { return autoRebuildNeighbours = !autoRebuildNeighbours; }
  /// Writes where every tile lies, replacing the file.
  void ExportPositionsJson() const;

  Ref<Prefab> placeTilePrefab;
  /// For landmarks, which lie beside the routes.
  Ref<Prefab> scatterTilePrefab;
  int spawnTotal = 0;
  int spawnScatterCount = 0;
  int scatterRadius = 0;
  int scatterSpacing = 0;
  int advanceCount = 0;
  int pulseCount = 0;
  int manualCount = 1;
  bool scatterSettled = false;
  List<int> rowSizes;
  int rowCount = 0;
  int cellSize = 0;
  bool showNeighbourLines = true;
  bool autoRebuildNeighbours = false;
  List<Ref<MapTile>> allTiles;
  List<Ref<MapTile>> gridTiles;
  List<Ref<MapTile>> scatterTiles;
  List<Ref<TileMover>> movers;
  /// Only categories that have live effects.
  OrderedMap<TileEffectCategory, int> categoryCounts;
  bool started = false;
  /// Where tiles and the layout generator draw their lines.
  Ref<TileDebugLines> lines;

 private:
  void AddTile(Ref<MapTile> tile, bool scatter);
  static bool IsClearOf(const List<Ref<MapTile>>& others, Ref<MapTile> tile, float distance);

  /// Calls `OnGUI` for the sandbox, which is an interface behaviour rather than a window's.
  Ref<GuiDrawer> gui;
};

}  // namespace pebblor
