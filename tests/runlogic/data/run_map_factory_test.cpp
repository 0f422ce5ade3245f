/*
 * Builds run maps from the shipped places and from a small hand-made set, then checks their routes
 * and graphs. A map's list of places and its generator's list of nodes run in step, so one index
 * serves both. Each test fills PlaceTable before it calls RunMapFactory, which draws its places
 * from there. The last test also sends a map through JSON and back in through the factory's
 * catalogue.
 */
#include "runlogic/data/run/run_map_factory.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/text.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/table_fixture.h"
#include "runlogic/map/model/map_generator.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/save/archive.h"

namespace pebblor {

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

Ref<PlaceDefinition> AddPlace(Vec2 position, PlaceKind kind = PlaceKind::Waypoint) {
  const auto place = New<PlaceDefinition>();
  // The id is the table's count before this place joins it, so places added to an empty table are
  // named "0", "1", "2" and so on.
  place->id = ToText(PlaceTable::placesInBounds.Count());
  place->position = position;
  place->kind = kind;
  PlaceTable::placesInBounds.Add(place->id, place);
  return place;
}

void ExpectSoundGraph(const MapGenerator& generator) {
  const auto shops = generator.allNodes.Where([](const auto& node) { return node->category == ContentCategory::Shop; });
  EXPECT_THAT(shops.Count(), AllOf(Ge(1), Le(5)));
  for (const auto& shop : shops) {
    EXPECT_FALSE(shops.Any([&](const auto& other) { return MapGenerator::AreRelated(shop, other); }));
  }
  for (const auto& node : generator.allNodes) {
    const bool isLast = node == generator.allNodes.Last();
    // The loop takes in the first and last nodes too, so HasAncestor has to count a node as its
    // own ancestor.
    EXPECT_TRUE(node->HasAncestor(generator.allNodes.First()) && generator.allNodes.Last()->HasAncestor(node));
    EXPECT_EQ(node->category == ContentCategory::None, isLast);
    // A node's id serves as its index in allNodes. Testing isLast first keeps id + 1 inside the
    // list.
    if (isLast || generator.allNodes[node->id + 1]->layer != node->layer) continue;
    // Neighbours in a layer may share a target but not pass each other: next ids 5, 6 beside 6, 7
    // hold, while 5, 7 beside 6 fail, as 7 > 6. This reads next as ordered by id.
    EXPECT_LE(node->next.Last()->id, generator.allNodes[node->id + 1]->next.First()->id) << "links cross";
  }
}

TEST(RunMapFactory, EverySeedGivesAMapOverTheShippedPlaces) {
  PlaceTable::Load();
  const auto destinations = PlaceTable::places.AllWith(&PlaceDefinition::kind, PlaceKind::Destination);
  for (int seed = 0; seed < 60; ++seed) {
    SCOPED_TRACE(seed);
    Random::InitState(seed);
    const auto end = destinations[seed % destinations.Count()];
    // The later map is made first, because its start place is where the earlier one has to end.
    const auto second = RunMapFactory::CreateFromRandomKind6(end);
    const auto first = RunMapFactory::CreateFromRandomStart(second->startPlace);
    for (const auto& map : {first, second}) {
      const auto& places = map->wayPlaces;
      EXPECT_THAT(places.Count(), AllOf(Ge(33), Le(42), map->generator->CountNodes()));
      EXPECT_EQ(places.First(), map->startPlace);
      EXPECT_EQ(places.Last(), map == first ? second->startPlace : end);
      EXPECT_THAT(places.CountIf([](const auto& place) { return place->kind == PlaceKind::Event; }),
                  AllOf(Ge(1), Le(3)));
      EXPECT_FALSE(places.Any([](const auto& place) { return place->kind == PlaceKind::Landmark; }));
      ExpectSoundGraph(*map->generator);
    }
  }
}

TEST(RunMapFactory, NeedsAnEventAndKeepsTheStartFirst) {
  // All of these lie in line behind the start, and so tie with it.
  for (int i = 1; i <= 50; ++i) AddPlace({-static_cast<float>(i), 0});
  const auto start = AddPlace({0, 0});
  const auto end = AddPlace({100, 0});
  ExpectError("No map leads");
  EXPECT_FALSE(RunMapFactory::Create(start, end, true));

  // The event lies far beyond the end at x = 100, yet the route must still take it in, as the last
  // stop before the end.
  const auto event = AddPlace({900, 0}, PlaceKind::Event);
  const auto map = RunMapFactory::Create(start, end, true);
  const int beforeEnd = map->wayPlaces.Count() - 2;
  EXPECT_EQ(map->wayPlaces.First(), start);
  EXPECT_EQ(map->wayPlaces[beforeEnd], event);
  EXPECT_EQ(map->generator->allNodes[beforeEnd]->category, ContentCategory::Event);
}

TEST(RunMapFactory, AStoredMapComesBackFromTheCatalogue) {
  PlaceTable::Load();
  const auto map = RunMapFactory::CreateFromRandomStart(PlaceTable::Get(PlaceTable::DefaultPlaceKey()));
  map->enabled = true;
  map->sidePoints = {map->generator->FindFreeSpotNear(320, 240), map->generator->FindFreeSpotNear(320, 240)};
  EXPECT_NE(map->sidePoints[0], map->sidePoints[1]);
  const auto catalogue = New<RunMapCatalogue>();
  // The blank map goes in beside the real one to show that loading drops it: one authored map is
  // expected below, not two.
  catalogue->maps = {New<RunMap>(), map};
  catalogue->PrepareAll();
  ReplaceAsset("tables/run_maps.json", Archive::ToJson(*catalogue).Dump());
  RunMapFactory::LoadCatalogue();

  ASSERT_EQ(RunMapFactory::authoredMaps.Count(), 1);
  const auto read = RunMapFactory::FindAuthoredMap(map->startPlace, map->endPlace);
  EXPECT_EQ(read->wayPlaces, map->wayPlaces);
  EXPECT_EQ(read->sidePoints, map->sidePoints);
  EXPECT_EQ(read->assignments.Count(), map->wayPlaces.Count() - 1);
  EXPECT_EQ(read->assignments.Last()->nextPlaces.First(), map->endPlace);
}

}  // namespace

}  // namespace pebblor
