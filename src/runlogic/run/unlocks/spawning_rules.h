#pragma once

#include "runlogic/run/unlocks/unlock_rule.h"

namespace pebblor {

/// A rule without a place that spawns rules of another kind at intervals.
class SpawningRule : public CountingRule {
 protected:
  /// Counts this step. True, and the count starts again, when the interval is over.
  bool IntervalIsOver(int interval);
  /// Spawns a rule of the key at one of the places, and goes idle. Without a place it goes on working.
  void SpawnAtOneOf(const List<Ref<PlaceDefinition>>& places, std::string_view key);
};

/// The stokers' nest: sends one to a free place that has brambles.
class UnlockRule04 final : public SpawningRule {
 public:
  void OnStep() override;

 private:
  std::string SavedKey() const override;
};

/// The creepers' nest: sends one out from a free place that has brambles, while there are few of them.
class UnlockRule06 final : public SpawningRule {
 public:
  void OnStep() override;

 private:
  std::string SavedKey() const override;
};

/// The diggers' nest: puts one on any free place, while there are few of them.
class UnlockRule10 final : public SpawningRule {
 public:
  void OnStep() override;

 private:
  std::string SavedKey() const override;
};

}  // namespace pebblor
