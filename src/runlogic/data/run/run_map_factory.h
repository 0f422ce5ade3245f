#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"

namespace pebblor {

class PlaceDefinition;
class RunMap;

/// Provides the maps of a run: authored ones from the catalogue, and generated ones over the places between two.
class RunMapFactory {
 public:
  static void LoadCatalogue();

  static Ref<RunMap> FindAuthoredMap(Ref<PlaceDefinition> start, Ref<PlaceDefinition> end);
  static Ref<RunMap> PickRandomAuthoredMap();
  static Ref<RunMap> PickAuthoredMapFrom(Ref<PlaceDefinition> start);
  static Ref<RunMap> PickFollowUpMapFrom(Ref<PlaceDefinition> start);

  /// Null without a start or an end; also, with an error in the log, when there are too few places for a map.
  static Ref<RunMap> Create(Ref<PlaceDefinition> start, Ref<PlaceDefinition> end, bool isFollowUp);
  static Ref<RunMap> CreateGenerated(Ref<PlaceDefinition> start, Ref<PlaceDefinition> end);
  /// A first map, from a random start.
  static Ref<RunMap> CreateFromRandomStart(Ref<PlaceDefinition> end);
  /// A follow-up map, from a random gateway.
  static Ref<RunMap> CreateFromRandomKind6(Ref<PlaceDefinition> end);

  /// The enabled maps of the catalogue: all of them, those that open a run, and the others.
  static List<Ref<RunMap>> authoredMaps;
  static List<Ref<RunMap>> firstMaps;
  static List<Ref<RunMap>> followUpMaps;
};

}  // namespace pebblor
