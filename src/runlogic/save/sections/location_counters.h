#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "runlogic/framework/assets/asset_kind.h"

namespace pebblor {

class Archive;
class EncounterTwist;
class PlaceDefinition;

/// How many of each destination's twists the player has been given, by place id.
class LocationCounters final : public Object {
 public:
  void Reset();
  void AfterLoad();
  void Serialize(Archive& archive);

  int Get(Ref<PlaceDefinition> place);
  /// Hands out the destination's next twist, if it has another.
  Ref<EncounterTwist> NextTwist(AssetKind placeClass);
  /// Whether each of the three finales has given five twists.
  bool AllAtLeastFive() const;

  OrderedMap<std::string, int> counts;
};

}  // namespace pebblor
