/*
 * Carries out the statuses that change the encounter, its board or the dice roster instead of the
 * items thrown. Most of the work hangs on the moment a status settles, gains a stack or is
 * removed. Two of them keep state between those calls: one whether it is bound and armed, the
 * other the die levels it has to give back.
 */
#include "runlogic/rules/statuses/encounter_statuses.h"

#include "engine/core/text.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/die.h"
#include "runlogic/board/die/die_categories.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/run/aux_event_hub.h"
#include "runlogic/run/inventories/dice_inventory.h"

namespace pebblor {

void ClearSpriteObjectsStatus::OnTurnStarted() {
  if (const Ref<Board> board = EncounterBoard()) board->ClearSpriteObjects();
  // Runs without a board too, so the status never outlasts the start of the turn.
  RemoveSelf();
}

void EncounterCoinRollStatus::ApplyParameters(const std::string& parameters) {
  minimum = GameUtils::GetTaggedValue<int>(parameters, EffectParam::kMin);
  maximum = GameUtils::GetTaggedValue<int>(parameters, EffectParam::kMax);
}

void EncounterCoinRollStatus::OnSettled() {
  const Ref<EncounterController> encounter = EncounterController::Instance();
  if (!encounter->currentRecord || encounter->currentRecord->origin != CommandType::FightNode) return;
  // The upper argument is one past the maximum: with 2 and 5 the call is Range(2, 6).
  encounter->SetPendingCoins(Random::Range(minimum, maximum + 1));
}

std::string EncounterCoinRollStatus::Description() { return FormatText(definition->text, minimum, maximum); }

// OnSettled calls this as well, so the first stack counts like those added later.
void EncounterTotalStatus::OnStackAdded() { EncounterController::Instance()->AddToTotal(1); }

void EncounterTallyStatus::OnStackAdded() { EncounterController::Instance()->AddTurnCostBase(1); }

void AuxSignalCommandStatus::OnSettled() {
  // Settling again must not bind the handler a second time, or one signal could count as two.
  if (subscribed) return;
  subscribed = true;
  if (AuxEventHub::HasInstance()) AuxEventHub::Instance()->signal4.Add({this, &AuxSignalCommandStatus::OnSignal});
}

void AuxSignalCommandStatus::OnRemoved() {
  StatusEffect::OnRemoved();
  if (AuxEventHub::HasInstance()) AuxEventHub::Instance()->signal4.Remove({this, &AuxSignalCommandStatus::OnSignal});
}

void AuxSignalCommandStatus::OnSignal() {
  const Ref<Board> board = EncounterBoard();
  // The first signal only arms the status, and does so even without a board. From the second on, a
  // die is sealed if there is a board.
  if (!std::exchange(armed, true) || !board) return;
  board->QueueCoroutineAndRun({board, &Board::CommandOneRandomDie});
}

void UpgradeSuppressionStatus::OnSettled() {
  const Ref<DiceInventory> dice = DiceInventory::Instance();
  takenLevels.Clear();
  for (const Ref<Die> die : dice->roster) {
    // The levels have to be noted before the upgrades are switched off below. Dice at level 0 have
    // nothing to give back.
    if (die.Is<DieCategory3>() && die->level > 0) takenLevels.Add({die, die->level});
  }
  dice->SetCategory3Upgrades(false);
}

void UpgradeSuppressionStatus::OnRemoved() {
  StatusEffect::OnRemoved();
  // Comes before the loop because lifting the suppression can itself set levels. A die noted at 2
  // that comes back at 1 is then raised to 2, while one noted at 1 is left alone.
  DiceInventory::Instance()->SetCategory3Upgrades(true);
  for (const auto& [die, level] : takenLevels) {
    if (die && die->level != level) die->ApplyUpgrade(level, true);
  }
  takenLevels.Clear();
}

}  // namespace pebblor
