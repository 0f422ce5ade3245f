#include "runlogic/content/dice/stage_dice.h"

#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"

namespace pebblor {
namespace {

constexpr std::string_view kFireLine = "Fire";
constexpr std::string_view kHitLine = "Hit";
constexpr std::string_view kHitsLabel = "DieCracks";
constexpr float kChargeSeconds = 0.3f;

}  // namespace

List<int> DieKind058::GetAllowedFaces(Ref<RollRecord> record) {
  if (std::exchange(firstRollDone, true)) return Die::GetAllowedFaces(record);
  return FacesWithout(*this, die_faces::kTurretRetreat);
}

void DieKind058::Fire() {
  if (!actor) return;
  Say(kFireLine);
  if (!cell || direction == Side::None) return;
  actor->QueueProjectile(cell->GetNeighbour(direction), kChargeSeconds, nullptr,
                         {.onBlocked = {this, &DieKind058::OnHit}, .side = direction});
}

void DieKind058::OnHit(Ref<GameAction> move, Ref<Cell>, Ref<Cell> hit, Ref<DieActor>) {
  Say(kHitLine);
  if (hit && !hit->IsEmpty()) {
    QueueLunge(this, hit, move);
    hit->OccupantDie()->QueueDieCommand(move);
  }
  QueueIdleCallback(move);
}

void DieKind058::QueueIdleCallback(Ref<GameAction> parent) {
  if (actor) actor->QueueCallback(parent);
}

bool DieKind058::LeaveInstead() {
  if (actor) LeaveSaying(nullptr, kSentOffSpeech);
  return false;
}

bool DieKind059::CanPostReactToEffect(Ref<EffectAction> effect) {
  return !broken && !effect->Cancelled() && IsBeside(effect->targetCell) && effect->HasPlacedItem() &&
         effect->placedItem->IsKind(StatusKind::Dew);
}

void DieKind059::AfterEffect(Ref<EffectAction>) {
  if (++hits < kHitsToBreak) return;
  broken = true;
  Shatter();
}

void DieKind059::Shatter() {
  if (!actor) return;
  actor->VacateCell();
  // Or it would go on answering for a cell that another die may take.
  PlaceOnCell(nullptr);
  actor->Destroy();
  actor->QueueCallback(nullptr);
}

bool DieKind059::ShatterInstead() {
  Shatter();
  return false;
}

std::string DieKind059::ExtraDescription() { return CounterText(UiTextOf(kHitsLabel), hits, kHitsToBreak); }

}  // namespace pebblor
