/*
 * Moves coins between the encounter's pending pay and stake, which holds what is currently taken,
 * so that each payout returns exactly that amount.
 */
#include "runlogic/content/dice/foes/staking_die.h"

#include "runlogic/content/dice/die_tools.h"
#include "runlogic/encounter/encounter_controller.h"

namespace pebblor {
namespace {

constexpr std::string_view kStakeLine = "Stake";
constexpr std::string_view kCashOutLine = "CashOut";

}  // namespace

void DieKind003::Stake(int amount) {
  Say(kStakeLine);
  // With 3 staked, Stake(5) first gives back 3 and then takes 5, so the pay is down by 5 in all,
  // not 8.
  PayOut();
  EncounterController::Instance()->AddPendingCoins(-amount);
  stake = amount;
}

// Emptying the stake as it is read makes a repeated call add 0, as when DespawnActor follows a
// cash-out.
void DieKind003::PayOut() { EncounterController::Instance()->AddPendingCoins(std::exchange(stake, 0)); }

void DieKind003::QueueCashOut(Ref<GameAction> parent) {
  QueueMotion(this, ActorMotion::SpinHop, parent,
              {.onStart = Saying(this, kCashOutLine), .onFinish = {this, &DieKind003::PayOut}});
  actor->QueueCallback(parent);
}

void DieKind003::DespawnActor() {
  Die::DespawnActor();
  PayOut();
}

bool DieKind003::IsCaughtBy(Ref<GameAction> action) {
  const auto seal = action.As<DieRowAction>();
  return seal && seal->targetDie == this && seal->somethingSealed && seal->Cancelled() && IsCurrentFaceSealed();
}

bool DieKind003::AcceptsPost(Ref<GameAction> action) { return IsCaughtBy(action) || FoeDie::AcceptsPost(action); }

void DieKind003::AfterOther(Ref<GameAction> action) {
  QueueStep(action, [this, action](Ref<GameAction>) {
    // Tested again because FoeDie may let other actions through, and the face may have changed
    // before the step runs.
    if (IsCaughtBy(action)) PayOut();
  });
}

}  // namespace pebblor
