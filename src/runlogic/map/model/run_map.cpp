/*
 * Converts run maps between the live form, with places and points, and the stored form, with ids
 * and plain numbers. Serialize hands the archive the stored fields, so PrepareForSave has to run
 * before a write and ResolveAfterLoad after a read. Both pass down from the catalogue to its maps
 * and from a map to its assignments, and both end by dropping assignments without next places.
 */
#include "runlogic/map/model/run_map.h"

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/save/archive.h"

namespace pebblor {

namespace {

using Places = List<Ref<PlaceDefinition>>;

// Null places are skipped, so the result can be shorter than the input.
List<std::string> IdsOf(const Places& places) {
  List<std::string> ids;
  for (const auto& place : places) {
    if (place) ids.Add(place->id);
  }
  return ids;
}

// Uses Find rather than At, so an id that the table lacks is left out instead of stopping the
// load. Way and side places are therefore optional, while the start, the end and the links are
// not.
Places KnownPlaces(const List<std::string>& ids) {
  Places places;
  for (const std::string& id : ids) {
    if (const auto place = PlaceTable::places.Find(id)) places.Add(place);
  }
  return places;
}

// The xs set the count, so there must be at least as many ys. SplitPoints keeps to this, as it
// fills both lists from the same points.
List<Vec2> JoinPoints(const List<float>& xs, const List<float>& ys) {
  List<Vec2> points;
  for (int i = 0; i < xs.Count(); ++i) points.Add({xs[i], ys[i]});
  return points;
}

void SplitPoint(Vec2 point, float& x, float& y) {
  x = point.x;
  y = point.y;
}

void SplitPoints(const List<Vec2>& points, List<float>& xs, List<float>& ys) {
  xs = points.Map([](Vec2 point) { return point.x; });
  ys = points.Map([](Vec2 point) { return point.y; });
}

}  // namespace

void MapNodeAssignment::ResolveAfterLoad() {
  if (!placeId.empty()) place = PlaceTable::places.At(placeId);
  // Cleared first, so that resolving twice does not double the links.
  nextPlaces.Clear();
  for (const std::string& id : nextPlaceIds) {
    if (!id.empty()) nextPlaces.Add(PlaceTable::places.At(id));
  }
}

// Without a live place the stored id stays as it is, while the ids of the next places are always
// rebuilt from the live list.
void MapNodeAssignment::PrepareForSave() {
  if (place) placeId = place->id;
  nextPlaceIds = IdsOf(nextPlaces);
}

void MapNodeAssignment::Serialize(Archive& archive) {
  archive.Field("Step", step).Field("PlaceId", placeId).Field("NextPlaceIds", nextPlaceIds);
}

void RunMap::ResolveAfterLoad() {
  if (!startPlaceId.empty()) startPlace = PlaceTable::places.At(startPlaceId);
  if (!endPlaceId.empty()) endPlace = PlaceTable::places.At(endPlaceId);
  wayPlaces = KnownPlaces(wayPlaceIds);
  sidePlaces = KnownPlaces(sidePlaceIds);
  areaA = {areaAX, areaAY};
  areaB = {areaBX, areaBY};
  areaC = {areaCX, areaCY};
  areaD = {areaDX, areaDY};
  wayPoints = JoinPoints(wayPointXs, wayPointYs);
  sidePoints = JoinPoints(sidePointXs, sidePointYs);
  for (const auto& assignment : assignments) assignment->ResolveAfterLoad();
  // Has to follow the loop above: nextPlaces is not read from the archive, so before the
  // assignments are resolved a freshly read map would lose them all.
  DropDeadEnds();
}

void RunMap::PrepareForSave() {
  if (startPlace) startPlaceId = startPlace->id;
  if (endPlace) endPlaceId = endPlace->id;
  wayPlaceIds = IdsOf(wayPlaces);
  sidePlaceIds = IdsOf(sidePlaces);
  SplitPoint(areaA, areaAX, areaAY);
  SplitPoint(areaB, areaBX, areaBY);
  SplitPoint(areaC, areaCX, areaCY);
  SplitPoint(areaD, areaDX, areaDY);
  SplitPoints(wayPoints, wayPointXs, wayPointYs);
  SplitPoints(sidePoints, sidePointXs, sidePointYs);
  for (const auto& assignment : assignments) assignment->PrepareForSave();
  // This changes the live map too, not just what is saved.
  DropDeadEnds();
}

void RunMap::DropDeadEnds() {
  assignments.RemoveIf([](Ref<MapNodeAssignment> assignment) { return assignment->nextPlaces.IsEmpty(); });
}

// The live places, points and generator are left out here. A new live field needs a stored twin,
// filled in PrepareForSave and read back in ResolveAfterLoad.
void RunMap::Serialize(Archive& archive) {
  archive.Field("IsFollowUp", isFollowUp).Field("StartPlaceId", startPlaceId).Field("EndPlaceId", endPlaceId);
  archive.Field("Enabled", enabled).Field("RandomOpening", randomOpening).Field("Assignments", assignments);
  archive.Field("AreaAX", areaAX).Field("AreaAY", areaAY).Field("AreaBX", areaBX).Field("AreaBY", areaBY);
  archive.Field("AreaCX", areaCX).Field("AreaCY", areaCY).Field("AreaDX", areaDX).Field("AreaDY", areaDY);
  archive.Field("WayPointXs", wayPointXs).Field("WayPointYs", wayPointYs);
  archive.Field("SidePointXs", sidePointXs).Field("SidePointYs", sidePointYs);
  archive.Field("WayPlaceIds", wayPlaceIds).Field("SidePlaceIds", sidePlaceIds);
}

// A map whose start, end or link is unknown throws out of this loop, and the maps after it stay
// unresolved.
void RunMapCatalogue::ResolveAll() {
  for (const auto& map : maps) map->ResolveAfterLoad();
}

void RunMapCatalogue::PrepareAll() {
  for (const auto& map : maps) map->PrepareForSave();
}

void RunMapCatalogue::Serialize(Archive& archive) { archive.Field("Maps", maps); }

}  // namespace pebblor
