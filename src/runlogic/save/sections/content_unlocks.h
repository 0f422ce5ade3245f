#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace pebblor {

class Archive;
class MilestoneDefinition;
class SaveData;

/// Which milestones are reached, by row id. The highest one is the player's progression level.
class ContentUnlocks final : public Object {
 public:
  using Milestones = List<Ref<MilestoneDefinition>>;

  static constexpr int kMaxLevel = 22;

  void Reset();
  /// Marks exactly the milestones up to the progression level as reached, and applies their grants again.
  void AfterLoad(Ref<SaveData> save);
  void Serialize(Archive& archive);

  /// Both give -1 while nothing is reached.
  int HighestLevel() const;
  int HighestTier() const;
  bool IsTopLevel() const { return HighestLevel() >= kMaxLevel; }
  bool IsUnlocked(Ref<MilestoneDefinition> milestone);
  Milestones UnlockedOfTier(int tier) const;
  /// These two are in display order.
  Milestones ListAll() const;
  Milestones ListUnlocked() const;

  /// Reaches the next level in the current save if its condition holds, and returns the rows reached now.
  Milestones TryUnlockNextLevel(bool won);
  Milestones ListLockedOfLevel(int level) const;
  Ref<MilestoneDefinition> FindEligibleLocked(int level) const;
  void UnlockAll(const Milestones& rows, Ref<SaveData> save);

  OrderedMap<std::string, bool> unlocked;

 private:
  Milestones RowsWhere(bool (*accepts)(bool reached)) const;
};

}  // namespace pebblor
