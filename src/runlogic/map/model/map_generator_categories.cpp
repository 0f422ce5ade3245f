#include "runlogic/map/model/map_generator.h"

#include "engine/core/list.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {

namespace {

constexpr int kFirstShopLayer = 6;
constexpr int kLastShopLayer = 9;
constexpr int kMostShops = 5;
constexpr int kFirstRepairLayer = 5;
constexpr int kLastRepairLayer = 7;

/// A category with more credit than this is placed next, whatever its siblings hold.
constexpr int kOverdueCredit = 3;

/// How much a category is owed: every layer adds one, and every node that gets it takes one.
struct Credit {
  ContentCategory category = ContentCategory::None;
  int amount = 1;
};

ContentCategory Richest(const List<Credit>& credits, RandomGenerator& ties) {
  const List<Credit> best = credits.Where([&](const Credit& credit) {
    return credits.All([&](const Credit& other) { return other.amount <= credit.amount; });
  });
  return best[ties.Range(0, best.Count())].category;
}

ContentCategory PickCategory(Ref<MapNode> node, const List<Credit>& credits, RandomGenerator& ties) {
  const auto taken = node->Siblings().Map([](Ref<MapNode> sibling) { return sibling->category; });
  const auto allowed = credits.Where([&](const Credit& credit) { return !taken.Contains(credit.category); });
  const bool overdue = credits.Any([](const Credit& credit) { return credit.amount > kOverdueCredit; });
  return Richest(overdue || allowed.IsEmpty() ? credits : allowed, ties);
}

}  // namespace

void MapGenerator::AssignNodeTypes(bool isFollowUp) {
  AssignCategory3();
  AssignCategory5();
  AssignByCredits(isFollowUp);
}

bool MapGenerator::AreRelated(Ref<MapNode> a, Ref<MapNode> b) {
  // Every node has a link to either side, so the start and the end come out as related to all.
  return a->layer != b->layer && (a->HasAncestor(b) || b->HasAncestor(a));
}

int MapGenerator::CountRelated(Ref<MapNode> node) const {
  return allNodes.CountIf([&](Ref<MapNode> other) { return AreRelated(node, other); });
}

MapGenerator::Nodes MapGenerator::OpenNodes(int firstLayer, int lastLayer) const {
  return allNodes.Where([&](Ref<MapNode> node) {
    return node->layer >= firstLayer && node->layer <= lastLayer && node->category == ContentCategory::None;
  });
}

void MapGenerator::AssignCategory3() {
  Nodes candidates = OpenNodes(kFirstShopLayer, kLastShopLayer);
  GameUtils::Shuffle(candidates);
  const List<int> related = allNodes.Map([&](Ref<MapNode> node) { return CountRelated(node); });
  candidates.SortBy([&](Ref<MapNode> node) { return related[node->id]; });

  const auto isCandidate = [&](Ref<MapNode> node) { return candidates.Contains(node); };
  for (int placed = 0; placed < kMostShops && !candidates.IsEmpty(); ++placed) {
    const Ref<MapNode> shop = candidates.First();
    shop->category = ContentCategory::Shop;
    candidates = candidates.Where([&](Ref<MapNode> node) {
      return node != shop && !AreRelated(node, shop) &&
             (node->previous.Any(isCandidate) || node->next.Any(isCandidate));
    });
  }
}

void MapGenerator::AssignCategory5() {
  Nodes candidates = OpenNodes(kFirstRepairLayer, kLastRepairLayer);
  const List<int> related = allNodes.Map([&](Ref<MapNode> node) { return CountRelated(node); });
  candidates.SortBy([&](Ref<MapNode> node) { return related[node->id]; });
  // The shuffle is a weak one, so the pick still leans towards the nodes that lie on many paths.
  GameUtils::Shuffle(candidates).Last()->category = ContentCategory::Repair;
}

void MapGenerator::AssignByCredits(bool isFollowUp) {
  if (!isFollowUp) {
    for (const auto& node : layers[1]) node->category = ContentCategory::DieOffer;
  }
  // Ties follow from the seed, but leave the shared generator where it is.
  RandomGenerator ties(RandomGenerator(Random::State()).NextBits());
  List<Credit> credits = {{ContentCategory::DieOffer}, {ContentCategory::Story}, {ContentCategory::Fight}};
  for (int layer = 0; layer < kLastLayer; ++layer) {
    for (const auto& node : OpenNodes(layer, layer)) {
      node->category = PickCategory(node, credits, ties);
      --credits[credits.FindIndex([&](const Credit& credit) { return credit.category == node->category; })].amount;
    }
    for (Credit& credit : credits) ++credit.amount;
  }
}

}  // namespace pebblor
