#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace pebblor {

class Archive;
class Die;
class DieDefinition;

/// How many runs each die has helped to win, by die name.
class DieWinCounts final : public Object {
 public:
  void Reset();
  void AfterLoad();
  void Serialize(Archive& archive);

  void RecordWin(Ref<Die> die);
  int Get(Ref<DieDefinition> die);

  OrderedMap<std::string, int> counts;
};

/// Which dice have helped to win a run, by row id.
class DieWinFlags final : public Object {
 public:
  void Reset();
  void AfterLoad();
  void Serialize(Archive& archive);

  /// Returns whether this was the die's first win.
  bool MarkWon(Ref<Die> die);
  bool HasWon(Ref<DieDefinition> die);

  OrderedMap<std::string, bool> won;
};

}  // namespace pebblor
