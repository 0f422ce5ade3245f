#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/core/ref.h"

namespace pebblor {

class Archive;
class DieDefinition;

/// The dice that the player has taken out of the draw pools.
class ExcludedDice final : public Object {
 public:
  void Clear() { names.Clear(); }
  void Add(Ref<DieDefinition> die);
  void Remove(Ref<DieDefinition> die);
  bool Contains(Ref<DieDefinition> die) const;
  void Serialize(Archive& archive);

  List<std::string> names;
};

}  // namespace pebblor
