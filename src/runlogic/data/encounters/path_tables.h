#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

class EncounterDefinition;

/// A chain of encounters that can be played at a stop of a finale's track.
class PathLevel : public Object {
 public:
  /// Throws for an id that names no encounter.
  PathLevel(int number, const List<std::string>& encounterIds, Json rules = {});

  /// Null after the last, and for an encounter of another level.
  Ref<EncounterDefinition> NextEncounterAfter(Ref<EncounterDefinition> encounter) const;
  /// The number that the first rule to hold gives, or else the next one.
  int NextLevel() const;

  int number = 0;
  List<Ref<EncounterDefinition>> encounters;
  Json rules;
};

/// A stop of a finale's track.
class PathStep : public Object {
 public:
  Ref<PathLevel> GetLevel(int number) const;
  Ref<PathLevel> PickRandomLevel() const;
  /// One of the levels that the first rule to hold lists, or else any. Null if that number is not of this step.
  Ref<PathLevel> PickLevel() const;
  /// The order of the stop to go to instead, or 0.
  int ResolveRedirect() const;

  std::string id;
  int order = 0;  ///< The track starts at 1.
  List<Ref<PathLevel>> levels;
  Json levelRule;
  Json redirectRule;
  bool openAtStart = false;
  int areaIndex = 0;  ///< The scenery shown with this stop.
};

/// A way from one stop to another.
class PathLink : public Object {
 public:
  bool IsConditionMet() const;

  std::string id;
  bool alwaysOpen = false;
  Ref<PathStep> from;
  Ref<PathStep> to;
  Json condition;
  List<Ref<PathStep>> reveals;
};

/// The rows of one finale's track.
struct PathRows {
  RowMap<PathLevel> levels;
  RowMap<PathStep> steps;
  RowMap<PathLink> links;
};

/// The track of one of the four finales.
template <int Number>
class PathTable {
 public:
  static void LoadLevels();
  static void LoadSteps();
  static void LoadLinks();

  static PathRows& Rows();
};

using PathTable1 = PathTable<1>;
using PathTable2 = PathTable<2>;
using PathTable3 = PathTable<3>;
using PathTable4 = PathTable<4>;

}  // namespace pebblor
