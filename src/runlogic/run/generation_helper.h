#pragma once

#include "runlogic/framework/singleton.h"

namespace pebblor {

class PlaceDefinition;
class RunRecord;
class StoryEventPool;
class UnlockGroup;
template <class T>
class WeightedRandomList;

/// Chooses the story for a story node: one that the run has not told yet, and that fits its level and what has been
/// unlocked at the place. Stories with a narrow range of levels, and with the most requirements, are favoured.
class GenerationHelper final : public Singleton<GenerationHelper> {
 public:
  using Pools = List<Ref<StoryEventPool>>;
  using Candidates = WeightedRandomList<Ref<StoryEventPool>>;

  const Pools& GetAvailable() const { return available; }
  const Pools& GetUsed() const { return used; }

  /// Makes every story available again.
  void Reset();
  void ResetUsed() { Reset(); }
  void MarkUsed(Ref<StoryEventPool> pool);
  void RestoreFromSave(Ref<RunRecord> record);

  /// Without a preferred group, only stories that require nothing. The list is empty when none fits.
  Candidates BuildCandidates(int level, Ref<UnlockGroup> preferred, const List<Ref<UnlockGroup>>& groups) const;
  /// Draws from the run's story stream. Nothing if no story fits even after a reset.
  Ref<StoryEventPool> Pick(int level, Ref<PlaceDefinition> place);

 private:
  Ref<StoryEventPool> PickAvailable(int level, Ref<PlaceDefinition> place) const;

  Pools available;
  Pools used;
};

}  // namespace pebblor
