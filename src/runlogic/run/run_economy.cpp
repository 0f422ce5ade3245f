// The run's coins, upgrade points and meta points.

#include <algorithm>
#include <utility>

#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/stage_tier_table.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"

namespace pebblor {

// The total is updated and raised before the sound and the log entries, so listeners already read
// the new amount.
void RunManager::AddCoins(int amount) {
  SetCoins(coins + amount);
  PlayEffect(sounds::kCoin);
  CommandQueue::LogCoins(amount);
  CommandQueue::LogCoinsGained(amount);
}

// The total may fall below 0 for a moment: spending 5 from 3 leaves -2. Listeners and dice are
// then told and may add coins, and the run is lost only if the debt is still there.
void RunManager::SpendCoins(int amount, bool logTurn) {
  coins -= amount;
  // Spending 0 raises no event, but it still plays the sound and is logged.
  if (amount != 0) coinsSpent.Raise(coins);
  PlayEffect(sounds::kSpend);
  if (coins < 0) {
    outOfCoins.Raise();
    NotifyDiceCoinsSpent();
  }
  // Either of those may have paid the debt.
  if (coins < 0) {
    const auto encounter = EncounterController::Instance();
    // Recorded before the run ends, because ending it resets the encounter controller's chain.
    if (logTurn) CommandQueue::RecordTurnReached(encounter->turn, encounter->round);
    EndRunLost();
  }
  CommandQueue::LogCoinsSpent(amount);
}

// Sets no floor and logs nothing; a debt passes through unchanged.
void RunManager::SetCoins(int amount) {
  coins = amount;
  coinsChanged.Raise(coins);
}

void RunManager::NotifyDiceCoinsSpent() { DiceInventory::Instance()->NotifyCoinsSpent(); }

// A command has no counter of its own for upgrade points: it logs them with the coins that were gained.
void RunManager::AddUpgradePoints(int amount) {
  upgradePoints += amount;
  upgradePointsChanged.Raise(upgradePoints);
  PlayEffect(sounds::kUpgrade);
  CommandQueue::LogCoins(amount);
  CommandQueue::LogUpgradePointsGained(amount);
}

void RunManager::SpendUpgradePoints(int amount) {
  const int before = upgradePoints;
  upgradePoints = std::max(0, upgradePoints - amount);
  upgradePointsSpent.Raise(upgradePoints);
  PlayEffect(sounds::kUpgrade);
  CommandQueue::LogCoins(amount);
  // Logs what was really taken: spending 5 from 2 logs 2 here.
  CommandQueue::LogUpgradePointsSpent(before - upgradePoints);
}

void RunManager::SetUpgradePoints(int amount) {
  upgradePoints = std::max(0, amount);
  upgradePointsChanged.Raise(upgradePoints);
}

// Asks for the price of an upgrade that is `later` purchases ahead; 0 means the next one.
int RunManager::GetUpgradeCost(int later) const {
  // Past the end of the price list the last price holds.
  return StageTierTable::TierAt(std::clamp(upgradesBought + later, 0, StageTierTable::kValueCount - 1));
}

// Listeners get the new price, not the count.
void RunManager::SetUpgradesBought(int count) {
  upgradesBought = count;
  upgradeCostChanged.Raise(GetUpgradeCost());
}

// The reason and source are stored first, since the event carries just the new total. The save's
// own total grows in memory here; this method does not write it to the slot.
void RunManager::AddMetaPoints(int amount, std::string_view reasonKey, std::string source) {
  metaPointsReasonKey = reasonKey;
  metaPointsSource = std::move(source);
  metaPoints += amount;
  CurrentSave()->metaPoints += amount;
  CommandQueue::LogMetaPointsGained(amount);
  metaPointsChanged.Raise(metaPoints);
}

// Lowers both totals with no floor at 0.
void RunManager::RemoveMetaPoints(int amount) {
  metaPoints -= amount;
  CurrentSave()->metaPoints -= amount;
  CommandQueue::LogMetaPointsLost(amount);
  metaPointsRemoved.Raise(metaPoints);
}

}  // namespace pebblor
