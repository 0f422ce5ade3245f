/*
 * Keeps unlock flags by die name, along with seen flags for special and hidden dice. AfterLoad
 * first passes the loaded unlock flags through FollowRenamedDice, then runs each catalogue die
 * through ApplyUnlockRules. The picks choose among locked dice whose tier equals the level asked
 * for, with the stored level as a ceiling. UnlockRandomDice repeats pick and unlock until it has
 * enough.
 */
#include "runlogic/save/sections/die_records.h"

#include <algorithm>

#include "engine/core/text.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_random.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_keys.h"
#include "runlogic/save/sections/renamed_dice.h"
#include "runlogic/save/sections/tip_records.h"

namespace pebblor {
namespace {

bool IsStartingTier(Ref<DieDefinition> die) { return die->tier == 0 || die->tier == 1; }

bool MustBeDiscovered(Ref<DieDefinition> die) { return die->isSpecial || die->isHidden; }

}  // namespace

void DieRecords::Reset() {
  unlocked.Clear();
  level = 1;
  for (const auto& die : DieCatalogue::definitions) {
    unlocked.TryAdd(die->name, die->name == save_keys::kCompanionDie || IsStartingTier(die));
    if (MustBeDiscovered(die)) seen.TryAdd(die->name, false);
  }
}

void DieRecords::AfterLoad(Ref<SaveData> save) {
  FollowRenamedDice(unlocked);
  for (const auto& die : DieCatalogue::definitions) {
    ApplyUnlockRules(die, save);
    if (MustBeDiscovered(die)) seen.TryAdd(die->name, false);
    if (die->name == save_keys::kTutorialDie && save->tutorial->completed) seen.Set(die->name, true);
  }
}

// The companion die keeps a stored flag and gets true only if it has none. Dice of the relocked
// family are locked if they have an entry, and get none here otherwise. For the rest the later
// tests override the earlier ones, so kRelockedDie ends up locked even if it is of a starting
// tier.
void DieRecords::ApplyUnlockRules(Ref<DieDefinition> die, Ref<SaveData> save) {
  if (die->name == save_keys::kCompanionDie) {
    unlocked.TryAdd(die->name, true);
  } else if (Contains(die->name, save_keys::kRelockedDieFamily)) {
    if (bool* entry = unlocked.Find(die->name)) *entry = false;
  } else {
    bool& entry = unlocked[die->name];
    if (IsStartingTier(die)) entry = true;
    if (die->name == save_keys::kRelockedDie) entry = false;
    if (die->name == save_keys::kTipRewardDie && save->tips->WasShown(TipId::Characters)) entry = true;
  }
}

void DieRecords::Serialize(Archive& archive) {
  archive.Field("Unlocked", unlocked);
  archive.Field("Seen", seen);
  archive.Field("Level", level);
}

void DieRecords::Unlock(Ref<DieDefinition> die) {
  if (bool* entry = unlocked.Find(die->name)) *entry = true;
}

void DieRecords::MarkSeen(Ref<DieDefinition> die) {
  if (bool* entry = seen.Find(die->name)) *entry = true;
}

void DieRecords::RaiseLevel(int newLevel) { level = std::max(level, newLevel); }

bool DieRecords::IsUnlocked(Ref<DieDefinition> die) {
  // TryAdd is true when it had to add the entry, which makes the answer false; otherwise the
  // stored flag decides.
  return !unlocked.TryAdd(die->name, die->tier == 0) && unlocked.At(die->name);
}

bool DieRecords::IsSeen(Ref<DieDefinition> die) { return seen[die->name]; }

Ref<DieDefinition> DieRecords::PickLockedDie(int unlockLevel) const {
  if (unlockLevel > level) return nullptr;
  List<Ref<DieDefinition>> locked;
  for (const auto& [name, isUnlocked] : unlocked) {
    // Names that the catalogue no longer knows give null and are skipped.
    const auto die = isUnlocked ? nullptr : DieCatalogue::GetByName(name);
    if (die && die->tier == unlockLevel) locked.Add(die);
  }
  // With no locked die of this tier, nothing is drawn and the stream stays where it is.
  return locked.IsEmpty() ? nullptr : RunManager::Instance()->random->Take(RunStream::Dice, locked);
}

// Goes from the lowest tier up. If the stored level is 3, the calls for 4 to kMaxDieLevel return
// null at once.
Ref<DieDefinition> DieRecords::PickNextLockedDie() const {
  for (int unlockLevel = 1; unlockLevel <= kMaxDieLevel; ++unlockLevel) {
    if (const auto die = PickLockedDie(unlockLevel)) return die;
  }
  return nullptr;
}

List<Ref<DieDefinition>> DieRecords::UnlockRandomDice(int count) {
  List<Ref<DieDefinition>> dice;
  while (dice.Count() < count) {
    const auto die = PickNextLockedDie();
    if (!die) break;
    // Has to come before the next pick, which would otherwise still find this die among the locked
    // ones. The list ends up shorter than count when the dice run out.
    Unlock(die);
    dice.Add(die);
  }
  return dice;
}

}  // namespace pebblor
