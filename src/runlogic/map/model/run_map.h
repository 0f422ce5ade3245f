#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace pebblor {

class MapGenerator;
class PlaceDefinition;

class Archive;

/// A node of a map, by its place, with the places that it leads on to.
class MapNodeAssignment : public Object {
 public:
  void ResolveAfterLoad();
  void PrepareForSave();
  void Serialize(Archive& archive);

  int step = 0;  ///< Its layer; the start is 0.
  Ref<PlaceDefinition> place;
  List<Ref<PlaceDefinition>> nextPlaces;

  std::string placeId;
  List<std::string> nextPlaceIds;
};

/// One leg of a run: a graph of places that leads from a start to an end. It holds a live form, and beside it the
/// stored form, of ids and plain numbers, that saves and the catalogue keep.
class RunMap : public Object {
 public:
  /// Rebuilds the live form. Throws when the start, the end or a link names no place.
  void ResolveAfterLoad();
  /// Fills the stored form. Like ResolveAfterLoad, it drops the assignments that lead nowhere.
  void PrepareForSave();
  void Serialize(Archive& archive);

  bool ToggleEnabled() { return enabled = !enabled; }
  bool ToggleRandomOpening() { return randomOpening = !randomOpening; }
  void SetWayPlaces(const List<Ref<PlaceDefinition>>& places) { wayPlaces = places; }

  bool isFollowUp = false;     ///< It is not the first map of its run.
  bool enabled = false;        ///< An authored map is only loaded when this is set.
  bool randomOpening = false;  ///< An authored map may be picked at random.
  List<Ref<MapNodeAssignment>> assignments;

  Ref<PlaceDefinition> startPlace;
  Ref<PlaceDefinition> endPlace;
  /// The corners of an authored map's area: the handles at the start and the end, then the two between.
  Vec2 areaA, areaB, areaC, areaD;
  List<Ref<PlaceDefinition>> wayPlaces;   ///< On a generated map, in the order of the generator's nodes.
  List<Ref<PlaceDefinition>> sidePlaces;  ///< Shown beside the route.
  List<Vec2> wayPoints;                   ///< Where the map view shows the way places.
  List<Vec2> sidePoints;                  ///< By side place; one far outside the view where it found no spot.
  Ref<MapGenerator> generator;            ///< Null for an authored map, and for one that was read from a save.

  std::string startPlaceId;
  std::string endPlaceId;
  float areaAX = 0, areaAY = 0, areaBX = 0, areaBY = 0, areaCX = 0, areaCY = 0, areaDX = 0, areaDY = 0;
  List<float> wayPointXs, wayPointYs, sidePointXs, sidePointYs;
  List<std::string> wayPlaceIds;
  List<std::string> sidePlaceIds;

 private:
  void DropDeadEnds();
};

/// The authored maps, as their file holds them.
class RunMapCatalogue : public Object {
 public:
  static constexpr std::string_view kResourcePath = "tables/run_maps";

  void ResolveAll();
  void PrepareAll();
  void Serialize(Archive& archive);

  List<Ref<RunMap>> maps;
};

}  // namespace pebblor
