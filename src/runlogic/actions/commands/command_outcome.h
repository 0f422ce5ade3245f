#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"

namespace pebblor {

class Archive;

/// What happened to a die, a piece of gear, a relic, a consumable or an unlock.
enum class OutcomeEventCode {
  None = 0,
  Gained = 1,  ///< Also: attached.
  Lost = 2,    ///< Also: detached, used up.
  Skipped = 3,
  Upgraded = 4,
  Evolved = 5,
  Transformed = 6,  ///< The upgrade of a die of the fifth class.
  Recruited = 7,    ///< A die joined by the flagged path of `DiceInventory::AddDie`.
  Mended = 8,       ///< The mender took a die's seals off.
};

/// What all events share. The code's name travels with it, for the run report.
struct OutcomeEvent {
  OutcomeEvent() = default;
  explicit OutcomeEvent(OutcomeEventCode code);
  void Serialize(Archive& archive);

  std::string codeName;
  OutcomeEventCode code = OutcomeEventCode::None;
};

struct ItemEvent : OutcomeEvent {
  void Serialize(Archive& archive);

  /// The key of the gear, and the name of its die, which may be empty.
  std::string itemId;
  std::string dieId;
};

struct ProgressEvent : OutcomeEvent {
  void Serialize(Archive& archive);

  std::string rowId;
};

struct RelicEvent : OutcomeEvent {
  void Serialize(Archive& archive);

  std::string relicId;
};

struct DieEvent : OutcomeEvent {
  void Serialize(Archive& archive);

  std::string dieId;
};

struct ConsumableEvent : OutcomeEvent {
  void Serialize(Archive& archive);

  std::string consumableId;
  int count = 1;
};

/// Everything that the run gained and lost during one command.
class CommandOutcome : public Object {
 public:
  bool HasDieAdded() const;
  bool HasDieRemoved() const;
  bool HasDieAddedFlagged() const;
  /// The name of the first such die, or the empty text.
  std::string FirstDieAdded() const;
  std::string FirstDieAddedFlagged() const;

  /// Notes in `textFlags` which text variants the profile has switched on.
  void TakeFlagSnapshot();

  void Serialize(Archive& archive);

  int turnsTaken = 0;
  int turnsTakenAlt = 0;
  /// Coins gained, and upgrade points gained or spent.
  int gainTotal = 0;
  /// The coins alone, for the report's coin row: `gainTotal` also counts upgrade points, so a fight that paid a
  /// point, or an upgrade bought with them, made that row show coins that the wallet never got.
  int coinsGained = 0;
  int coinsSpent = 0;
  /// The part of `coinsSpent` that turns cost.
  int turnCoinsSpent = 0;
  int metaPointsGained = 0;
  int metaPointsLost = 0;
  /// The upgrade points alone, for the report's row of them: without it a story that gave a point told of coins only.
  int upgradePointsGained = 0;
  int upgradePointsSpent = 0;
  List<std::string> consumablesGained;
  List<std::string> consumablesUsed;
  List<ItemEvent> itemEvents;
  List<ProgressEvent> progressEvents;
  List<std::string> notes;
  List<RelicEvent> relicEvents;
  List<DieEvent> dieEvents;
  List<ConsumableEvent> consumableEvents;
  OrderedMap<std::string, bool> textFlags;
};

}  // namespace pebblor
