/*
 * Checks how opened milestones become rules in the unlock manager, and how the generation helper
 * weighs and picks story pools. Dwellers marks a row and lets CheckAll() create its rules, which
 * must survive a save and a new manager. Stories starts from an empty pool table, so the expected
 * weights follow from the pools that a test adds.
 */
#include "runlogic/run/unlocks/unlock_manager.h"

#include "runlogic/data/config/progression_config.h"
#include "runlogic/data/events/story_event_table.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/utilities/weighted_random_list.h"
#include "runlogic/run/generation_helper.h"
#include "runlogic/run/unlocks/spawning_rules.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/progress_records.h"
#include "support/fight.h"

namespace pebblor {
namespace {

class Dwellers : public Fight {
 protected:
  // CheckAll() turns the marked row into rules, so the mark has to come first.
  static Ref<UnlockGroup> Open(std::string_view key) {
    const auto row = UnlockTable::Get(key);
    GameManager::Instance()->currentSave->progress->MarkA(row);
    UnlockManager::Instance()->CheckAll();
    return row;
  }
};

TEST_F(Dwellers, AnOpenedMilestoneMakesItsRulesOnceAndTheyReturnWithTheirCounters) {
  const auto row = Open(unlock_key::kBeekeeper);
  auto manager = UnlockManager::Instance();
  // Open() has already checked once. A second check must not add rules, so the count stays at
  // rule08Count.
  manager->CheckAll();
  const auto rules = manager->RulesForRow(row);
  ASSERT_EQ(rules.Count(), manager->GetConfig()->rule08Count);
  const auto place = rules.First()->place;
  rules.First().As<CountingRule>()->counter = 3;
  manager->SaveRules();

  DestroyImmediate(manager->GetGameObject());
  // The old reference belongs to a destroyed object, so the manager is fetched again before the
  // saved rules are restored.
  manager = UnlockManager::Instance();
  manager->CheckUnlocks();
  EXPECT_EQ(manager->RulesForRow(row).Count(), rules.Count());
  EXPECT_EQ(manager->FindRule(row, place).As<CountingRule>()->counter, 3);
}

TEST_F(Dwellers, TheStokersNestIsMadeEvenWhenThereIsNoOtherRule) {
  Open(unlock_key::kStoker);
  EXPECT_TRUE(UnlockManager::Instance()->FindRuleOfKind<UnlockRule04>());
}

TEST_F(Dwellers, TheFirstStokerTakesTheGrazersPlace) {
  const auto manager = UnlockManager::Instance();
  const auto grazer = Open(unlock_key::kGrazer);
  // Read before the stoker is opened, since that removes the grazer's rule.
  const auto place = manager->FindRuleForRow(grazer)->place;
  EXPECT_TRUE(manager->FindRule(Open(unlock_key::kStoker), place));
  EXPECT_FALSE(manager->FindRuleForRow(grazer));
}

class Stories : public Fight {
 protected:
  void SetUp() override {
    Fight::SetUp();
    StoryEventTable::pools.Clear();
  }

  static Ref<StoryEventPool> AddStory(int minLevel, int maxLevel) {
    const auto pool = New<StoryEventPool>();
    pool->id = std::to_string(StoryEventTable::pools.Count());
    pool->minLevel = minLevel;
    pool->maxLevel = maxLevel;
    StoryEventTable::pools.Add(pool->id, pool);
    // The helper is reset after each addition so that it works from the table as it now stands;
    // add stories before marking one as used.
    GenerationHelper::Instance()->Reset();
    return pool;
  }
};

TEST_F(Stories, ANarrowRangeOfLevelsWeighsMore) {
  const auto narrow = AddStory(3, 3);
  const auto wide = AddStory(1, 4);
  const auto candidates = GenerationHelper::Instance()->BuildCandidates(3, nullptr, {});
  // The spans are 1 and 4. A weight is 1 plus the sum of the spans, here 6, less the pool's own
  // span: 5 and 2.
  EXPECT_EQ(candidates.GetWeight(narrow), 5);
  EXPECT_EQ(candidates.GetWeight(wide), 2);
}

TEST_F(Stories, ThePoolsThatAskForTheMostGroupsWeighAgainstThoseThatAskForNone) {
  const auto Group = [](std::string_view key) {
    const auto group = New<UnlockGroup>();
    group->id = group->key = key;
    return group;
  };
  const auto garden = Group("garden");
  const auto well = Group("well");
  const auto Requiring = [](Ref<StoryEventPool> pool, List<Ref<UnlockGroup>> groups) {
    pool->unlockGroups = groups;
    return pool;
  };
  // Level 3. The garden's pools, spans 1 and 3: 1 + 1 + 3 = 5. Those that ask for nothing, span 4: 4 + 4 = 8.
  const struct {
    Ref<StoryEventPool> pool;
    int weight;  ///< 0: not a candidate.
  } cases[] = {
      {Requiring(AddStory(3, 3), {garden}), 13 - 1},
      {Requiring(AddStory(2, 4), {garden}), 13 - 3},
      {AddStory(1, 4), 13 - 4},
      {Requiring(AddStory(3, 3), {well}), 0},
      {Requiring(AddStory(1, 9), {garden, well}), 0},
      {AddStory(4, 6), 0},
  };
  // Only garden is passed as unlocked, so pools that ask for well drop out, as does the one that
  // starts at level 4. The remaining weights are 12, 10 and 9, together 31.
  const auto candidates = GenerationHelper::Instance()->BuildCandidates(3, garden, {garden});
  int total = 0;
  for (const auto& each : cases) {
    if (each.weight == 0) continue;
    EXPECT_EQ(candidates.GetWeight(each.pool), each.weight) << each.pool->minLevel << " to " << each.pool->maxLevel;
    total += each.weight;
  }
  // So the others are not among them.
  EXPECT_EQ(candidates.Count(), 3);
  EXPECT_EQ(candidates.TotalWeight(), total);
}

TEST_F(Stories, UsedOnesComeBackOnlyWhenNothingElseFitsAndThePickAlwaysEnds) {
  const auto picker = GenerationHelper::Instance();
  const auto first = AddStory(1, 2);
  const auto second = AddStory(2, 2);
  picker->MarkUsed(first);
  // At level 2 both stories fit, so the used one is passed over. At level 1 the used one is the
  // only fit and comes back. Level 9 fits neither, so Pick() reports an error and returns null.
  EXPECT_TRUE(picker->Pick(2, nullptr) == second);
  EXPECT_TRUE(picker->Pick(1, nullptr) == first);
  ExpectError("No story fits");
  EXPECT_FALSE(picker->Pick(9, nullptr));
}

}  // namespace
}  // namespace pebblor
