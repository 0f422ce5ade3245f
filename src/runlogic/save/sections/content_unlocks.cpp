/*
 * Keeps a reached flag for each milestone id and derives the player's level from the highest
 * flagged row. Queries over several rows go through RowsWhere, which joins the flags with
 * MilestoneTable. TryUnlockNextLevel looks for the next level with a candidate, tests its
 * condition, then marks that level's locked rows and applies their grants. After a load the flags
 * are worked out afresh from the highest level, and the grants of all reached rows are applied
 * once more.
 */
#include "runlogic/save/sections/content_unlocks.h"

#include <algorithm>

#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/save_data.h"

namespace pebblor {
namespace {

using Milestone = Ref<MilestoneDefinition>;

bool IsReached(bool reached) { return reached; }
bool IsLocked(bool reached) { return !reached; }
bool IsEither(bool) { return true; }

ContentUnlocks::Milestones InDisplayOrder(ContentUnlocks::Milestones rows) {
  rows.SortBy([](Milestone row) { return row->order; });
  return rows;
}

}  // namespace

void ContentUnlocks::Reset() {
  unlocked.Clear();
  for (const auto& row : MilestoneTable::listed) unlocked.Add(row->id, false);
}

void ContentUnlocks::AfterLoad(Ref<SaveData> save) {
  Milestones rows = MilestoneTable::listed.Rows();
  // Sorted so that the grants are applied from the lowest level up.
  rows.SortBy([](Milestone row) { return row->level; });
  // Asked once: the loop only reaches rows at or below this level and clears rows above it, which leaves it as it is.
  const int highest = HighestLevel();
  for (const auto& row : rows) {
    const bool reached = highest >= row->level;
    if (reached) row->ApplyToProfile(save);
    unlocked.Set(row->id, reached);
  }
}

void ContentUnlocks::Serialize(Archive& archive) { archive.Field("Unlocked", unlocked); }

/// In the order of the entries. Those whose row has left the table are passed over.
ContentUnlocks::Milestones ContentUnlocks::RowsWhere(bool (*accepts)(bool reached)) const {
  Milestones rows;
  for (const auto& [id, reached] : unlocked) {
    const auto row = MilestoneTable::listed.Find(id);
    if (row && accepts(reached)) rows.Add(row);
  }
  return rows;
}

int ContentUnlocks::HighestLevel() const {
  int highest = -1;
  for (const auto& row : RowsWhere(IsReached)) {
    // Bonus rows do not raise the level: with a normal row reached at 4 and a Bonus row at 7, the
    // result is 4.
    if (row->category != MilestoneCategory::Bonus) highest = std::max(highest, row->level);
  }
  return highest;
}

// Bonus rows count here, unlike in HighestLevel.
int ContentUnlocks::HighestTier() const {
  int highest = -1;
  for (const auto& row : RowsWhere(IsReached)) highest = std::max(highest, row->group);
  return highest;
}

bool ContentUnlocks::IsUnlocked(Milestone milestone) { return unlocked[milestone->id]; }

ContentUnlocks::Milestones ContentUnlocks::UnlockedOfTier(int tier) const {
  return RowsWhere(IsReached).Where([&](Milestone row) { return row->group == tier; });
}

ContentUnlocks::Milestones ContentUnlocks::ListAll() const { return InDisplayOrder(RowsWhere(IsEither)); }

ContentUnlocks::Milestones ContentUnlocks::ListUnlocked() const { return InDisplayOrder(RowsWhere(IsReached)); }

// The first level above the current one that has a candidate decides the outcome. From level 4, if
// 5 has no candidate and the one at 6 needs a win, a lost run returns nothing and level 7 is not
// tried. At kMaxLevel the loop does not run.
ContentUnlocks::Milestones ContentUnlocks::TryUnlockNextLevel(bool won) {
  for (int level = HighestLevel() + 1; level <= kMaxLevel; ++level) {
    const Milestone candidate = FindEligibleLocked(level);
    if (!candidate) continue;
    if (!(candidate->NeedsWin() ? won : candidate->IsRequirementMet())) return {};
    // Listed before UnlockAll, because once the rows are marked the same query would no longer
    // find them. It takes in all locked rows of the level, not just the candidate.
    const Milestones rows = ListLockedOfLevel(level);
    UnlockAll(rows, GameManager::Instance()->currentSave);
    return rows;
  }
  return {};
}

ContentUnlocks::Milestones ContentUnlocks::ListLockedOfLevel(int level) const {
  return RowsWhere(IsLocked).Where([&](Milestone row) { return row->level == level; });
}

Milestone ContentUnlocks::FindEligibleLocked(int level) const {
  return ListLockedOfLevel(level).Find([](Milestone row) { return row->IsLevelCandidate(); });
}

void ContentUnlocks::UnlockAll(const Milestones& rows, Ref<SaveData> save) {
  for (const auto& row : rows) {
    unlocked.Set(row->id, true);
    row->ApplyToProfile(save);
  }
}

}  // namespace pebblor
