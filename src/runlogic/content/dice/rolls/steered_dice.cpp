#include "runlogic/content/dice/rolls/steered_dice.h"

#include "runlogic/actions/die_actions.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/data/dice/die_face_table.h"

namespace pebblor {
namespace {

/// Sent back to the lineup, it will land on the same face again.
class DieKind047 final : public DieCategory4 {
  // The recall names the die that it takes back, whose face is pinned. The gear's refusal still keeps it on its cell.
  bool CanLeaveCellNow(Ref<GameAction> action) override {
    if (!Die::CanLeaveCellNow(action)) return false;
    const auto recall = action.As<DieValueAction>();
    if (const Ref<Die> recalled = recall ? recall->targetDie : nullptr)
      recalled->SetForcedFace(recalled->GetCurrentFace());
    return true;
  }
};

}  // namespace

void DieKind034::EnqueueLevelFace() {
  if (level == 1) pendingRows.Add(DieFaceTable::Get(die_faces::kEmberAndMoss));
  if (level == 2) pendingRows.Add(DieFaceTable::Get(die_faces::kOneOfEach));
}

List<int> DieKind034::TakeQueuedFaces() {
  return pendingRows.IsEmpty() ? List<int>() : Unsealed(*this, FacesShowing(pendingRows.RemoveAt(0)));
}

List<int> DieKind034::GetAllowedFaces(Ref<RollRecord> record) {
  const List<int> loaded = TakeQueuedFaces();
  return loaded.IsEmpty() ? Die::GetAllowedFaces(record) : loaded;
}

void DieKind038::ClearFaceOverrides() {
  Die::ClearFaceOverrides();
  isArmed = false;
}

void AddSteeredDice(DieTable& table) {
  table.Add<DieKind034>("DieKind034");
  table.Add<DieKind038>("DieKind038");
  table.Add<DieKind047>("DieKind047");
}

}  // namespace pebblor
