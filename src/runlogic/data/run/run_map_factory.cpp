/*
 * Supplies maps in two ways: it picks authored ones from a catalogue read from JSON, or lays a
 * generated graph over real places. For a generated map, Create lets the generator build the
 * nodes, finds exactly one place for each inner node, and joins the two by node id before the node
 * contents are chosen. LoadCatalogue has to run before an authored map can be found, and the table
 * of places has to be loaded before a map can be generated.
 */
#include "runlogic/data/run/run_map_factory.h"

#include <algorithm>
#include <optional>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/reset.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/map/model/map_generator.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/run/random_pick.h"
#include "runlogic/save/archive.h"

namespace pebblor {

namespace {

using Places = List<Ref<PlaceDefinition>>;

constexpr float kFirstRadius = 20;
constexpr float kRadiusStep = 10;
constexpr int kMostEventPlaces = 3;

// LoadCatalogue only appends to these lists, so loading again without a reset would list each map
// twice.
const OnReset resetMaps([] {
  RunMapFactory::authoredMaps.Clear();
  RunMapFactory::firstMaps.Clear();
  RunMapFactory::followUpMaps.Clear();
});

// Compares ids, so two objects read for the same place still match. Only the first argument may be
// null, which gives false.
bool IsSamePlace(Ref<PlaceDefinition> a, Ref<PlaceDefinition> b) { return a && a->id == b->id; }

bool IsEventPlace(Ref<PlaceDefinition> place) { return place->kind == PlaceKind::Event; }

/// The places that may lie between a map's start and its end, and those that may lie beside them.
struct Route {
  Places between;
  Places beside;
};

Route GatherWithin(const Places& candidates, Vec2 middle, float radius) {
  Route route;
  // Counts the events met in the order of the candidates and keeps the first three. In a wider
  // circle, an event from an earlier row can therefore take the spot of one that a smaller circle
  // kept.
  int events = 0;
  for (const auto& place : candidates) {
    if (Distance(place->position, middle) > radius) continue;
    if (place->kind == PlaceKind::Landmark) {
      route.beside.Add(place);
    } else if (!IsEventPlace(place) || ++events <= kMostEventPlaces) {
      route.between.Add(place);
    }
  }
  return route;
}

/// Orders the places from the start to the end, and drops the surplus from the end's side, but never an event.
void FitTo(Places& between, int count, Vec2 start, Vec2 end) {
  // The key is low near the start and high near the end. On a line from 0 to 100, a place at 30
  // gives 30 - 70 = -40 and one at 80 gives 80 - 20 = 60.
  between.SortBy([&](const auto& place) { return Distance(place->position, start) - Distance(place->position, end); });
  // Walking backwards keeps the indices still to be visited valid after a removal. To fit A,
  // event, B, C, event into 3, it drops C and then B, and both events stay.
  for (int i = between.Count() - 1; i >= 0 && between.Count() > count; --i) {
    if (!IsEventPlace(between[i])) between.RemoveAt(i);
  }
}

/// Widens a circle around the middle until it holds an event and enough places, or else every place.
std::optional<Route> FindRoute(Ref<PlaceDefinition> start, Ref<PlaceDefinition> end, int count) {
  const Vec2 middle = (start->position + end->position) * 0.5f;
  const Places candidates =
      PlaceTable::placesInBounds.Rows().Where([&](const auto& place) { return place != start && place != end; });
  float farthest = 0;
  // The farthest candidate sets the limit of the search: once a circle reaches it, a wider one
  // adds nothing.
  for (const auto& place : candidates) farthest = std::max(farthest, Distance(place->position, middle));

  for (float radius = kFirstRadius;; radius += kRadiusStep) {
    Route route = GatherWithin(candidates, middle, radius);
    if (route.between.Count() >= count && route.between.Any(IsEventPlace)) {
      FitTo(route.between, count, start->position, end->position);
      // Events are never dropped, so a short map can be left with too many of them; a wider circle can't help that.
      if (route.between.Count() == count) return route;
    }
    // Tested after the attempt, so that the circle holding every candidate is still tried. With
    // the farthest at 34, the radii 20, 30 and 40 are tried before giving up.
    if (radius >= farthest) return std::nullopt;
  }
}

void AssignPlaces(Ref<RunMap> map) {
  for (const auto& node : map->generator->allNodes) {
    const auto assignment = New<MapNodeAssignment>();
    assignment->step = node->layer;
    // The node's id is an index into wayPlaces, so the ids must count from 0 at the start to the
    // last one at the end.
    assignment->place = map->wayPlaces[node->id];
    assignment->nextPlaces = node->next.Map([&](Ref<MapNode> next) { return map->wayPlaces[next->id]; });
    map->assignments.Add(assignment);
    if (IsEventPlace(assignment->place)) node->category = ContentCategory::Event;
  }
}

Ref<RunMap> PickMapFrom(const List<Ref<RunMap>>& maps, Ref<PlaceDefinition> start) {
  return PickOrNone(
      maps.Where([&](const auto& map) { return map->randomOpening && IsSamePlace(map->startPlace, start); }));
}

Ref<PlaceDefinition> PickPlace(PlaceKind kind) {
  // Null if no place of the kind lies within the bounds; Create then returns null as well.
  return PickOrNone(PlaceTable::placesInBounds.AllWith(&PlaceDefinition::kind, kind));
}

Ref<RunMapCatalogue> ReadCatalogue() {
  const std::string path = fmt::format("{}.json", RunMapCatalogue::kResourcePath);
  const std::optional<Json> json = LoadJsonAsset(path);
  try {
    if (!json) throw Error("the file is missing");
    const auto catalogue = New<RunMapCatalogue>();
    Archive::FromJson(*json, *catalogue);
    // Inside the try block, so that an error in resolving the maps is reported with the file's
    // path, like a missing file.
    catalogue->ResolveAll();
    return catalogue;
  } catch (const Error& error) {
    throw Error(fmt::format("{}: {}", path, error.what()));
  }
}

}  // namespace

List<Ref<RunMap>> RunMapFactory::authoredMaps;
List<Ref<RunMap>> RunMapFactory::firstMaps;
List<Ref<RunMap>> RunMapFactory::followUpMaps;

void RunMapFactory::LoadCatalogue() {
  const auto catalogue = ReadCatalogue();
  for (const auto& map : catalogue->maps) {
    // A disabled map enters none of the three lists.
    if (!map->enabled) continue;
    authoredMaps.Add(map);
    (map->isFollowUp ? followUpMaps : firstMaps).Add(map);
  }
}

Ref<RunMap> RunMapFactory::FindAuthoredMap(Ref<PlaceDefinition> start, Ref<PlaceDefinition> end) {
  // The direction counts: a map from A to B is not found for B to A. First maps and follow-ups are
  // both searched.
  return authoredMaps.Find(
      [&](const auto& map) { return IsSamePlace(map->startPlace, start) && IsSamePlace(map->endPlace, end); });
}

Ref<RunMap> RunMapFactory::PickRandomAuthoredMap() {
  return PickOrNone(firstMaps.Where([](const auto& map) { return map->randomOpening; }));
}

Ref<RunMap> RunMapFactory::PickAuthoredMapFrom(Ref<PlaceDefinition> start) { return PickMapFrom(firstMaps, start); }

Ref<RunMap> RunMapFactory::PickFollowUpMapFrom(Ref<PlaceDefinition> start) {
  // The flag is read again at the pick, so a map disabled since the load is passed over.
  return PickMapFrom(followUpMaps.Where([](const auto& map) { return map->enabled; }), start);
}

Ref<RunMap> RunMapFactory::Create(Ref<PlaceDefinition> start, Ref<PlaceDefinition> end, bool isFollowUp) {
  if (!start || !end) return nullptr;
  const auto map = New<RunMap>();
  map->isFollowUp = isFollowUp;
  map->generator = New<MapGenerator>();
  map->generator->Generate();

  // The start and the end take up two of the nodes: a graph of 9 needs 7 places between them.
  const int between = map->generator->CountNodes() - 2;
  const std::optional<Route> route = FindRoute(start, end, between);
  if (!route) {
    Log::Error("No map leads from {} to {}: it needs {} places between them, one of them with events", start->title,
               end->title, between);
    return nullptr;
  }
  map->startPlace = start;
  map->endPlace = end;
  // The order start, between, end is what AssignPlaces relies on when it looks up places by node
  // id.
  map->wayPlaces = {start};
  map->wayPlaces.AddRange(route->between);
  map->wayPlaces.Add(end);
  map->sidePlaces = route->beside;
  AssignPlaces(map);
  // Must follow AssignPlaces, which has by now marked the nodes at event places, so that the
  // generator sees those marks.
  map->generator->AssignNodeTypes(isFollowUp);
  return map;
}

Ref<RunMap> RunMapFactory::CreateGenerated(Ref<PlaceDefinition> start, Ref<PlaceDefinition> end) {
  return Create(start, end, true);
}

Ref<RunMap> RunMapFactory::CreateFromRandomStart(Ref<PlaceDefinition> end) {
  return Create(PickPlace(PlaceKind::Start), end, false);
}

Ref<RunMap> RunMapFactory::CreateFromRandomKind6(Ref<PlaceDefinition> end) {
  return Create(PickPlace(PlaceKind::Gateway), end, true);
}

}  // namespace pebblor
