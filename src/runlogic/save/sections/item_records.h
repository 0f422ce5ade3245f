#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace pebblor {

class Archive;
class GearDefinition;
class RelicDefinition;
class SaveData;

/// Which gear is unlocked, and which gear and relics the player has seen, by row id.
class ItemRecords final : public Object {
 public:
  static constexpr int kMaxGearLevel = 15;

  void Reset();
  void AfterLoad(Ref<SaveData> save);
  void Serialize(Archive& archive);

  void UnlockGear(Ref<GearDefinition> gear);
  void MarkGearSeen(Ref<GearDefinition> gear);
  void MarkRelicSeen(Ref<RelicDefinition> relic);
  /// These three give a row that has no entry its default one, and answer false for it this once.
  bool IsGearUnlocked(Ref<GearDefinition> gear);
  bool IsGearSeen(Ref<GearDefinition> gear);
  bool IsRelicSeen(Ref<RelicDefinition> relic);

  /// Draws from the run's gear stream, at the lowest level that has locked gear. It unlocks nothing.
  Ref<GearDefinition> PickNextLockedGear() const;
  Ref<GearDefinition> PickLockedGear(int level) const;

  OrderedMap<std::string, bool> gearUnlocked;
  OrderedMap<std::string, bool> gearSeen;
  OrderedMap<std::string, bool> relicSeen;

 private:
  void AddMissingGear();
};

}  // namespace pebblor
