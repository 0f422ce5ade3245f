#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/save/save_record.h"

namespace pebblor {

class NodeOfferRecord;
class Command;
class RunMap;
class RunRandom;
enum class CommandType;

/// A map node as it was saved: its place, and what waits there.
struct NodeCommand {
  std::string placeId;
  CommandType type;
};

/// A run, captured to be resumed, to be kept in the history or to be reported.
class RunRecord final : public Object {
 public:
  /// Brings the stored forms of the maps, entities and offers up to date.
  void PrepareForSave();
  /// Rebuilds their live forms, and `nodeCommands`.
  void AfterLoad();
  /// Drops what is only needed to resume the run.
  void StripForHistory();
  Ref<SaveRecord> FindEntityRecord(std::string_view id) const;
  bool HasRosterDie(std::string_view name) const;
  void Serialize(Archive& archive);

  Ref<RunRandom> random;
  bool won = false;
  int runNumber = 0;
  int partyCapacity = 0;
  int upgradesBought = 0;
  int upgradePoints = 0;
  int diceCounter = 0;
  List<Ref<Command>> commands;
  Ref<RunMap> currentMap;
  Ref<RunMap> nextMap;
  AssetKind placeKind = AssetKind::None;
  /// Not stored: the next two lists, paired up.
  List<NodeCommand> nodeCommands;
  List<std::string> nodePlaceIds;
  List<CommandType> nodeTypes;
  List<Ref<NodeOfferRecord>> offerLinks;
  List<std::string> visitedPlaceIds;
  std::optional<std::string> currentPlaceId;
  List<List<std::string>> offerSets;
  List<std::string> storyPoolIds;
  int coins = 0;
  int level = 0;
  int encountersCleared = 0;
  List<std::string> rosterDieNames;
  List<std::string> poolADieNames;
  List<std::string> gearPoolNames;
  List<std::string> poolBDieNames;
  int scriptIndex = 0;
  /// The run manager's own record, then one for each roster die, then the last special die's.
  List<Ref<SaveRecord>> entityRecords;
  List<std::string> consumableIds;
  List<Ref<SaveRecord>> relicRecords;
  /// Set while the run is inside a place scene.
  Ref<RecordSet> sceneState;

  // Part of the file format, but filled by nothing.
  bool reservedFlag = false;
  List<List<std::string>> reservedSetsA;
  List<List<std::string>> reservedSetsB;
  List<std::string> reservedNames;
  List<Ref<SaveRecord>> reservedRecords;
};

/// Hands a saved run to those who rebuild it.
class RunResumeRequest final : public Object {
 public:
  explicit RunResumeRequest(Ref<RunRecord> record) : record(record) {}

  Ref<RunRecord> record;
};

}  // namespace pebblor
