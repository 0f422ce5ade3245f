/*
 * Builds the run's map from its model, keeps the node states in step with the player's progress
 * and starts each travel. Rebuild sets up a new map and Restore a saved one; both clear, lay out
 * and connect before they give the nodes their contents. Progress is held in positionNode,
 * pathNodes and closedNodes. TravelTo updates the last two, and RefreshNodeStates derives depths
 * and states from them, so it has to run again after they change.
 */
#include "runlogic/map/view/run_map_view.h"

#include "runlogic/data/events/character_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/run/content_picker.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/ui/screens/map/map_node_info_panel.h"
#include "runlogic/ui/screens/map/place_panels.h"

namespace pebblor {

void RunMapView::Bind() {
  infoPanel->Init();
  infoPanel->SetTravelHandler({this, &RunMapView::TravelTo});
  linkInfoPanel->SetActiveIfChanged(false);
  unlockPanel->HideEntries();
  RunManager::Instance()->mapView = this;
  idleHint->SetActive(true);
}

void RunMapView::Rebuild(Ref<RunMap> map) {
  ClearMap();
  map->generator ? LayoutGenerated(map) : LayoutAuthored(map);
  ConnectNodes(map);
  FillNodes(map);
  PutSpawnedInContainers();
  BuildLinkMarkers();
}

void RunMapView::FillNodes(Ref<RunMap> map) {
  // isFollowUp matters only in a tutorial run, as this test sends every other run to the generated
  // fill.
  if (!RunManager::Instance()->isTutorial) {
    ContentPicker::FillGenerated(layers, map);
  } else if (map->isFollowUp) {
    ContentPicker::FillAuthored(layers, map);
  } else {
    ContentPicker::FillFirstLayer(layers);
  }
}

void RunMapView::Restore(Ref<RunRecord> record) {
  const auto map = record->currentMap;
  ClearMap();
  // An authored map keeps no way points and a read map no generator, so such a map is laid out from its area again;
  // the generated layout would have nothing to place its nodes by.
  map->wayPoints.IsEmpty() && !map->generator ? LayoutAuthored(map) : LayoutGenerated(map);
  ConnectNodes(map);
  PutSpawnedInContainers();
  if (positionNode) positionNode->SetState(RunMapNodeState::Current);
  RestoreContents(record);
  RefreshNodeStates();
  BuildLinkMarkers();
  // Replays the saved route without entering the nodes again. TravelTo works on the position being
  // left, so each node becomes the position only after its call. With A and B saved, the second
  // call marks A as visited and closes the successors of A other than B.
  for (const std::string& placeId : record->visitedPlaceIds) {
    const auto node = FindNode(placeId);
    TravelTo(node, /*enter=*/false);
    positionNode = node;
  }
  // Needed a second time, because the replay has moved positionNode and added to closedNodes.
  RefreshNodeStates();
  restored();
}

void RunMapView::RestoreContents(Ref<RunRecord> record) {
  // The record keeps only the kind of each stop. A guided run's stops hold its lessons (its shop, its fights), which a
  // blank of that kind would swap for whatever the pools give, so they are dealt out again as the map first had them;
  // that draws no luck. A stop whose kind differs from its lesson's keeps the kind alone, as in any other run.
  const bool guided = RunManager::Instance()->isTutorial;
  if (guided) {
    record->currentMap->isFollowUp ? ContentPicker::FillAuthoredLayers(layers) : ContentPicker::FillFirstLayer(layers);
  }
  for (const NodeCommand& saved : record->nodeCommands) {
    const auto node = FindNode(saved.placeId);
    if (!node) continue;
    if (!guided || !node->record || node->record->type != saved.type) {
      const auto content = CommandTemplate::CreateBlank();
      content->type = saved.type;
      node->SetData(content);
    }
    node->RefreshColors();
  }
  // The record names both ends by place id, so they are turned back into nodes here, and a link
  // with an end that is not on this map is skipped. SetData receives the same record again once
  // the attachment is on it.
  for (const auto& link : record->offerLinks) {
    const auto holder = FindNode(link->firstPlaceId);
    const auto predecessor = FindNode(link->secondPlaceId);
    if (!holder || !predecessor) continue;
    holder->record->attachment = link;
    link->firstNode = holder;
    link->secondNode = predecessor;
    holder->SetData(holder->record);
  }
}

void RunMapView::ClearNodes() {
  nodes.Clear();
  for (const auto& object : spawnedObjects) Destroy(object);
  spawnedObjects.Clear();
}

// Link markers are destroyed through their own list, since ClearNodes covers only spawnedObjects.
void RunMapView::ClearMap() {
  ClearNodes();
  layers.Clear();
  for (const auto& link : linkMarkers) Destroy(link->CachedGameObject());
  linkMarkers.Clear();
}

void RunMapView::ConfirmMove(bool shown) {
  if (advancePending) {
    // Hiding the map leaves the advance pending until the next showing.
    if (!shown) return;
    // Resetting the visited nodes shows the map screen again, which comes back here.
    advancePending = false;
    const auto run = RunManager::Instance();
    run->AdvanceToNextMap();
    positionNode = startNode;
    run->ResetVisitedNodes();
    // Taken last, when the position and the visited nodes already belong to the next map. Tutorial
    // and aborted runs take no snapshot here.
    if (!run->isTutorial && !run->isAborted) SaveManager::SaveRunSnapshot();
  }
  for (const auto& node : nodes) node->SetGraphicsVisible(shown);
}

// Depths are counted afresh from the start node, not from the player. All go to 0 first, because
// CountSteps takes a depth above 0 as already counted. If the start leads to A and B, only B leads
// to D, and B is closed, then A gets 1 while B and D stay at 0 and end up Closed. Without a start
// node nothing changes, panels included.
void RunMapView::RefreshNodeStates() {
  if (!startNode) return;
  startNode->depth = 0;
  for (const auto& node : LayeredNodes()) node->depth = 0;
  CountSteps(startNode);
  for (const auto& node : LayeredNodes()) RefreshNodeState(node);
  RefreshProgressMarkers();
  linkInfoPanel->SetActiveIfChanged(false);
  idleHint->SetActive(true);
  infoPanel->SetActiveIfChanged(false);
}

void RunMapView::CountSteps(Ref<RunMapNode> node) {
  if (closedNodes.Contains(node)) return;
  for (const auto& next : node->outgoing) {
    // Links join only neighbouring layers, so a node that has been counted once has its answer.
    if (next->depth > 0 || closedNodes.Contains(next)) continue;
    next->depth = node->depth + 1;
    CountSteps(next);
  }
}

// The position is tested first, since the player may stand on the start node, whose depth is 0.
// Once left, the start node becomes Closed, although the depth test exempts it.
void RunMapView::RefreshNodeState(Ref<RunMapNode> node) {
  if (node == positionNode) {
    node->SetState(RunMapNodeState::Current);
    node->ShowLinks(/*show=*/true, /*strong=*/true);
  } else if (node != startNode && node->depth < 1) {
    Log::Debug("Out of reach: {} at depth {}", node->place->title, node->depth);
    node->ShowPastLinks();
    node->SetState(RunMapNodeState::Closed);
  } else {
    node->ShowLinks(/*show=*/!pathNodes.Contains(node), /*strong=*/false);
    node->SetState(node == startNode ? RunMapNodeState::Closed : RunMapNodeState::Unvisited);
  }
}

void RunMapView::RefreshProgressMarkers() {
  for (const auto& marker : markers) marker->RefreshProgress();
}

void RunMapView::SyncPositionNode() {
  SetActiveIfChanged(true);
  positionNode = RunManager::Instance()->currentNode;
  // Without a current node in the run, the first node stands in, so the map must have at least one
  // node by now.
  if (!positionNode) positionNode = nodes.First();
  positionNode->MarkAsCurrent();
  HideInfo();
}

void RunMapView::MarkPositionWaiting() {
  if (positionNode) positionNode->SetState(RunMapNodeState::Closed);
}

// Settles the step away from the present position but does not move positionNode. Restore does
// that after each call, and SyncPositionNode takes it from the run.
void RunMapView::TravelTo(Ref<RunMapNode> node, bool enter) {
  if (positionNode) {
    positionNode->isReachable = false;
    positionNode->ShowLinkLine(node, /*fromList=*/false, 0, /*strong=*/false);
  }
  // Clears the selection, its panels and its highlights. It has to come before interactionEnabled
  // goes off below, because OnMarkerToggled ignores calls from then on.
  OnMarkerToggled(positionNode, /*reachable=*/false, /*selected=*/false);
  // A move to the start node closes no alternatives and enters nothing.
  if (node == startNode) return;

  if (positionNode) {
    // All successors are closed and the chosen one is then taken out again: leaving a node with
    // successors A, B and C for B keeps A and C closed.
    closedNodes.AddRange(positionNode->outgoing);
    for (const auto& alternative : positionNode->outgoing) alternative->isReachable = false;
    closedNodes.Remove(node);
    pathNodes.Add(positionNode);
    positionNode->MarkVisited();
  }
  if (!enter) return;
  idleHint->SetActive(false);
  unlockPanel->SetActiveIfChanged(false);
  if (node) node->Enter();
  interactionEnabled = false;
}

void RunMapView::HideInfo() {
  infoPanel->Hide();
  unlockPanel->SetActiveIfChanged(false);
}

void RunMapView::HideSidePanels() {
  // Has to precede ClearSelectedMarker, which forgets which marker was chosen.
  if (selectedMarker) selectedMarker->SetChosen(false);
  ClearSelectedMarker();
  ResetHighlights(/*fade=*/false);
  ClearRouteHighlights(/*normal=*/true);
  HideInfo();
  idleHint->SetActive(false);
}

void RunMapView::SetObjectsActive(bool active) {
  for (const auto& object : spawnedObjects) object->SetActive(active);
  for (const auto& link : linkMarkers) link->SetActiveIfChanged(active);
}

void RunMapView::ShowTargetMarkers(Ref<PlaceDefinition> target) {
  // A null target switches the marker off on all nodes.
  for (const auto& node : nodes) node->SetTargetMarkerActive(target && node->place == target);
}

bool RunMapView::HasOpenType30NodeAt(Ref<PlaceDefinition> place) const {
  return nodes.Any([&](const Ref<RunMapNode>& node) {
    if (!node || node->place != place || node->visited || node->excluded) return false;
    // A node that has no record yet does not count as an event.
    return node->record && node->record->type == CommandType::EventNode;
  });
}

Ref<RunMapNode> RunMapView::FindNode(std::string_view placeId) const {
  return nodes.Find([&](const Ref<RunMapNode>& node) { return node->place->id == placeId; });
}

int RunMapView::LayerOf(Ref<RunMapNode> node) const {
  for (const auto& [layer, members] : layers) {
    if (members.Contains(node)) return layer;
  }
  return -1;
}

// Gathers from the layers rather than from `nodes`, so a node outside every layer is passed over
// by the highlights and the state refresh. Each call builds a new list.
List<Ref<RunMapNode>> RunMapView::LayeredNodes() const {
  List<Ref<RunMapNode>> all;
  for (const auto& [layer, members] : layers) all.AddRange(members);
  return all;
}

}  // namespace pebblor
