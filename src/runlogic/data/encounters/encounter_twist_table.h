#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

class CellEffectDefinition;
class DieDefinition;
class EffectEntry;
class StatusEffectDefinition;

enum class AssetKind;

/// A rule that makes the encounters on the way to one destination harder. They are unlocked one after another.
class EncounterTwist : public Object {
 public:
  bool IsConditionMet() const;
  /// Draws from the run's twist stream, unless the chance is 0.
  bool RollChance() const;
  /// Adds the statuses and the cell effect of a twist that acts once.
  void ApplyAtEncounterStart() const;
  /// Runs the effect and spawns the die of a twist that acts once.
  void Apply() const;
  /// Adds the statuses of a twist that acts every turn.
  void ApplyStatuses() const;

  std::string id;
  std::string title;
  std::string description;
  float chance = 0;  ///< 0: always active while its condition holds.
  std::string parameters;
  std::string iconName;
  int order = 0;
  AssetKind kind{};
  Ref<StatusEffectDefinition> status;
  Ref<CellEffectDefinition> cellEffect;
  Ref<DieDefinition> die;
  Ref<EffectEntry> effect;
  bool everyTurn = false;
  Json condition;

 private:
  void AddStatuses() const;
};

/// The twists of all destinations. They are made anew at every load.
class EncounterTwistTable {
 public:
  static void Load();
  /// By rising order.
  static List<Ref<EncounterTwist>> ListForKind(AssetKind kind);
  static int GetHighestOrder(AssetKind kind);
  static Ref<EncounterTwist> Find(AssetKind kind, int order);

  static RowMap<EncounterTwist> twists;
};

}  // namespace pebblor
