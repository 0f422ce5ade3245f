/*
 * Turns marker clicks and navigation input on the run's map into a selection, its highlights and
 * its panels. Clicks enter through OnMarkerToggled, which splits them between nodes and links, and
 * selectedMarker holds at most one of either. Choosing a node replaces the earlier highlights in a
 * fixed order: reset, routes, nodes of the same type. Directional focus is separate and moves over
 * selectionGroups, where the link markers of a layer come before its nodes. BuildSelectionGroups
 * must have filled those rows before focus can move, and currentGroup is the row that has it.
 */
#include <algorithm>

#include "runlogic/data/events/character_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/screens/map/map_node_info_panel.h"
#include "runlogic/ui/screens/map/place_panels.h"

namespace pebblor {
namespace {

constexpr int kMovesPerMap = 10;

// The visited flag is tested apart from the state, so a visited node is refused whatever state it
// shows.
bool CanTakeFocus(const Ref<RunMapNode>& node) {
  using enum RunMapNodeState;
  if (!node || node->visited) return false;
  const RunMapNodeState state = node->GetState();
  return state == Reachable || state == Unvisited || state == Goal || state == GeneratedGoal;
}

/// The index of the group's first link marker that has the node at that end, or -1.
int IndexOfLink(SelectionGroup& group, Ref<RunMapNode> MapLinkMarker::* end, Ref<RunMapNode> node) {
  // The member pointer lets one search serve both ends of a link. An item that is not a link
  // marker fails the cast and never matches, so a row of nodes gives -1.
  return group.GetItems().FindIndex([&](const Ref<ISelectableItem>& item) {
    const auto link = item.As<MapLinkMarker>();
    return link && (*link).*end == node;
  });
}

}  // namespace

void RunMapView::OnMarkerToggled(Ref<MapMarker> marker, bool reachable, bool selected) {
  if (!interactionEnabled) return;
  // A deselection never looks at the marker, which is why TravelTo can pass a position node that
  // is null.
  if (!selected) {
    ClearSelectedMarker();
    idleHint->SetActive(true);
    ResetHighlights(/*fade=*/false);
    ClearRouteHighlights(/*normal=*/true);
  } else if (const auto node = marker.As<RunMapNode>()) {
    SelectNode(node, reachable);
  } else if (const auto link = marker.As<MapLinkMarker>()) {
    SelectLink(link);
  }
}

void RunMapView::SelectNode(Ref<RunMapNode> node, bool reachable) {
  if (node == selectedMarker) {
    ClearSelectedMarker();
    ResetHighlights(/*fade=*/false);
    ClearRouteHighlights(/*normal=*/true);
  } else {
    // The old marker, node or link, has to be told before the reference to it is overwritten.
    if (selectedMarker) selectedMarker->SetChosen(false);
    linkInfoPanel->SetActiveIfChanged(false);
    infoPanel->ShowNode(node, positionNode, reachable);
    selectedMarker = node;
    idleHint->SetActive(false);
    // The reset comes before the two highlight calls, because a later one would fade the chosen
    // node again and switch the type highlights off. A node at depth 0, such as the start node,
    // skips the fade.
    if (node->depth > 0) ResetHighlights(/*fade=*/true);
    HighlightRoutes(node);
    HighlightSameType(node);
  }
  unlockPanel->Show(node->place);
}

void RunMapView::SelectLink(Ref<MapLinkMarker> link) {
  if (link == selectedMarker) return ClearSelectedMarker();
  if (selectedMarker) selectedMarker->SetChosen(false);
  infoPanel->Hide();
  linkInfoPanel->ShowNodePlace(link);
  selectedMarker = link;
  unlockPanel->Dim();
  idleHint->SetActive(false);
}

// Only the reference is dropped here. The marker keeps its own chosen state, so a caller that
// wants that off calls SetChosen first.
void RunMapView::ClearSelectedMarker() {
  infoPanel->Hide();
  unlockPanel->Dim();
  linkInfoPanel->SetActiveIfChanged(false);
  selectedMarker = nullptr;
}

// Leaves panels and highlights as they are, unlike ClearSelectedMarker and the resets that go with
// it.
void RunMapView::DeselectAll() {
  for (const auto& node : nodes) node->SetChosen(false);
  for (const auto& link : linkMarkers) link->SetChosen(false);
  selectedMarker = nullptr;
}

void RunMapView::OnEncounterStarted(Ref<EncounterRecord> record) {
  // The cast gives null for any other payload, and a character visit without a profile then falls
  // through to the general encounter panel.
  const auto character = record->payload.As<CharacterProfile>();
  idleHint->SetActive(record->origin == CommandType::None);
  linkInfoPanel->SetActiveIfChanged(false);
  if (record->origin == CommandType::None) {
    infoPanel->SetActiveIfChanged(false);
  } else if (record->origin == CommandType::CharacterVisit && character) {
    infoPanel->SetActiveIfChanged(false);
    linkInfoPanel->Show(character);
  } else {
    infoPanel->ShowEncounter(record);
  }
}

void RunMapView::ApplyDimming(bool dim, bool exempt) {
  for (const auto& node : LayeredNodes()) node->SetFaded(dim && !exempt);
}

void RunMapView::ResetHighlights(bool fade) {
  for (const auto& node : LayeredNodes()) {
    node->SetFaded(fade);
    node->SetTypeHighlight(/*on=*/false, /*self=*/false);
  }
}

void RunMapView::ClearRouteHighlights(bool normal) {
  for (const auto& node : LayeredNodes()) node->HighlightLink(nullptr, /*ahead=*/false, normal);
}

void RunMapView::HighlightRoutes(Ref<RunMapNode> node) {
  if (node) node->SetFaded(false);
  ClearRouteHighlights(/*normal=*/!node);
  if (!node || node->visited || node->depth == 0) return;
  HighlightRoutesBack(node);
  HighlightRoutesForward(node);
}

// Walks from the chosen node towards the start and marks each link from its earlier end. The test
// for positionNode comes one call after the marking, so the link out of the player's position is
// still marked. With start, A (the position), B and C in a line, choosing C marks B to C and A to
// B, but not start to A.
void RunMapView::HighlightRoutesBack(Ref<RunMapNode> node) {
  if (node == positionNode || closedNodes.Contains(node)) return;
  for (const auto& before : node->incoming) {
    // Depth 0 means that no open route from the start reaches this node. The start has depth 0 as
    // well, hence the exception.
    if (closedNodes.Contains(before) || (before->depth == 0 && before != startNode)) continue;
    before->HighlightLink(node, /*ahead=*/false, /*normal=*/false);
    HighlightRoutesBack(before);
  }
}

// Ends at closed nodes and at nodes without successors. Where routes split and join again, the
// shared part is walked once for each route, which only repeats the same marks.
void RunMapView::HighlightRoutesForward(Ref<RunMapNode> node) {
  if (node == positionNode || closedNodes.Contains(node)) return;
  for (const auto& next : node->outgoing) {
    node->HighlightLink(next, /*ahead=*/true, /*normal=*/false);
    HighlightRoutesForward(next);
  }
}

void RunMapView::HighlightSameType(Ref<RunMapNode> node) {
  if (!node || node->depth == 0 || closedNodes.Contains(node)) return;
  for (const auto& other : LayeredNodes()) {
    if (other->nodeType == node->nodeType) other->SetTypeHighlight(/*on=*/true, /*self=*/other == node);
  }
}

void RunMapView::BuildSelectionGroups() {
  selectionGroups.Clear();
  const int level = RunManager::Instance()->level;
  // Level 3 gives 3, and level 13 gives 13 - 10 = 3, so in both cases the link markers of layers 0
  // to 2 count as spent.
  const int movesOnThisMap = level < kMovesPerMap ? level : level - kMovesPerMap;
  for (const auto& link : linkMarkers) {
    if (link->spent || link->layer < movesOnThisMap) link->MarkSpent();
  }
  // Layers are read from 0 up to the first missing number. OnGroupNavigateOut relies on the rows
  // being added in this order when it takes row + 1 as ahead and row - 1 as behind.
  for (int layer = 0; layers.Contains(layer); ++layer) {
    List<Ref<ISelectableItem>> links;
    links.AddRange(
        linkMarkers.Where([&](const Ref<MapLinkMarker>& link) { return !link->spent && link->layer == layer; }));
    AddSelectionGroup(links);
    List<Ref<ISelectableItem>> open;
    open.AddRange(layers.At(layer).Where(&CanTakeFocus));
    AddSelectionGroup(open);
  }
  // The old row belonged to the list cleared above. With null here, the next navigation press
  // starts again at the first row.
  currentGroup = nullptr;
}

// An empty list makes no row, so a layer adds two rows, one or none, and a row's index is not its
// layer number.
void RunMapView::AddSelectionGroup(List<Ref<ISelectableItem>> items) {
  if (items.IsEmpty()) return;
  const auto group = New<SelectionGroup>();
  group->SetItems(std::move(items));
  group->SetHandlers({this, &RunMapView::OnGroupNavigateOut}, nullptr);
  selectionGroups.Add(group);
}

void RunMapView::OnGroupNavigateOut(Ref<SelectionGroup> group, NavDirection direction) {
  const int row = selectionGroups.IndexOf(group);
  // Read before the selection is cleared, because the next row uses this item to find one
  // connected to it.
  const auto item = currentGroup->GetCurrent();
  currentGroup->ClearSelection();
  if (direction == NavDirection::Down) FocusRowAhead(row + 1, item);
  if (direction == NavDirection::Up) FocusRowBehind(row - 1, item);
}

void RunMapView::FocusRowAhead(int row, Ref<ISelectableItem> item) {
  int index = 0;
  // Moving on from the last row wraps round to the first item of row 0.
  if (!selectionGroups.HasIndex(row)) {
    row = 0;
  } else if (const auto node = item.As<RunMapNode>()) {
    index = selectionGroups[row]->FirstIndexOfAny(node->GetOutgoingItems());
    if (index < 0) index = IndexOfLink(*selectionGroups[row], &MapLinkMarker::to, node);
    // The row holds only the markers of other routes, so the node's own successors are one further.
    if (index < 0 && selectionGroups.HasIndex(row + 1)) {
      // The increment moves the row along with the index: a node in row 2 that finds no match in
      // row 3 lands in row 4, on its first item if nothing matches there either.
      index = selectionGroups[++row]->FirstIndexOfAny(node->GetOutgoingItems());
    }
  } else if (const auto link = item.As<MapLinkMarker>()) {
    // For focus, a marker's `from` is the node further along and its `to` the one before it, so
    // FocusRowBehind looks for `to` instead.
    index = selectionGroups[row]->IndexOf(link->from);
  }
  currentGroup = selectionGroups[row];
  currentGroup->Select(std::max(index, 0));
}

void RunMapView::FocusRowBehind(int row, Ref<ISelectableItem> item) {
  currentGroup = row < 0 ? selectionGroups.Last() : selectionGroups[row];
  if (row < 0) {
    currentGroup->Select(0);
  } else if (const auto node = item.As<RunMapNode>()) {
    // The row behind may hold either predecessors or link markers, so both are tried. Without a
    // match the first item takes the focus, and no further row is searched.
    List<Ref<ISelectableItem>> predecessors;
    predecessors.AddRange(node->incoming);
    int index = currentGroup->FirstIndexOfAny(predecessors);
    if (index < 0) index = IndexOfLink(*currentGroup, &MapLinkMarker::from, node);
    currentGroup->Select(std::max(index, 0));
  } else if (const auto link = item.As<MapLinkMarker>()) {
    currentGroup->Select(std::max(currentGroup->IndexOf(link->to), 0));
  }
}

bool RunMapView::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return false;
  if (const NavDirection direction = DirectionOf(id); direction != NavDirection::None) {
    if (currentGroup) {
      currentGroup->Navigate(direction);
    } else if (!selectionGroups.IsEmpty()) {
      // The first press only brings focus into the map, whichever direction it names.
      currentGroup = selectionGroups.First();
      currentGroup->MoveNext();
    }
    return true;
  }
  if (id == InputActionId::Submit && currentGroup) currentGroup->Submit(pressed);
  if (id == InputActionId::Confirm) infoPanel->PressTravel();
  // Submit counts as handled even when no row has the focus.
  return id == InputActionId::Submit || id == InputActionId::Confirm;
}

void RunMapView::FocusItem(Ref<ISelectableItem> item) {
  // The row is looked up first, so an item that is in none leaves the present focus untouched.
  const auto group = selectionGroups.Find([&](const Ref<SelectionGroup>& row) { return row->IndexOf(item) >= 0; });
  if (!group) return;
  if (currentGroup) currentGroup->ClearSelection();
  currentGroup = group;
  group->SetCurrent(item);
  group->Focus();
}

// currentGroup is kept, so the next navigation press continues from the same row.
void RunMapView::ClearAllSelections() {
  for (const auto& group : selectionGroups) group->ClearSelection();
}

}  // namespace pebblor
