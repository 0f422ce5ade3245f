#include <cmath>

#include "engine/scene/prefab.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/map/model/map_generator.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/tutorial/tutorial_scene_parts.h"

namespace pebblor {
namespace {

/// A generated map fills the box from minus this to this.
constexpr Vec2 kViewExtent{0.47f, 0.34f};
constexpr Vec2 kGeneratorSize{640, 480};
/// How far the generator's nodes may stray outside its box.
constexpr Vec2 kGeneratorMargin{20, 20};
/// Stored for a side place that found no spot, far outside the view, so that every later side place keeps the point
/// at its own index and a continued map puts each decoration where it was.
constexpr Vec2 kNoSpot{1000, 1000};

/// An authored area's diagonal of `kScaleUnits` would put `kPositionUnits` of the star map in one unit of the view.
constexpr float kScaleUnits = 1000;
constexpr float kPositionUnits = 1000;
/// The cosine of the angle at which an authored map's diagonal crosses the view.
constexpr float kDiagonalCosine = 0.8f;
/// No place counts as near at this distance or beyond.
constexpr float kFarthestNeighbour = 99999;

constexpr float kUpperThreshold = -0.03f;
constexpr float kColumnThresholds[] = {-0.26f, 0, 0.26f};

Vec2 Remap(Vec2 point, Vec2 fromMin, Vec2 fromMax, Vec2 toMin, Vec2 toMax) {
  return {GameUtils::Remap(point.x, fromMin.x, fromMax.x, toMin.x, toMax.x),
          GameUtils::Remap(point.y, fromMin.y, fromMax.y, toMin.y, toMax.y)};
}

/// The generator's y runs down, the view's up.
Vec2 ToView(Vec2 generated, Vec2 margin) {
  return Remap(generated, -margin, kGeneratorSize + margin, -kViewExtent, kViewExtent) * Vec2(1, -1);
}

bool IsLeftOf(Vec2 from, Vec2 to, Vec2 point) {
  return (point.y - from.y) * (to.x - from.x) - (to.y - from.y) * (point.x - from.x) > 0;
}

Ref<PlaceDefinition> FindNearestPlace(const List<Ref<PlaceDefinition>>& candidates, const PlaceDefinition& place) {
  Ref<PlaceDefinition> nearest;
  float nearestDistance = kFarthestNeighbour;
  for (const auto& candidate : candidates) {
    if (candidate->id == place.id || candidate->kind == PlaceKind::Landmark) continue;
    if (const float distance = Distance(candidate->position, place.position); distance < nearestDistance) {
      nearest = candidate;
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace

void RunMapView::LayoutAuthored(Ref<RunMap> map) {
  ResetRoot();
  cornerD = {map->areaDX, map->areaDY};
  cornerB = {map->areaBX, map->areaBY};
  cornerA = {map->areaAX, map->areaAY};
  cornerC = {map->areaCX, map->areaCY};
  for (const Vec2& corner : {cornerD, cornerB, cornerA, cornerC}) Log::Debug("Map corner {}, {}", corner.x, corner.y);
  const float scale = Distance(cornerB, cornerD) / kScaleUnits;
  const auto toView = [&](const PlaceDefinition& place) {
    return (place.position - cornerA) / (kPositionUnits * scale);
  };

  for (const auto& place : PlaceTable::places) {
    if (place->kind == PlaceKind::Landmark && IsInsideArea(place->position)) CreateDecoration(place, toView(*place));
  }
  const bool marksGoal = !RunManager::Instance()->isTutorial;
  for (int i = 0; i < map->wayPlaces.Count(); ++i) {
    if (map->wayPlaces[i]->kind != PlaceKind::Landmark) CreateNode(map, i, toView(*map->wayPlaces[i]), marksGoal);
  }

  const float heading = SignedAngle(kLeft, Vec3(Normalized(cornerB - cornerA), 0), kForward);
  mapAngle = -(std::acos(kDiagonalCosine) * kRadToDeg + heading + 180);
  root->Translate(rootOffset->LocalPosition());
  root->Rotate(kForward * mapAngle);
  Log::Debug("Map scale {}", scale);
  FinishLayout();
}

void RunMapView::LayoutGenerated(Ref<RunMap> map) {
  ResetRoot();
  OrderedMap<Ref<PlaceDefinition>, Vec2> generatorPoints;
  for (int i = 0; i < map->wayPlaces.Count(); ++i) {
    if (!map->wayPoints.HasIndex(i)) {
      const auto node = map->generator->allNodes[i];
      map->wayPoints.Add(ToView({node->x, node->y}, kGeneratorMargin));
    }
    const Vec2 point = map->wayPoints[i];
    generatorPoints.Add(map->wayPlaces[i], Remap(point, -kViewExtent, kViewExtent, Vec2(0), kGeneratorSize));
    CreateNode(map, i, point, /*marksGoal=*/true);
  }
  DecorateGenerated(map, generatorPoints);
  FinishLayout();
}

void RunMapView::DecorateGenerated(Ref<RunMap> map, const OrderedMap<Ref<PlaceDefinition>, Vec2>& generatorPoints) {
  for (int i = 0; i < map->sidePlaces.Count(); ++i) {
    const auto place = map->sidePlaces[i];
    if (map->sidePoints.HasIndex(i)) {
      if (!Approximately(map->sidePoints[i], kNoSpot)) CreateDecoration(place, map->sidePoints[i]);
    } else if (map->generator) {
      const Vec2 near = generatorPoints.At(FindNearestPlace(generatorPoints.Keys(), *place));
      const Vec2 spot = map->generator->FindFreeSpotNear(near.x, near.y);
      if (Approximately(spot, Vec2(0))) {
        map->sidePoints.Add(kNoSpot);
        continue;
      }
      map->sidePoints.Add(ToView(spot, Vec2(0)));
      CreateDecoration(place, map->sidePoints.Last());
    }
  }
}

void RunMapView::ResetRoot() {
  root->SetLocalPosition(kZero);
  root->SetLocalScale(kOne);
  root->SetLocalRotation(kIdentity);
  markers.Clear();
}

void RunMapView::FinishLayout() {
  // The objects keep the places that the root has turned them to, but stand upright.
  for (const auto& object : spawnedObjects) {
    object->GetTransform()->SetParent(CachedTransform());
    object->GetTransform()->SetLocalRotation(kIdentity);
  }
  positionNode = startNode;
}

void RunMapView::CreateNode(Ref<RunMap> map, int placeIndex, Vec2 position, bool marksGoal) {
  const auto place = map->wayPlaces[placeIndex];
  const auto node = Instantiate<RunMapNode>(nodePrefab, root);
  node->CachedTransform()->SetLocalPosition(Vec3(position, 0));
  if (place->id == map->startPlace->id) startNode = node;
  if (place->id == map->endPlace->id) {
    const auto openingGoal = marksGoal ? RunMapNodeState::Goal : RunMapNodeState::Unvisited;
    node->SetState(map->isFollowUp ? RunMapNodeState::GeneratedGoal : openingGoal);
    // The tutorial points out where the trip ends.
    if (RunManager::Instance()->isTutorial) node->GetGameObject()->AddComponent<RunMapTargetObject>();
  }
  node->RefreshColors();
  node->clickHandler = {this, &RunMapView::OnMarkerToggled};
  node->mapTakesInput = {this, &RunMapView::TakesInput};
  node->SetPlace(place, placeIndex);
  nodes.Add(node);
  markers.Add(node);
  spawnedObjects.Add(node->CachedGameObject());
}

void RunMapView::CreateDecoration(Ref<PlaceDefinition> place, Vec2 position) {
  const auto decoration = Instantiate<MapDecoration>(decorationPrefab, root);
  decoration->SetPlace(place, 0);
  decoration->CachedTransform()->SetLocalPosition(Vec3(position, 0));
  markers.Add(decoration);
  spawnedObjects.Add(decoration->CachedGameObject());
}

void RunMapView::ConnectNodes(Ref<RunMap> map) {
  for (const auto& assignment : map->assignments) {
    const auto node = FindNode(assignment->place->id);
    if (!node) continue;
    layers[assignment->step].AddUnique(node);
    List<Ref<RunMapNode>> next;
    for (const auto& place : assignment->nextPlaces) {
      if (const auto found = FindNode(place->id)) next.Add(found);
    }
    if (next.IsEmpty()) continue;
    node->SetOutgoing(next);
    for (const auto& member : next) layers[assignment->step + 1].AddUnique(member);
  }
  for (const auto& [layer, members] : layers) {
    if (layer == 0) continue;
    for (const auto& node : members) {
      node->incoming =
          layers.At(layer - 1).Where([&](const Ref<RunMapNode>& before) { return before->outgoing.Contains(node); });
    }
  }
}

void RunMapView::BuildLinkMarkers() {
  root->SetLocalRotation(kIdentity);
  root->SetLocalPosition(kZero);
  for (const auto& node : nodes) {
    const auto link = node->record ? node->record->attachment : nullptr;
    if (!link) continue;
    const auto marker = Instantiate<MapLinkMarker>(linkMarkerPrefab, root);
    const auto transform = marker->CachedTransform();
    transform->SetPosition(
        Lerp(link->firstNode->CachedTransform()->Position(), link->secondNode->CachedTransform()->Position(), 0.5f));
    transform->SetLocalEulerAngles(kForward * -mapAngle);
    linkMarkers.Add(marker);
    marker->Init();
    marker->displayRecord = link->offer->profile;
    marker->layer = LayerOf(node);
    marker->SetNodes(link->secondNode, link->firstNode);
    link->secondNode->incomingLinkMarker = marker;
    marker->clickHandler = {this, &RunMapView::OnMarkerToggled};
    marker->mapTakesInput = {this, &RunMapView::TakesInput};
    PutInContainer(transform);
  }
}

void RunMapView::PutInContainer(Ref<Transform> transform) {
  const Vec3 position = transform->LocalPosition();
  int column = 0;
  for (const float threshold : kColumnThresholds) column += position.x >= threshold ? 1 : 0;
  transform->SetParent(position.y > kUpperThreshold ? upperParent : columnParents[column]);
}

void RunMapView::PutSpawnedInContainers() {
  for (const auto& object : spawnedObjects) PutInContainer(object->GetTransform());
}

bool RunMapView::IsInsideArea(Vec2 point) const {
  return IsLeftOf(cornerD, cornerB, point) && IsLeftOf(cornerB, cornerC, point) && IsLeftOf(cornerC, cornerA, point) &&
         IsLeftOf(cornerA, cornerD, point);
}

}  // namespace pebblor
