#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace pebblor {

class Archive;
class PerkDefinition;

/// Which perks the player owns, by row id. Changing a perk that has no entry does nothing.
class UnlockRecords final : public Object {
 public:
  void Reset();
  void AfterLoad();
  void Serialize(Archive& archive);

  bool GetValue(Ref<PerkDefinition> perk) const;
  void Unlock(Ref<PerkDefinition> perk);
  void Lock(Ref<PerkDefinition> perk);

  OrderedMap<std::string, bool> unlocked;
};

}  // namespace pebblor
