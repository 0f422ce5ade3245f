#pragma once

#include <string_view>

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Graphic;
class Image;
class MapNodeInfoPanel;
class MapTile;
class PositionFollower;
class Prefab;
class TileLayout;
class TileNodeRecord;

/// What the nodes of a tile route map share: the tile they stand for, its record, and their layer.
class TileRouteNodeBase : public UiPanel {
 public:
  void Init(Ref<MapTile> newTile, int newLayer);
  Ref<MapTile> GetTile() const { return tile; }
  Ref<TileNodeRecord> GetRecord() const { return record; }
  int GetLayer() const { return layer; }

  Ref<Graphic> graphic;
  Ref<MapTile> tile;
  Ref<TileNodeRecord> record;
  int layer = 0;
};

/// One node of a tile route map. It links to every node of the next layer, lights up while it can be reached, and
/// opens to show its links.
class TileRouteNode : public TileRouteNodeBase, public IPointerClickHandler {
 public:
  /// Keeps the node type once it is decided; an undecided record gets the type of its content, written back.
  void SetRecord(Ref<TileNodeRecord> newRecord);
  void SetLinks(const List<Ref<TileRouteNode>>& nodes) { links = nodes; }
  /// Makes reachable the links whose link key an entry's tile shares, as many as `capacity` holds.
  List<Ref<TileRouteNode>> ActivateLinks(const List<Ref<MapTile>>& entries, const List<Ref<Object>>& capacity);
  void ShowLines(bool show);
  void HideLines();
  /// Stretches a line from this node to the other.
  void ShowLine(Ref<TileRouteNode> other, bool fromList, int index);
  void SetSelectable(bool value);
  void MarkReachable();
  void MarkUnreachable();
  void MarkCurrent();
  void SetWide(bool value) { linesOnExpand = value; }
  void OnPointerClick(PointerEvent& event) override;
  void SetExpanded(bool value);

  List<Ref<TileRouteNode>> links;
  List<Ref<TileRouteNode>> activeLinks;
  Ref<GameObject> highlight;
  Ref<Image> icon;
  Ref<Component> typeMarkA;
  Ref<Component> typeMarkB;
  Ref<RectTransform> hoverLine;
  List<Ref<RectTransform>> lines;
  Ref<GameObject> expansion;
  Ref<TileNodeRecord> shownRecord;
  int nodeType = 0;
  bool selectable = false;
  bool expanded = false;
  bool linesOnExpand = false;
};

/// A node that shows its tile only.
class TileRoutePlainNode final : public TileRouteNodeBase {};

/// Turns a tile layout into a small route map: a node for every tile of its layers, linked to every node of the next
/// layer, and a marker for each extra tile. The map is turned and scaled so that the line from the layout's second
/// reference point to its first runs to the right, `targetLength` long.
class TileRouteMapPanel : public UiPanel {
 public:
  static constexpr float kTargetLength = 660.0f;
  // The prefabs and icons of the route map, by their names in the asset library.
  static constexpr std::string_view kMarkerPrefab = "TileRouteMarker";
  static constexpr std::string_view kNodePrefab = "TileRouteNode";
  static constexpr std::string_view kFightIcon = "TileRouteFight";
  static constexpr std::string_view kShopIcon = "TileRouteShop";
  static constexpr std::string_view kEventIcon = "TileRouteEvent";
  static constexpr std::string_view kRestIcon = "TileRouteRest";
  static constexpr std::string_view kCurrentIcon = "TileRouteCurrent";

  void Build(Ref<TileLayout> layout);
  /// None makes the first node the current one.
  void SelectNode(Ref<TileRouteNode> node);
  Ref<TileRouteNode> FindNodeById(std::string_view id) const;
  /// The map keeps the follower; the item, a plain panel, has no place for it.
  void AddFollower(Ref<UiPanel> item, Ref<UiPanel> target);
  void InitInfoPanel();
  void HideInfo();

  List<Ref<TileRouteNode>> nodes;
  List<Ref<TileRouteNode>> firstChoiceNodes;
  float targetLength = kTargetLength;
  List<List<Ref<TileRouteNode>>> layers;
  Ref<Prefab> followerPrefab;
  Ref<MapNodeInfoPanel> infoPanel;
  Ref<TileRouteNode> startNode;
  Ref<TileRouteNode> currentNode;
  List<Ref<PositionFollower>> followers;
  List<Ref<GameObject>> spawned;
  Vec2 origin{0, 0};

 private:
  Ref<GameObject> Place(std::string_view prefabName, Ref<MapTile> tile);
};

}  // namespace pebblor
