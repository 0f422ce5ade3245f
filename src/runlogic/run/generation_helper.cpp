/*
 * Keeps the run's stories split into available and used ones, and draws from the available ones by
 * weight. Reset fills the lists, and MarkUsed moves a story across. Pick tries the unlock groups
 * held at the place one after another, builds a weighted list for each, and draws from the first
 * list that is not empty.
 */
#include "runlogic/run/generation_helper.h"

#include <algorithm>

#include "runlogic/data/events/story_event_table.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/utilities/weighted_random_list.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/progress_records.h"

namespace pebblor {
namespace {

using Groups = List<Ref<UnlockGroup>>;

/// The stories with the same number of requirements.
struct PoolGroup {
  // Adds up level spans as the base from which BuildCandidates subtracts each story's own span.
  void Add(Ref<StoryEventPool> pool) {
    // The first counts twice, which leaves even a lone story a weight above 0.
    weight += pool->LevelSpan() * (pools.IsEmpty() ? 2 : 1);
    pools.Add(pool);
  }

  GenerationHelper::Pools pools;
  int weight = 0;
};

bool Fits(const StoryEventPool& pool, int level, Ref<UnlockGroup> preferred, const Groups& held) {
  if (pool.excluded || !pool.InLevelRange(level) || (pool.HasCondition() && !pool.IsConditionMet())) return false;
  // Without a group to prefer, a story with any requirement is out. Otherwise it must match the
  // preferred group, and each group that it requires must be held, compared by key.
  if (!preferred || held.IsEmpty()) return pool.unlockGroups.IsEmpty();
  return pool.MatchesAny(preferred) && pool.unlockGroups.All([&](const Ref<UnlockGroup>& required) {
    return held.Any([&](const Ref<UnlockGroup>& group) { return group->key == required->key; });
  });
}

// Expects a list that is not empty. The stream supplies a seed, which becomes a position along the
// total weight.
Ref<StoryEventPool> Draw(const GenerationHelper::Candidates& candidates) {
  const int seed = RunManager::Instance()->random->Next(RunStream::StoryEvents);
  return candidates.PickAt(GameUtils::SeededValue(seed) * candidates.TotalWeight());
}

}  // namespace

void GenerationHelper::Reset() {
  used.Clear();
  available = StoryEventTable::pools.Rows();
}

void GenerationHelper::MarkUsed(Ref<StoryEventPool> pool) {
  used.AddUnique(pool);
  available.Remove(pool);
}

void GenerationHelper::RestoreFromSave(Ref<RunRecord> record) {
  // Starting from a full list keeps stories marked in an earlier run from staying used. Saved ids
  // that name no story are skipped.
  Reset();
  for (const std::string& id : record->storyPoolIds) {
    if (const auto pool = StoryEventTable::pools.Find(id)) MarkUsed(pool);
  }
}

GenerationHelper::Candidates GenerationHelper::BuildCandidates(int level, Ref<UnlockGroup> preferred,
                                                               const Groups& groups) const {
  OrderedMap<int, PoolGroup> byRequirements;
  int most = 0;
  for (const auto& pool : available) {
    if (!Fits(*pool, level, preferred, groups)) continue;
    byRequirements[pool->unlockGroups.Count()].Add(pool);
    most = std::max(most, pool->unlockGroups.Count());
  }
  PoolGroup chosen = byRequirements.Get(most);
  // At 0 the chosen group already is the one without requirements, and adding it again would list
  // its stories twice.
  if (most > 0) {
    const PoolGroup unconditional = byRequirements.Get(0);
    chosen.pools.AddRange(unconditional.pools);
    chosen.weight += unconditional.weight;
  }
  Candidates candidates;
  // A narrow span leaves more weight. Spans of 2 and 4 in one group sum to 2 * 2 + 4 = 8, which
  // gives weights of 6 and 4.
  for (const auto& pool : chosen.pools) candidates.Add(pool, chosen.weight - pool->LevelSpan());
  return candidates;
}

// Does not mark the story that it returns: until MarkUsed is called with it, a later pick can
// return it again.
Ref<StoryEventPool> GenerationHelper::Pick(int level, Ref<PlaceDefinition> place) {
  if (const auto pool = PickAvailable(level, place)) return pool;
  Log::Debug("Every story for level {} has been told; starting over", level);
  Reset();
  const auto pool = PickAvailable(level, place);
  if (!pool) Log::Error("No story fits level {}", level);
  return pool;
}

Ref<StoryEventPool> GenerationHelper::PickAvailable(int level, Ref<PlaceDefinition> place) const {
  const Groups groups = place ? GameManager::Instance()->currentSave->progress->liveMap.Get(place) : Groups();
  // The last round has no preferred group left, and so takes the stories that require nothing.
  for (Groups untried = groups;;) {
    const auto preferred = UnlockTable::FindPreferred(untried);
    // All held groups are passed, not just the untried ones, because a story may also require a
    // group whose round has already failed.
    const Candidates candidates = BuildCandidates(level, preferred, groups);
    if (candidates.Count() > 0) return Draw(candidates);
    // Each failed round drops its preferred group, so the loop ends once there is nothing left to
    // remove.
    if (!untried.Remove(preferred)) return nullptr;
  }
}

}  // namespace pebblor
