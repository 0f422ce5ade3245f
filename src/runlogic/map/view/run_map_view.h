#pragma once

#include <string_view>

#include "engine/core/ordered_map.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/nav_direction.h"

namespace pebblor {

class EncounterRecord;
class ISelectableItem;
class PlaceCardPanel;
class MapLinkMarker;
class MapMarker;
class MapNodeInfoPanel;
class PlaceDefinition;
class PlaceUnlockPanel;
class Prefab;
class RunMap;
class RunMapNode;
class RunRecord;
class SelectionGroup;

using RunMapLayers = OrderedMap<int, List<Ref<RunMapNode>>>;

/// Shows the run's map and lets the player choose where to go. It makes a node for each place on the route, tracks
/// where the player stands and which alternatives have closed, and starts the travel to the chosen node.
///
/// Its sources: run_map_view (travel and states), run_map_layout (geometry), run_map_selection (highlights and focus).
class RunMapView final : public CachedBehaviour {
 public:
  /// The map screen calls this once, when it starts.
  void Bind();

  void Show(Ref<RunMap> map) { Rebuild(map); }
  void Rebuild(Ref<RunMap> map);
  /// Rebuilds a saved run's map, and walks its visited nodes again.
  void Restore(Ref<RunRecord> record);
  void ClearNodes();

  /// The map screen has been shown or hidden.
  void ConfirmMove(bool shown);
  void RefreshNodeStates();
  /// Takes over the node that the run has entered as the one that the player stands on.
  void SyncPositionNode();
  void MarkPositionWaiting();
  /// Closes the alternatives and, with `enter`, has the run enter the node.
  void TravelTo(Ref<RunMapNode> node, bool enter);

  void HideInfo();
  /// Puts the choice in hand away, with every panel beside the map, when another screen takes its place.
  void HideSidePanels();
  void SetObjectsActive(bool active);
  /// Marks the node at the place that a tip names, and no other.
  void ShowTargetMarkers(Ref<PlaceDefinition> target);
  /// Whether an event still awaits at the place.
  bool HasOpenType30NodeAt(Ref<PlaceDefinition> place) const;
  Ref<RunMapNode> FindNode(std::string_view placeId) const;
  /// -1 for a node that is in none.
  int LayerOf(Ref<RunMapNode> node) const;
  Ref<RunMapNode> PositionNode() const { return positionNode; }

  void OnMarkerToggled(Ref<MapMarker> marker, bool reachable, bool selected);
  /// Whether a marker's click is taken: not between the travel to a stop and the map's showing again.
  bool TakesInput() { return interactionEnabled; }
  void DeselectAll();
  void OnEncounterStarted(Ref<EncounterRecord> record);
  void ApplyDimming(bool dim, bool exempt);

  /// A row of focus for each layer's link markers, and one for its nodes.
  void BuildSelectionGroups();
  void OnGroupNavigateOut(Ref<SelectionGroup> group, NavDirection direction);
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  void FocusItem(Ref<ISelectableItem> item);
  void ClearAllSelections();

  Ref<MapNodeInfoPanel> infoPanel;
  Ref<PlaceCardPanel> linkInfoPanel;
  Ref<PlaceUnlockPanel> unlockPanel;
  /// Shown while nothing is selected.
  Ref<GameObject> idleHint;
  Ref<Prefab> nodePrefab;
  Ref<Prefab> decorationPrefab;
  Ref<Prefab> linkMarkerPrefab;
  /// New objects are laid out below this, then moved to a container by where they stand.
  Ref<Transform> root;
  /// Its local position shifts an authored map.
  Ref<Transform> rootOffset;
  Ref<Transform> upperParent;
  /// Four, from left to right.
  List<Ref<Transform>> columnParents;

  List<Ref<RunMapNode>> nodes;
  RunMapLayers layers;
  Ref<RunMapNode> startNode;
  /// Markers are ignored while this is off.
  bool interactionEnabled = false;
  /// The next showing moves on to the next map.
  bool advancePending = false;
  Callback<void()> restored;

 private:
  void ClearMap();
  void FillNodes(Ref<RunMap> map);
  void RestoreContents(Ref<RunRecord> record);
  void CountSteps(Ref<RunMapNode> node);
  void RefreshNodeState(Ref<RunMapNode> node);
  void RefreshProgressMarkers();
  List<Ref<RunMapNode>> LayeredNodes() const;

  void LayoutAuthored(Ref<RunMap> map);
  void LayoutGenerated(Ref<RunMap> map);
  void DecorateGenerated(Ref<RunMap> map, const OrderedMap<Ref<PlaceDefinition>, Vec2>& generatorPoints);
  void ResetRoot();
  void FinishLayout();
  void CreateNode(Ref<RunMap> map, int placeIndex, Vec2 position, bool marksGoal);
  void CreateDecoration(Ref<PlaceDefinition> place, Vec2 position);
  void ConnectNodes(Ref<RunMap> map);
  void BuildLinkMarkers();
  void PutInContainer(Ref<Transform> transform);
  void PutSpawnedInContainers();
  bool IsInsideArea(Vec2 point) const;

  void SelectNode(Ref<RunMapNode> node, bool reachable);
  void SelectLink(Ref<MapLinkMarker> link);
  void ClearSelectedMarker();
  void ResetHighlights(bool fade);
  void ClearRouteHighlights(bool normal);
  void HighlightRoutes(Ref<RunMapNode> node);
  void HighlightRoutesBack(Ref<RunMapNode> node);
  void HighlightRoutesForward(Ref<RunMapNode> node);
  void HighlightSameType(Ref<RunMapNode> node);

  void AddSelectionGroup(List<Ref<ISelectableItem>> items);
  void FocusRowAhead(int row, Ref<ISelectableItem> item);
  void FocusRowBehind(int row, Ref<ISelectableItem> item);

  Ref<RunMapNode> positionNode;
  Ref<MapMarker> selectedMarker;
  /// The nodes that the player has left, and those passed over.
  List<Ref<RunMapNode>> pathNodes;
  List<Ref<RunMapNode>> closedNodes;
  /// The nodes and decorations, as objects and as markers.
  List<Ref<GameObject>> spawnedObjects;
  List<Ref<MapMarker>> markers;
  List<Ref<MapLinkMarker>> linkMarkers;

  /// The area of the last authored map, and the degrees by which it was turned.
  Vec2 cornerA{};
  Vec2 cornerB{};
  Vec2 cornerC{};
  Vec2 cornerD{};
  float mapAngle = 0;

  List<Ref<SelectionGroup>> selectionGroups;
  Ref<SelectionGroup> currentGroup;
};

}  // namespace pebblor
