/*
 * Lays out a route map from a tile layout and keeps the look of its nodes. Build replaces what it
 * spawned before, puts a node on each row tile, links every layer to the next, and then turns and
 * scales the whole panel by two reference points. Afterwards SelectNode resets all nodes and marks
 * the current one, and ActivateLinks opens the nodes that can be reached from a node. Build must
 * come first, since it makes the nodes and sets the origin from which positions are measured.
 */
#include "runlogic/ui/screens/map/tile_route_map_panel.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "runlogic/devtools/tiles/map_tile.h"
#include "runlogic/devtools/tiles/tile_geometry.h"
#include "runlogic/devtools/tiles/tile_layout_generator.h"
#include "runlogic/devtools/tiles/tile_node_record.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/run/behaviours/position_follower.h"
#include "runlogic/run/content_picker.h"
#include "runlogic/ui/screens/map/map_node_info_panel.h"

namespace pebblor {
namespace {

using Map = TileRouteMapPanel;

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kCurrentColor{1, 0, 0, 1};
/// Shorter than this, a direction has none.
constexpr float kShortestDirection = 0.00001f;

Vec3 Flat(Vec2 point) { return {point.x, point.y, 0}; }

void SetIcon(Ref<Image> icon, std::string_view key) {
  icon->SetEnabled(true);
  icon->sprite = AssetLibrary::Instance()->GetSpriteG(key);
}

}  // namespace

void TileRouteNodeBase::Init(Ref<MapTile> newTile, int newLayer) {
  tile = newTile;
  record = newTile->nodeRecord;
  layer = newLayer;
}

void TileRouteNode::SetRecord(Ref<TileNodeRecord> newRecord) {
  // The first record that gives a type wins: once nodeType is set, later calls change nothing.
  if (nodeType != 0) return;
  shownRecord = newRecord;
  if (newRecord->nodeType != CommandType{}) {
    nodeType = static_cast<int>(newRecord->nodeType);
  } else {
    // The chosen type is written back into the record, so whoever reads the record later finds the
    // same type as this node shows.
    newRecord->nodeType = ContentPicker::NodeTypeForCategory(newRecord->contentCategory);
    nodeType = static_cast<int>(newRecord->nodeType);
  }
  // Several types share one icon, and a number that is not listed leaves the icon and both marks
  // as they were.
  switch (nodeType) {
    case 16:
    case 19:
    case 20: return SetIcon(icon, Map::kFightIcon);
    case 21:
    case 22: return SetIcon(icon, Map::kRestIcon);
    case 23: return SetIcon(icon, Map::kShopIcon);
    case 24: return SetIcon(icon, Map::kEventIcon);
    case 36: return icon->SetEnabled(false);
    case 28: return typeMarkA->SetEnabled(true);
    case 26:
    case 29: return typeMarkB->SetEnabled(true);
    default: return;
  }
}

// Opens the links whose key matches an entry, up to the number of items in capacity, whose
// contents are not looked at. With a capacity of 2 and three matching links, the third stays
// closed. activeLinks is not emptied here, so the result also holds links opened by earlier calls.
List<Ref<TileRouteNode>> TileRouteNode::ActivateLinks(const List<Ref<MapTile>>& entries,
                                                      const List<Ref<Object>>& capacity) {
  int count = 0;
  for (Ref<TileRouteNode> link : links) {
    for (Ref<MapTile> entry : entries) {
      if (link->record->linkKey != entry->nodeRecord->linkKey || count >= capacity.Count()) continue;
      activeLinks.AddUnique(link);
      link->selectable = true;
      link->MarkReachable();
      // A click on the opened node then shows its expansion without drawing lines of its own.
      link->linesOnExpand = false;
      ++count;
    }
  }
  return activeLinks;
}

void TileRouteNode::ShowLines(bool show) {
  if (!show) return HideLines();
  // Line i belongs to active link i, so lines must hold at least as many entries as activeLinks.
  for (int i = 0; i < activeLinks.Count(); ++i) ShowLine(activeLinks[i], true, i);
}

void TileRouteNode::HideLines() {
  for (Ref<RectTransform> line : lines) line->GetGameObject()->SetActive(false);
}

void TileRouteNode::ShowLine(Ref<TileRouteNode> other, bool fromList, int index) {
  Ref<RectTransform> line;
  if (fromList) {
    line = lines[index];
    line->GetGameObject()->SetActive(true);
  } else {
    HideLines();
    line = hoverLine;
  }
  // Rotate adds to the present turn, so without this reset a line shown twice would be turned
  // twice.
  line->SetLocalRotation(kIdentity);
  if (links.IsEmpty()) return;
  const Vec3 delta = other->CachedTransform()->LocalPosition() - CachedTransform()->LocalPosition();
  const float length = Length(delta);
  // An offset of (30, 40) has length 50 and direction (0.6, 0.8). Nodes at the same spot get a
  // zero direction instead of a division by zero.
  const Vec2 direction = length > kShortestDirection ? Vec2{delta.x, delta.y} / length : Vec2{0, 0};
  const Vec3 right = CachedTransform()->Right();
  const Ref<Transform> parent = CachedTransform()->Parent();
  const float parentTurn = parent ? parent->LocalEulerAngles().z : 0;
  // The offset between local positions is in the parent's frame, so the parent's turn is added: 45
  // degrees measured under a parent turned by 30 makes 75.
  const float angle = SignedAngle(Vec3{right.x, right.y, 0}, Flat(direction)) + parentTurn;
  line->SetSizeDelta({length, line->SizeDelta().y});
  line->Rotate({0, 0, angle});
}

void TileRouteNode::SetSelectable(bool value) {
  selectable = value;
  if (value) return MarkReachable();
  graphic->color = kGrey;
  highlight->SetActive(false);
  HideLines();
  SetExpanded(false);
}

// Changes the look only. Whether a click counts depends on selectable, which the caller sets.
void TileRouteNode::MarkReachable() {
  graphic->color = Color::kWhite;
  highlight->SetActive(true);
}

void TileRouteNode::MarkUnreachable() {
  graphic->color = kGrey;
  highlight->SetActive(false);
  // SetExpanded leaves the lines alone when linesOnExpand is off, so they are hidden here in any
  // case.
  HideLines();
  SetExpanded(false);
}

void TileRouteNode::MarkCurrent() {
  graphic->color = kCurrentColor;
  highlight->SetActive(true);
  typeMarkB->SetEnabled(false);
  typeMarkA->SetEnabled(false);
  SetIcon(icon, Map::kCurrentIcon);
}

void TileRouteNode::OnPointerClick(PointerEvent&) {
  if (GameManager::Instance()->CanInteract() && selectable) SetExpanded(!expanded);
}

void TileRouteNode::SetExpanded(bool value) {
  expanded = value;
  expansion->SetActive(value);
  if (!linesOnExpand) return;
  if (expanded) {
    ShowLines(true);
  } else {
    HideLines();
  }
}

Ref<GameObject> TileRouteMapPanel::Place(std::string_view prefabName, Ref<MapTile> tile) {
  const Ref<GameObject> placed = Instantiate(AssetLibrary::Instance()->GetPrefab09(prefabName), CachedTransform());
  // Positions are taken relative to origin: with origin (50, 5), a tile at (70, 20) lands at (20,
  // 15).
  placed->GetTransform()->SetLocalPosition(tile->CachedTransform()->LocalPosition() - Flat(origin));
  spawned.Add(placed);
  return placed;
}

void TileRouteMapPanel::Build(Ref<TileLayout> layout) {
  firstChoiceNodes.Clear();
  nodes.Clear();
  layers.Clear();
  for (Ref<GameObject> old : spawned) Destroy(old);
  spawned.Clear();
  const Ref<Transform> transform = CachedTransform();
  // A rebuild has to start from a neutral transform, since the turn below is added to the present
  // one and the scale is not always set.
  transform->SetLocalScale(kOne);
  transform->SetLocalRotation(kIdentity);

  // The start is the first reference point, the end the second.
  const Vec2 start = layout->cornerB;
  // Place subtracts the origin, so it must be set before the first tile is placed.
  origin = layout->cornerD;
  const float distance = Distance(start, origin);
  // With the points 600 apart and a targetLength of 300 this is 2, and the panel is scaled by 1/2
  // to bring them 300 apart.
  const float scale = distance / targetLength;
  const Vec2 along = start - origin;
  const Vec2 direction = Length(along) > kShortestDirection ? Normalized(along) : Vec2{0, 0};
  const float turn = SignedAngle(Vec3{-1, 0, 0}, Flat(direction));

  for (Ref<MapTile> extra : layout->tiles) Place(Map::kMarkerPrefab, extra);
  for (int j = 0; j < layout->rows.Count(); ++j) {
    layers.Add({});
    for (Ref<MapTile> tile : layout->rows[j]) {
      const auto node = Place(Map::kNodePrefab, tile)->GetComponent<TileRouteNode>();
      // If the first row holds several tiles, the last of them stays the start node.
      if (j == 0) startNode = node;
      if (j == 1) firstChoiceNodes.Add(node);
      node->Init(tile, j);
      layers[j].Add(node);
      nodes.Add(node);
    }
    // Only the layer is sorted; nodes keeps the layout's order. A node without a record sorts as
    // 0.
    layers[j].SortBy([](Ref<TileRouteNode> node) { return node->record ? node->record->orderValue : 0.0f; });
  }
  // Links wait until all layers are filled and sorted. The last layer has no next one and gets
  // none here.
  for (int k = 0; k + 1 < layers.Count(); ++k) {
    for (Ref<TileRouteNode> node : layers[k]) node->SetLinks(layers[k + 1]);
  }

  transform->Rotate({0, 0, 180 - turn});
  // Coinciding reference points leave the scale as it is.
  if (scale > 0) transform->SetLocalScale(Vec3(1 / scale));
  for (Ref<GameObject> object : spawned) {
    object->GetTransform()->SetLocalRotation(kIdentity);
    // This undoes the panel's turn, so the objects stand upright: for a turn of -90 the panel
    // rotates by 270 and each object by 90, together a full circle.
    object->GetTransform()->Rotate({0, 0, turn + 180});
  }
  // Followers are not among the spawned objects, so they outlive a rebuild and need the new
  // origin.
  for (Ref<PositionFollower> follower : followers) follower->SetOrigin(origin);
}

void TileRouteMapPanel::SelectNode(Ref<TileRouteNode> node) {
  currentNode = node;
  // Every node is closed before the current one is marked, as the reset would grey it again. No
  // node is selectable afterwards until its links are activated or it is set so.
  for (Ref<TileRouteNode> each : nodes) {
    each->selectable = false;
    each->MarkUnreachable();
  }
  // A null node stands for the first one built; on an empty map there is no current node.
  if (!currentNode && !nodes.IsEmpty()) {
    currentNode = nodes[0];
    currentNode->MarkCurrent();
  }
  if (currentNode) currentNode->MarkCurrent();
  infoPanel->SetActiveIfChanged(false);
}

Ref<TileRouteNode> TileRouteMapPanel::FindNodeById(std::string_view id) const {
  return nodes.Find([id](Ref<TileRouteNode> node) { return node->record && node->record->id == id; });
}

void TileRouteMapPanel::AddFollower(Ref<UiPanel> item, Ref<UiPanel> target) {
  const Ref<GameObject> made = Instantiate(followerPrefab, CachedTransform());
  made->GetTransform()->SetLocalScale(kOne);
  // The item's position is shifted by the same origin as the tiles, so a follower added after
  // Build lines up with them.
  made->GetTransform()->SetLocalPosition(item->CachedTransform()->LocalPosition() - Flat(origin));
  const auto follower = made->GetComponent<PositionFollower>();
  follower->SetOrigin(origin);
  followers.Add(follower);
  if (target) follower->SetTarget(target->CachedTransform()->LocalPosition(), true);
}

void TileRouteMapPanel::InitInfoPanel() { infoPanel->Init(); }

void TileRouteMapPanel::HideInfo() { infoPanel->Hide(); }

}  // namespace pebblor
