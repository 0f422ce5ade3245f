#include "runlogic/run/saved_run_check.h"

#include <utility>

#include "engine/core/text.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/run/content_picker.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/run_record.h"

namespace pebblor {
namespace {

using Finding = std::optional<std::string>;

/// No run gathers near so much of anything, and below it the run's own additions cannot overflow a number.
constexpr int kMostCount = 1'000'000'000;

/// A party that no die can join leaves every fight without a throw, and a run whose coins fall below nothing is lost
/// at its next payment, so play saves neither.
Finding CheckCounters(const RunRecord& record) {
  if (record.partyCapacity < 1) return fmt::format("its party has room for {} dice", record.partyCapacity);
  if (record.coins < 0) return fmt::format("it has {} coins", record.coins);
  const std::pair<const char*, int> counts[] = {{"room in the party", record.partyCapacity},
                                                {"coins", record.coins},
                                                {"upgrade points", record.upgradePoints},
                                                {"upgrades bought", record.upgradesBought}};
  for (const auto& [what, count] : counts) {
    if (count > kMostCount) return fmt::format("its count of {} is {}, beyond what any run gathers", what, count);
  }
  return std::nullopt;
}

/// The restore passes over a die that the catalogue does not hold, which is no harm while another joins.
Finding CheckRoster(const RunRecord& record) {
  const bool anyKnown =
      record.rosterDieNames.Any([](const std::string& name) { return DieCatalogue::GetByName(name).Exists(); });
  if (anyKnown) return std::nullopt;
  if (record.rosterDieNames.IsEmpty()) return "its party has no dice";
  return fmt::format("none of its dice is known, the first being {}", record.rosterDieNames.First());
}

/// The restore executes again the command before the one kept, which must be there.
Finding CheckScriptPosition(const RunRecord& record) {
  const int length = RunManager::ScriptOfSavedRun(record).Count();
  if (record.scriptIndex >= 1 && record.scriptIndex <= length) return std::nullopt;
  return fmt::format("its script stands at {}, outside 1 to {}", record.scriptIndex, length);
}

/// The level counts the stops entered, and the run's end counts it out point by point.
Finding CheckLevel(const RunRecord& record) {
  if (record.level >= 0 && record.level <= ContentPicker::kFinaleLevel) return std::nullopt;
  return fmt::format("its level {} lies outside 0 to {}", record.level, ContentPicker::kFinaleLevel);
}

Finding CheckStops(const RunRecord& record) {
  if (record.nodeTypes.Count() != record.nodePlaceIds.Count()) {
    return fmt::format("its map lists {} stops but {} kinds of stop", record.nodePlaceIds.Count(),
                       record.nodeTypes.Count());
  }
  for (int i = 0; i < record.nodeTypes.Count(); ++i) {
    const CommandType type = record.nodeTypes[i];
    // A stop kept without a kind is given the plain fight again, as the start is.
    if (type == CommandType::None || RunManager::PlaysNodeType(type)) continue;
    return fmt::format("its stop {} is of the kind {}, which does nothing", record.nodePlaceIds[i],
                       static_cast<int>(type));
  }
  return std::nullopt;
}

bool IsOnMap(const RunMap& map, const std::string& place) {
  return place == map.startPlaceId || place == map.endPlaceId ||
         map.assignments.Any([&](Ref<MapNodeAssignment> stop) { return stop->placeId == place; });
}

/// The run goes on from its current stop, which play keeps where it last went. The restore finds both again on the
/// map by their places and passes over those that are not there, which leaves the run going on from its last stop.
Finding CheckPosition(const RunRecord& record) {
  if (!record.currentPlaceId || !record.currentMap || !IsOnMap(*record.currentMap, *record.currentPlaceId)) {
    return std::nullopt;
  }
  const std::string& current = *record.currentPlaceId;
  const List<std::string> path =
      record.visitedPlaceIds.Where([&](const std::string& place) { return IsOnMap(*record.currentMap, place); });
  if (!path.IsEmpty() && path.Last() != current) {
    return fmt::format("it stands at {}, but its last stop was {}", current, path.Last());
  }
  // A run is saved at its map's end only inside the finale's scene; elsewhere the move to the next map comes first.
  if (!record.sceneState && record.currentMap->endPlaceId == current) {
    return fmt::format("it stands at {}, the end of its map, with no way on", current);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindDeadEnd(const RunRecord& record) {
  for (const auto check :
       {&CheckCounters, &CheckRoster, &CheckLevel, &CheckScriptPosition, &CheckStops, &CheckPosition}) {
    if (Finding found = check(record)) return found;
  }
  return std::nullopt;
}

}  // namespace pebblor
