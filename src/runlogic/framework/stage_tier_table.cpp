/*
 * Works out tiers, prices and reward grades from fixed numbers and the game mode. TierForCount
 * also leaves a flag behind for TierRaised, which a count below 3 does not touch.
 */
#include "runlogic/framework/stage_tier_table.h"

#include <array>

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/core/reset.h"
#include "engine/core/text.h"
#include "runlogic/framework/debug_log.h"
#include "runlogic/framework/game_manager.h"

namespace pebblor {
namespace {

constexpr int kBaseTier = 1;
constexpr int kTopTier = 5;
constexpr int kLevelsPerTier = 3;
constexpr int kFirstGradedLevel = 5;
constexpr int kFirstTopGradeLevel = 10;
constexpr int kTopGradeInterval = 4;
constexpr int kLevelCap = 16;
constexpr std::array<int, StageTierTable::kValueCount> kValues{2, 2, 3, 3, 3, 4, 4, 4, 4,  5,
                                                               5, 5, 5, 5, 5, 5, 5, 5, 19, 20};

Resettable<bool> tierRaised;

bool IsHardMode() { return GameManager::Instance()->gameMode == GameMode::Hard; }

}  // namespace

int StageTierTable::TierForCount(int count) {
  if (count < kLevelsPerTier) return 0;
  // The division drops the remainder. Count 4 gives 5 / 3 = 1, but 6 / 3 = 2 in hard mode, which
  // so reaches tier 2 at 4 levels instead of 5.
  const int unclamped = (count + (IsHardMode() ? 1 : 0) + 1) / kLevelsPerTier;
  *tierRaised = unclamped > kBaseTier;
  const int tier = Clamp(unclamped, kBaseTier, kTopTier);
  DebugLog::Log("Encounter tier: " + ToText(tier));
  return tier;
}

bool StageTierTable::TierRaised() { return *tierRaised; }

int StageTierTable::TierAt(int index) {
  if (index < 0 || index >= kValueCount) throw Error("The tier table has no entry " + ToText(index));
  return kValues[index];
}

int StageTierTable::RewardGrade(int level) {
  if (IsHardMode() || level < kFirstGradedLevel) return 0;
  // From level 10 on, multiples of 4 earn grade 2: level 12 does, level 10 gets 1, and level 8 is
  // still too early.
  return level < kFirstTopGradeLevel || level % kTopGradeInterval != 0 ? 1 : 2;
}

int StageTierTable::LevelCap(int /*level*/) { return kLevelCap; }

}  // namespace pebblor
