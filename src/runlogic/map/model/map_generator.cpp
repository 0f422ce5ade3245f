/*
 * Builds a random layered map: one start node, layers of random size in between and one end node,
 * each layer linked to the next. Layout passes then shift the nodes' slots by forces and derive
 * the coordinates from the slots again. The forces measure distances between coordinates, so the
 * nodes have to be placed once before the first pass. The grid is filled last, from the final
 * positions, and FindFreeSpotNear depends on it.
 */
#include "runlogic/map/model/map_generator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/map/model/map_grid.h"

namespace pebblor {

namespace {

/// Each layer between the start and the end has this many nodes, or one more.
constexpr int kLeastLayerSizes[] = {2, 3, 4, 4, 5, 4, 4, 3, 2};
constexpr float kDiagonalChance = 0.6f;

constexpr int kLayoutPasses = 20;
constexpr float kLayerStepX = 128;
constexpr float kLayerStepY = 96;
constexpr float kLineMargin = 0.05f;
constexpr float kLineSpan = 0.9f;
constexpr int kJitter = 5;

constexpr float kLinkPull = 0.03f;
constexpr float kRepelStrength = 50000;
constexpr float kMaxRepel = 0.2f;
constexpr float kAttractRange = 45000;

constexpr int kGridColumns = 80;
constexpr int kGridRows = 60;
constexpr int kNodeRadius = 6;

/// Walks both layers from one side to the other, never back, which is why no links cross.
void LinkLayers(const MapGenerator::Nodes& from, const MapGenerator::Nodes& to) {
  const bool narrows = from.Count() >= to.Count();
  const auto link = [&](int inLarger, int inSmaller) {
    from[narrows ? inLarger : inSmaller]->Link(to[narrows ? inSmaller : inLarger]);
  };
  // Each step moves on by one node in the larger layer, and a true step does so in the smaller one
  // too. Sizes 4 and 3 with the steps true, false, true give the pairs 0-0, 1-1, 2-1 and 3-2, plus
  // 1-0 and 3-1 by chance, so no node is left without a link.
  const List<bool> steps =
      MapGenerator::PickExtraLinks(std::max(from.Count(), to.Count()), std::min(from.Count(), to.Count()));
  link(0, 0);
  int inSmaller = 0;
  for (int i = 0; i < steps.Count(); ++i) {
    if (steps[i]) {
      if (Random::Range(0.0f, 1.0f) < kDiagonalChance) link(i + 1, inSmaller);
      ++inSmaller;
    }
    link(i + 1, inSmaller);
  }
}

/// The ends of the line on which a layer lies.
std::pair<Vec2, Vec2> LayerLine(int layer) {
  const float x = kLayerStepX * static_cast<float>(layer);
  const float y = kLayerStepY * static_cast<float>(layer);
  // While x fits into the map's width, the line cuts off the corner at the origin: x = 256 and y =
  // 192 run from (0, 192) to (256, 0). Later lines run between the two opposite edges.
  if (x <= kMapWidth) return {{0, y}, {x, 0}};
  return {{x - kMapWidth, kMapHeight}, {kMapWidth, y - kMapHeight}};
}

}  // namespace

void MapNode::Link(Ref<MapNode> node) {
  next.Add(node);
  node->previous.Add(this);
}

float MapNode::DistanceTo(Ref<MapNode> other) const { return std::hypot(other->x - x, other->y - y); }

bool MapNode::HasAncestor(Ref<MapNode> other) const {
  if (other == this) return true;
  return other->layer < layer && previous.Any([&](Ref<MapNode> node) { return node->HasAncestor(other); });
}

List<Ref<MapNode>> MapNode::Siblings() const {
  List<Ref<MapNode>> siblings;
  for (const auto& parent : previous) {
    for (const auto& child : parent->next) siblings.AddUnique(child);
  }
  return siblings;
}

void MapNode::Relax() {
  // The offset falls as the slot rises, so subtracting moves the node towards its linked ones: a
  // summed pull of 2 is squared to 4 and lowers the slot by 0.12.
  slot -= kLinkPull * LinkForce();
  slot += RepelForce();
  slot += AttractForce();
}

float MapNode::CentredOffset() const { return static_cast<float>(generator->layerSizes[layer] + 1) / 2 - (slot + 1); }

float MapNode::LinkForce() const {
  float pull = 0;
  for (const auto& node : next) pull += node->CentredOffset() - CentredOffset();
  for (const auto& node : previous) pull += node->CentredOffset() - CentredOffset();
  return pull * std::abs(pull);
}

float MapNode::RepelForce() const {
  float force = 0;
  for (const auto& other : generator->layers[layer]) {
    if (other == this) continue;
    const float distance = DistanceTo(other);
    // At a distance of 100 the push is 0.05; at 50 it is 0.4, which the clamp below cuts to 0.2.
    // Under 1 the cap replaces a division by almost nothing.
    const float push = distance < 1 ? kMaxRepel : kRepelStrength / (distance * distance * distance);
    force += slot > other->slot ? push : -push;
  }
  return std::clamp(force, -kMaxRepel, kMaxRepel);
}

float MapNode::AttractForce() const {
  float force = 0;
  for (const auto& other : generator->layers[layer]) {
    // The node itself needs no skipping here, as its distance of 0 adds nothing.
    const float pull = DistanceTo(other) / kAttractRange;
    force += slot > other->slot ? -pull : pull;
  }
  return force;
}

void MapGenerator::Generate() {
  CreateLayers();
  for (int layer = 0; layer < kLastLayer; ++layer) LinkLayers(layers[layer], layers[layer + 1]);
  PlaceNodes();
  for (int pass = 0; pass < kLayoutPasses; ++pass) LayoutPass();
  grid = New<MapGrid>(kGridColumns, kGridRows);
  for (const auto& node : allNodes) grid->MarkAround(node->x, node->y, kNodeRadius);
}

void MapGenerator::CreateLayers() {
  layerSizes = {1};
  for (const int least : kLeastLayerSizes) layerSizes.Add(Random::Range(least, least + 2));
  layerSizes.Add(1);

  layers = List<Nodes>::Filled(kLayerCount);
  allNodes.Clear();
  for (int layer = 0; layer < kLayerCount; ++layer) {
    for (int index = 0; index < layerSizes[layer]; ++index) {
      const auto node = New<MapNode>();
      node->layer = layer;
      node->slot = static_cast<float>(index);
      node->id = allNodes.Count();
      node->generator = this;
      layers[layer].Add(node);
      allNodes.Add(node);
    }
  }
}

List<bool> MapGenerator::PickExtraLinks(int larger, int smaller) {
  auto steps = List<bool>::Filled(larger - smaller, false);
  // This adds one true step less than the smaller size: 5 and 3 give two false and two true,
  // enough to reach the last node on both sides.
  steps.Resize(larger - 1, true);
  return GameUtils::Shuffle(steps);
}

void MapGenerator::PlaceNodes() {
  allNodes.Last()->x = kMapWidth;
  allNodes.Last()->y = kMapHeight;
  for (int layer = 1; layer < kLastLayer; ++layer) {
    const auto [from, to] = LayerLine(layer);
    for (const auto& node : layers[layer]) {
      // In a layer of four, slot 1 lies at 1/3 * 0.9 + 0.05 = 0.35 of the line. A layer of one
      // would divide by zero, so the least sizes must stay at 2 or more.
      const float along = node->slot / static_cast<float>(layerSizes[layer] - 1) * kLineSpan + kLineMargin;
      node->x = (to.x - from.x) * along + from.x + static_cast<float>(Random::Range(-kJitter, kJitter));
      node->y = (to.y - from.y) * along + from.y + static_cast<float>(Random::Range(-kJitter, kJitter));
    }
  }
}

void MapGenerator::LayoutPass() {
  RelaxAll();
  PlaceNodes();
}

void MapGenerator::RelaxAll() {
  for (const auto& node : allNodes) node->Relax();
}

int MapGenerator::CountNodes() const { return allNodes.Count(); }

Vec2 MapGenerator::FindFreeSpotNear(float x, float y) { return grid->FindFreeSpot(grid->ColumnOf(x), grid->RowOf(y)); }

}  // namespace pebblor
