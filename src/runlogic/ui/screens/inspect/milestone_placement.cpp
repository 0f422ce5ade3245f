/*
 * Lines up the objects of new milestones on a row of anchors and hands them on, one at a time from
 * the front or by milestone into a group's slots or onto a free spot. `held` is the state that the
 * adapter's methods share: `Collect` fills it, places are worked out from its count, and an object
 * that is handed on is taken out of it. The panel first arranges the rows reached before;
 * `PlaceAll` then sends off the rows given to `SetMilestones` and swaps the two buttons.
 */
#include "runlogic/ui/screens/inspect/milestone_placement.h"

#include <algorithm>

#include "engine/animation/ease.h"
#include "engine/scene/transform.h"
#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/inspect/inspectable_object.h"

namespace pebblor {
namespace {

constexpr float kPlacingSeconds = 0.3f;

}  // namespace

List<Ref<MilestoneDefinition>> MilestonesOfGroup(const List<Ref<MilestoneDefinition>>& rows, int group) {
  return rows.Where([&](Ref<MilestoneDefinition> row) { return row->group == group; });
}

Ref<InspectableObject> PlacementAdapter::Find(Ref<MilestoneDefinition> row) const {
  return held.Find([&](Ref<InspectableObject> object) { return object->GetDefinition() == row; });
}

void PlacementAdapter::Collect(const List<Ref<InspectableObject>>& objects) {
  // `held` has to be set before the loops, because the first one tests membership in it and
  // `CentredPlace` reads its count. `anchors` needs an entry for each held object.
  held = objects.Slice(0, kCapacity);
  for (const Ref<InspectableObject> object : objects) object->SetActiveIfChanged(held.Contains(object));
  for (int i = 0; i < held.Count(); ++i) {
    held[i]->ResetLid();
    held[i]->GetTransform()->SetParent(GetTransform());
    held[i]->SetParent(anchors[i], false);
    held[i]->GetTransform()->SetLocalPosition(CentredPlace(i));
  }
}

Ref<InspectableObject> PlacementAdapter::TakeFirst() {
  if (held.IsEmpty()) return nullptr;
  const Ref<InspectableObject> first = held.RemoveAt(0);
  // One object fewer shifts the centre as well as the indices, so each of the rest glides half a
  // pitch: of three at -1, 0 and +1, the last two end at -0.5 and +0.5.
  for (int i = 0; i < held.Count(); ++i) {
    held[i]->MoveTo(GetTransform()->TransformPoint(CentredPlace(i)), kPlacingSeconds, Ease::OutQuad);
  }
  return first;
}

// The pitch is the step between the first two anchors. With fewer than two there is none, and all
// indices share one place.
Vec3 PlacementAdapter::CentredPlace(int index) const {
  if (anchors.Count() < 2) return anchors.IsEmpty() ? kZero : anchors[0]->LocalPosition();
  const Vec3 pitch = anchors[1]->LocalPosition() - anchors[0]->LocalPosition();
  const Vec3 middle = (anchors.First()->LocalPosition() + anchors.Last()->LocalPosition()) / 2.0f;
  return middle + pitch * (static_cast<float>(index) - static_cast<float>(held.Count() - 1) / 2);
}

int PlacementAdapter::ShowRows(const Rows& rows) {
  const int count = std::min(rows.Count(), held.Count());
  for (int i = 0; i < count; ++i) {
    held[i]->ResetLid();
    held[i]->SetActiveIfChanged(true);
    held[i]->ShowRow(rows[i]);
  }
  return count;
}

void PlacementAdapter::HideBadges() {
  for (const Ref<InspectableObject> object : held) object->HideBadge();
}

Ref<InspectableObject> PlacementAdapter::PlaceAt(Ref<MilestoneDefinition> row, Ref<Transform> target,
                                                 Callback<void()> done) {
  const Ref<InspectableObject> object = Find(row);
  if (!object) return nullptr;
  object->GetTransform()->SetParent(target);
  object->ResetLid();
  object->MoveTo(target->Position(), kPlacingSeconds, Ease::Linear);
  object->RotateTo(target->Rotation(), kPlacingSeconds, Ease::Linear, done);
  held.Remove(object);
  return object;
}

void PlacementAdapter::ReturnAll(const Rows& rows, Ref<SlotRow> receiver) {
  for (const Ref<MilestoneDefinition> row : rows) {
    const Ref<InspectableObject> object = Find(row);
    if (!object) continue;
    object->ResetLid();
    receiver->Add(object);
    // `Add` keeps the local pose, so the position is cleared after it to bring the object right
    // onto its slot.
    object->GetTransform()->SetLocalPosition(kZero);
    held.Remove(object);
  }
}

void PlacementAdapter::HideRows(const Rows& rows) {
  for (const Ref<MilestoneDefinition> row : rows) {
    const Ref<InspectableObject> object = Find(row);
    if (!object) return;
    object->SetActiveIfChanged(false);
    held.Remove(object);
  }
}

void PlacementAdapter::PlaceByGroup(const Rows& rows, const List<Ref<SlotRow>>& slotRows,
                                    const List<Ref<Transform>>& freeSpots) {
  // Starts from 0 on each call and moves on even when a row has no held object, so `freeSpots`
  // needs an entry for each row without a group. A row of group 3 goes to `slotRows[2]`.
  int nextSpot = 0;
  for (const Ref<MilestoneDefinition> row : rows) {
    if (row->group > 0) {
      ReturnAll({row}, slotRows[row->group - 1]);
    } else {
      PlaceAt(row, freeSpots[nextSpot++]);
    }
  }
}

void MilestonePlacementPanel::Init() {
  placement->HideBadges();
  placeButton->AddClickHandler({this, &MilestonePlacementPanel::PlaceAll});
}

void MilestonePlacementPanel::SetDoneHandler(Callback<void()> handler) { doneButton->SetClickHandler(handler); }

void MilestonePlacementPanel::ShowMilestones(const Rows& rows) {
  Arrange(rows);
  doneButton->SetActiveIfChanged(false);
  placeButton->SetActiveIfChanged(true);
}

// Both calls take their objects out of `held`, so `PlaceAll` can still find just those that are
// left.
void MilestonePlacementPanel::Arrange(const Rows& rows) {
  placement->HideRows(MilestonesOfGroup(rows, 0));
  for (int i = 0; i < slotRows.Count(); ++i) placement->ReturnAll(MilestonesOfGroup(rows, i + 1), slotRows[i]);
}

void MilestonePlacementPanel::PlaceAll() {
  placement->PlaceByGroup(milestones, slotRows, freeAnchors);
  doneButton->SetActiveIfChanged(true);
  placeButton->SetActiveIfChanged(false);
}

}  // namespace pebblor
