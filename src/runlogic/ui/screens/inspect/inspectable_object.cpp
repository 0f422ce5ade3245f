/*
 * Drives an object whose lid opens on a milestone or on new dice and which can fly to a point and
 * back. ShowRow or ShowDice fills its panel, Open turns the lid, and from then on Select reports
 * the object through onSelected. The mounts pass calls on to their cards, and SlotRow keeps
 * objects in a row of slots.
 */
#include "runlogic/ui/screens/inspect/inspectable_object.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/animation/tweens.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/screens/inspect/inspect_panels.h"

namespace pebblor {
namespace {

constexpr float kLidSeconds = 0.5f;
constexpr Vec3 kOpenLidAngles{0, 180, 0};
constexpr float kFlightSeconds = 0.5f;

}  // namespace

void InspectableObject::ShowRow(Ref<MilestoneDefinition> row) {
  infoPanel->Show(row);
  groupRenderer->SetEnabled(row->group > 0);
  // Groups count from 1 and 0 means none, so group 2 takes groupColours[1]; the list needs a
  // colour for the highest group in use.
  if (row->group > 0) groupRenderer->color = groupColours[row->group - 1];
}

void InspectableObject::ShowDice(const List<Ref<DieDefinition>>& dice) {
  ClearInfo();
  infoPanel->ShowCategoryIcons(dice);
}

void InspectableObject::ClearInfo() {
  groupRenderer->SetEnabled(false);
  infoPanel->Clear();
}

Ref<MilestoneDefinition> InspectableObject::GetDefinition() const { return infoPanel->GetMilestone(); }

void InspectableObject::ResetLid() {
  infoPanel->ShowAlternate();
  lid->SetLocalRotation(kIdentity);
}

void InspectableObject::Open() {
  // The exchange sets the flag and yields its old value, so a repeated call does not turn the lid
  // again.
  if (std::exchange(opened, true)) return;
  infoPanel->ShowFirstState();
  Tweens::LocalRotate(lid, kOpenLidAngles, kLidSeconds)->OnComplete({infoPanel, &InspectInfoPanel::Pop});
  PlayEffect(sounds::kFlip);
}

void InspectableObject::SetHome(Ref<Transform> slot, Callback<void()> onReturned) {
  homeSlot = slot;
  afterReturn = onReturned;
}

void InspectableObject::ReturnHome() {
  // Without a home nothing moves, and afterReturn is not called either.
  if (homeSlot) FlyTo(homeSlot)->OnComplete(afterReturn);
}

// Join runs the turn alongside the move, so the flight takes 0.5 seconds, not 1. The sequence is
// returned so that the caller can attach what follows.
Ref<Sequence> InspectableObject::FlyTo(Ref<Transform> point) {
  const Ref<Sequence> flight = Tweens::NewSequence();
  flight->SetTarget(this);
  return flight->Append(Tweens::Move(GetTransform(), point->Position(), kFlightSeconds))
      ->Join(Tweens::Rotate(GetTransform(), point->Rotation(), kFlightSeconds));
}

void InspectableObject::Select() {
  // While the lid is closed, clicks are ignored too, as they come through here.
  if (!opened) return;
  onSelected(this);
  PlayEffect(sounds::kSelect);
}

void InspectableObject::HideBadge() { infoPanel->HideBadge(); }

void InspectableObject::SetSelected(bool focused) { infoPanel->SetBadge(focused); }

void InspectableObject::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Select();
}

void InspectDieMount::Show(Ref<DieDefinition> die) { card->Show(die); }

void InspectDieMount::Pop() { card->Pop(); }

void InspectGearMount::Show(Ref<GearDefinition> gear) { card->Show(gear); }

void InspectGearMount::BindKeywordHandlers(Ref<KeywordTooltipStack> stack) { card->BindKeywordHandlers(stack); }

void InspectGearMount::Pop() { card->Pop(); }

Ref<Transform> SlotRow::TakeFirst() {
  if (!held.IsEmpty()) held.RemoveAt(0)->SetActiveIfChanged(false);
  return slots[held.Count()];
}

void SlotRow::Add(Ref<InspectableObject> object) {
  // The count before the addition is the index of the next slot: with two held, the third goes to
  // slots[2]. The row must have a slot left.
  object->GetTransform()->SetParent(slots[held.Count()], false);
  held.Add(object);
}

}  // namespace pebblor
