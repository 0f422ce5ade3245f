/*
 * Lets two dice answer throws by moving. The first remembers a partner and, when that partner is
 * thrown, queues its return and perhaps a leap; the second swaps cells with a die thrown beside
 * it. Their conditions are tested once to accept the roll and, for the most part, again when the
 * queued step runs, because other actions can change the board in between.
 */
#include "runlogic/content/dice/moves/following_dice.h"

#include "engine/core/text.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/run/inventories/dice_inventory.h"

namespace pebblor {
namespace {

constexpr std::string_view kPartnerSpeech = "Speech_Smitten";
constexpr std::string_view kNameToken = "{name}";
constexpr std::string_view kFollowLine = "Follow";
constexpr std::string_view kPartnerLabel = "DieFollows";

Ref<DieFace> LastRolledFace(const Die& die) { return die.lastRoll ? die.lastRoll->faceRow : nullptr; }

bool RolledPlainDew(const Die& die) { return IsFace(LastRolledFace(die), PlainFaceOf(StatusKind::Dew)->abilityKey); }

}  // namespace

void DieKind054::OnActorSpawned() { effect = SpawnParticles(die_effects::kCrush, GetTransform()); }

void DieKind054::ChoosePartner() {
  // Assigned before the test, so a failed pick also drops the old partner and the die stops
  // following.
  partner = DiceInventory::Instance()->PickRandomBoardDie({Key()});
  if (!partner) return;
  const std::string line = SpeechOf(kPartnerSpeech);
  if (!line.empty()) SayText(Replace(line, kNameToken, partner->definition->title));
  ReplayUprightAt(effect, actor->effectPointB);
}

std::string DieKind054::ExtraDescription() {
  return partner ? Labelled(kPartnerLabel, partner->definition->title) : "";
}

bool DieKind054::FollowsThrow(Ref<RollAction> roll) {
  return !roll->Cancelled() && cell && IsOthersThrow(roll) && partner && roll->sourceDie == partner &&
         !IsFace(LastRolledFace(*this), die_faces::kIdle) && !IsCurrentFaceSealed();
}

// CanPostReactToRoll lets through only its own throw and its partner's, so the second branch is a
// partner's throw.
void DieKind054::AfterRoll(Ref<RollAction> roll) {
  if (IsOwnThrow(roll)) {
    QueueStep(roll, [this](Ref<GameAction> step) { QueueAnnouncement(step); });
  } else {
    QueueStep(roll, [this, roll](Ref<GameAction> step) { Follow(step, roll); });
  }
}

void DieKind054::QueueAnnouncement(Ref<GameAction> parent) {
  QueueMotion(this, ActorMotion::SpinHop, parent, {.onStart = {this, &DieKind054::ChoosePartner}});
}

void DieKind054::Follow(Ref<GameAction> step, Ref<RollAction> roll) {
  if (!FollowsThrow(roll)) return;
  Say(kFollowLine);
  QueueDieValue(step);
  if (RolledPlainDew(*this)) QueueStep(roll, [this](Ref<GameAction> jump) { JumpToPartner(jump); });
}

void DieKind054::JumpToPartner(Ref<GameAction> step) {
  // The leap needs the partner on a cell and this die on none, so nothing happens if its return
  // has not taken place.
  if (!partner || !partner->cell || cell) return;
  EncounterBoard()->lineup->QueueRollGroup(actor, this, {.candidates = partner->cell->groupCells, .parent = step});
}

bool DieKind056::HasLandedBeside(Ref<RollAction> roll) const {
  // The last test fails when the thrown die has already moved on from the cell it was thrown to.
  return roll->sourceActor != actor && IsBeside(roll->targetCell) && roll->sourceActor->cell == roll->targetCell;
}

bool DieKind056::CanPostReactToRoll(Ref<RollAction> roll) {
  return roll->isThrow && HasLandedBeside(roll) && RolledPlainDew(*this);
}

void DieKind056::AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) {
  if (!HasLandedBeside(roll) || IsCurrentFaceSealed()) return;
  Say();
  const Ref<Cell> there = roll->targetCell;
  const Ref<GroupSignalAction> swap = New<GroupSignalAction>();
  // With this die on cell A and the other thrown to B, one arc runs from A to B and the other from
  // B to A. Only this die's projectile carries a callback, so the swap makes it roll and not the
  // other.
  swap->projectiles = {
      actor->CreateProjectile(there, 0,
                              {.onArrived = &RollOnArrival, .path = PathBetween(ProjectilePathType::Arc, cell, there)}),
      roll->sourceActor->CreateProjectile(cell, 0, {.path = PathBetween(ProjectilePathType::Arc, there, cell)})};
  step->EnqueueChild(swap);
}

void AddFollowingDice(DieTable& table) {
  table.Add<DieKind054>("DieKind054");
  table.Add<DieKind056>("DieKind056");
}

}  // namespace pebblor
