#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace pebblor {

class Archive;
class PlaceDefinition;

/// Which destinations a run can head for, by place id.
class LocationUnlocks final : public Object {
 public:
  void Reset();
  void AfterLoad();
  void Serialize(Archive& archive);

  void Unlock(Ref<PlaceDefinition> place);
  /// Gives a place that has no entry its default one, and answers false for it this once.
  bool IsUnlocked(Ref<PlaceDefinition> place);

  OrderedMap<std::string, bool> unlocked;
};

}  // namespace pebblor
