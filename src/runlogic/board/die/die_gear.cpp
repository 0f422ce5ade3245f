/*
 * Passes the events and questions that reach a die on to the gear it carries. Without gear the
 * permission queries depend on the die's own flags or simply answer yes, while AcceptsPre answers
 * no. The ready-pose test goes further and combines the gear's answers with the die's trait, its
 * current abilities and the state of its owner.
 */
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_trait_table.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/rules/ability.h"
#include "runlogic/rules/gear.h"
#include "runlogic/run/inventories/relic_inventory.h"

namespace pebblor {

void Die::SetGear(Ref<Gear> newGear) {
  // Gear that is replaced gets Break, while RemoveGear calls Remove; passing null here breaks the
  // old gear and leaves the die bare.
  if (gear) gear->Break();
  gear = newGear;
}

void Die::RemoveGear() {
  if (gear) gear->Remove();
  gear = nullptr;
}

bool Die::AcceptsPre(Ref<GameAction> action) { return gear && gear->AcceptsPre(action); }

// The flags come first: a dismissed or removed die stays on its cell whatever its gear would say.
bool Die::LeavesCellOnReturn() { return !flags.knockedOut && !flags.removed && (!gear || gear->LeavesCellOnReturn()); }

bool Die::IsAvailable() { return !flags.knockedOut && !flags.removed && (!gear || gear->PermitsUse()); }

bool Die::CanLeaveCellNow(Ref<GameAction> action) { return !gear || gear->PermitsAction(action); }

bool Die::CanTargetCell(Ref<Cell> target) { return !gear || gear->AllowsTarget(target); }

List<Ref<Cell>> Die::GetAimCellsAlt(Ref<Cell> target) { return gear ? gear->GetHoverCells(target) : List<Ref<Cell>>(); }

bool Die::SharesTurnLimitValue(bool charging) { return !gear || gear->SharesTurnLimitValue(charging); }

int Die::AdjustOfferValue(int value) { return gear ? gear->AdjustValue(value) : value; }

void Die::AskGear(Ref<GameAction> action) {
  if (gear) gear->OnAsked(action);
  actor->MarkSettled();
}

void Die::OnSelectedChanged(bool selected) {
  if (gear) gear->OnSelectionChanged(selected);
  if (actor) actor->ResetPriority();
}

void Die::OnRoundChanged(int round) {
  if (gear) gear->OnRoundChanged(round);
  if (actor) actor->ResetPriority();
}

void Die::OnTurnClosing() {
  if (gear) gear->OnTurnClosing();
  // Cleared after the gear has heard of the closing turn, so during that call the die still counts
  // as removed.
  flags.removed = false;
}

void Die::OnEncounterEntered(Ref<EncounterRecord> record) {
  // Abilities are reset before the gear is told, so whatever the gear does to them on entering is
  // not wiped.
  for (Ref<Ability> ability : FaceAbilities()) ability->ResetState();
  if (gear) gear->OnEncounterEntered(record);
}

void Die::OnEncounterFinished(Ref<EncounterDefinition> encounter, Ref<ChallengeDefinition> result, int turn) {
  if (gear) gear->OnEncounterFinished(encounter, result, turn);
}

void Die::OnNextTurn(int turn) {
  if (gear) gear->OnNextTurn(turn);
}

void Die::OnChallengePlayed(Ref<ChallengeDefinition> challenge) {
  if (gear) gear->OnChallengePlayed(challenge);
}

void Die::OnChallengeChosen(Ref<ChallengeDefinition> challenge) {
  if (gear) gear->OnChallengeChosen(challenge);
}

void Die::OnTurnLimitCharged(int share) {
  if (gear) gear->OnTurnLimitCharged(share);
}

void Die::OnOtherDieAdded(Ref<Die> other) {
  if (gear) gear->OnPartyDieAdded(other);
}

void Die::OnPartyChanged() {
  if (gear) gear->OnPartyChanged();
}

void Die::OnOutOfCoins() {
  if (gear) gear->OnOutOfCoins();
}

bool Die::ReadyPoseTest() {
  const bool always = ReadyHookAlways() || (gear && gear->HasOwnTrait());
  const bool caresForFirst = ReadyHookTraitA() || (gear && gear->HasTraitA());
  const bool wouldBeFirst = ReadyHookOwnerCount() || (gear && gear->HasAnyTrait());
  const bool caresForLast = ReadyHookTraitB() || (gear && gear->HasTraitB());
  bool wouldBeLast = ReadyHookOwnerFlags() || (gear && gear->HasTraitC());
  // The gear has the final word on this one value and can turn it either way.
  if (gear) wouldBeLast = gear->FilterTrait(wouldBeLast);
  // Caring and position must both hold within one pair: a die that cares only for being first, but
  // would be last, does not pose.
  return always || (caresForFirst && wouldBeFirst) || (caresForLast && wouldBeLast);
}

bool Die::ReadyHookTraitA() {
  return (trait && trait->formulaFlagA) ||
         currentAbilities.Any([](Ref<Ability> ability) { return ability && ability->HasTraitA(); });
}

bool Die::ReadyHookTraitB() {
  return (trait && trait->formulaFlagB) ||
         currentAbilities.Any([](Ref<Ability> ability) { return ability && ability->HasTraitB(); });
}

bool Die::ReadyHookOwnerCount() {
  if (!owner) return false;
  // An empty list of used dice means that this die would be the first; a boost or a relic can
  // grant the same later.
  return owner->usedDice.IsEmpty() || owner->IsFirstRollBoosted() ||
         RelicInventory::Instance()->AnyMarksDieFirstRoll(owner->usedDice.Count());
}

bool Die::ReadyHookOwnerFlags() {
  if (!owner) return false;
  // One ready die left counts as last; with three left, only the roll status or a relic makes this
  // true.
  return owner->lastRollStatus || owner->readyDice.Count() == 1 ||
         RelicInventory::Instance()->AnyMarksDieLastRoll(owner->readyDice.Count());
}

}  // namespace pebblor
