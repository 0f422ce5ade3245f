#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace pebblor {

class Archive;
class DieDefinition;
class SaveData;

/// Which dice are unlocked for new runs and which hidden ones the player has seen, by die name.
class DieRecords final : public Object {
 public:
  static constexpr int kMaxDieLevel = 17;

  void Reset();
  void AfterLoad(Ref<SaveData> save);
  void Serialize(Archive& archive);

  /// These two leave a die alone that has no entry.
  void Unlock(Ref<DieDefinition> die);
  void MarkSeen(Ref<DieDefinition> die);
  void RaiseLevel(int newLevel);
  /// These two give a die that has no entry its default one, and answer false for it this once.
  bool IsUnlocked(Ref<DieDefinition> die);
  bool IsSeen(Ref<DieDefinition> die);

  /// The picks draw from the run's dice stream, and unlock nothing.
  Ref<DieDefinition> PickLockedDie(int unlockLevel) const;
  Ref<DieDefinition> PickNextLockedDie() const;
  /// Whether no die is left to pick. If one is, asking costs a draw.
  bool AllDiceUnlocked() const { return !PickNextLockedDie(); }
  List<Ref<DieDefinition>> UnlockRandomDice(int count);

  OrderedMap<std::string, bool> unlocked;
  OrderedMap<std::string, bool> seen;
  /// Locked dice above this level are not picked.
  int level = 1;

 private:
  void ApplyUnlockRules(Ref<DieDefinition> die, Ref<SaveData> save);
};

}  // namespace pebblor
