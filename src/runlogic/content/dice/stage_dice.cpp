#include "runlogic/content/dice/stage_dice.h"

#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/ui/screens/dice/speech_bubble.h"

namespace pebblor {
namespace {

constexpr std::string_view kFireLine = "Fire";
constexpr std::string_view kHitLine = "Hit";
constexpr std::string_view kHitsLabel = "DieCracks";
constexpr float kChargeSeconds = 0.3f;
constexpr std::string_view kShotSpentSpeech = "Speech_DieKind058_Line_Spent";
constexpr std::string_view kBrokenByDewSpeech = "Speech_DieKind059_Line_Crumble";
constexpr std::string_view kBrokenByPushSpeech = "Speech_DieKind059_Line_Pushed";

/// Says the line where the die stands, in a bubble hung from its cell, so that it stays in sight after the body
/// that said it has gone at once.
void SayWhereItStands(Ref<Die> die, std::string_view speechKey) {
  const Ref<Cell> cell = die->cell;
  if (!cell || !die->actor) return;
  SayLine(die, speechKey);
  for (Ref<SpeechBubble> bubble : die->actor->speechAnchor->GetComponentsInChildren<SpeechBubble>()) {
    bubble->GetTransform()->SetParent(cell->GetTransform(), true);
  }
}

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
  // Its one shot spent, it says so as it goes, after the line on its strike: that line alone did not tell why it left.
  LeaveSaying(parent, kShotSpentSpeech);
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
  SayWhereItStands(this, kBrokenByDewSpeech);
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
  SayWhereItStands(this, kBrokenByPushSpeech);
  Shatter();
  return false;
}

std::string DieKind059::ExtraDescription() { return CounterText(UiTextOf(kHitsLabel), hits, kHitsToBreak); }

}  // namespace pebblor
