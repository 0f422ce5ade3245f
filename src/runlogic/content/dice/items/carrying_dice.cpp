/*
 * Both dice note the items of their cell in BeforeMove, while cell is still the one they are
 * leaving, and queue effects of the same kinds on their new cell in AfterOther. The list has to be
 * taken before the move, since afterwards cell no longer leads to the old items. DieKind134 also
 * has scripted faces for coming rolls and a stroll after its throw.
 */
#include "runlogic/content/dice/items/carrying_dice.h"

#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/data/dice/die_face_table.h"

namespace pebblor {
namespace {

constexpr float kStrollSeconds = 0.2f;

/// Wherever it moves, it drops one item for each that lay on the cell it left.
class DieKind102 final : public ReactingDie<> {
  bool AcceptsPre(Ref<GameAction> action) override { return IsInGroupMove(action) || ReactingDie::AcceptsPre(action); }
  bool CanPreReactToProjectile(Ref<ProjectileAction> move) override { return move->sourceDie == this; }

  void BeforeMove() override {
    if (cell) recordedItems = cell->items;
  }

  bool AcceptsPost(Ref<GameAction> action) override {
    return IsInGroupMove(action) || ReactingDie::AcceptsPost(action);
  }

  // Filters only moves of its own; a group move gets in through AcceptsPost without this test.
  bool CanPostReactToProjectile(Ref<ProjectileAction> move) override {
    return move->sourceDie == this && !move->Cancelled();
  }

  void AfterOther(Ref<GameAction> move) override {
    const auto moves = move.As<GroupSignalAction>();
    // A group move can go ahead while this die's part in it is cancelled, and then nothing is
    // dropped.
    if (moves && moves->FindProjectile(actor)->Cancelled()) return;
    for (Ref<CellItem> item : recordedItems) QueueEffects(cell, item->kind, 1, move);
  }

  List<Ref<CellItem>> recordedItems;
};

}  // namespace

void DieKind134::QueueTutorialFace() { scriptedFaces.Add(DieFaceTable::Get(die_faces::kLaunchToEmpty)); }

List<int> DieKind134::GetAllowedFaces(Ref<RollRecord> record) {
  // Each roll uses up one scripted face, even if sealing then rules it out. If that face shows on
  // numbers 2 and 5 and 2 is sealed, only 5 is allowed; with both sealed, the ordinary faces
  // apply.
  List<int> scripted = scriptedFaces.IsEmpty() ? List<int>() : FacesShowing(scriptedFaces.RemoveAt(0));
  scripted.RemoveIf([this](int number) { return sealedFaces.Contains(number); });
  return scripted.IsEmpty() ? Die::GetAllowedFaces(record) : scripted;
}

bool DieKind134::AcceptsPost(Ref<GameAction> action) {
  return IsInGroupMove(action) || ReactingDie::AcceptsPost(action);
}

bool DieKind134::CanPostReactToProjectile(Ref<ProjectileAction> move) {
  return move->sourceDie == this && !move->Cancelled();
}

bool DieKind134::CanPostReactToRoll(Ref<RollAction> roll) {
  return level == 2 && IsOwnThrow(roll) && !roll->Cancelled();
}

void DieKind134::BeforeMove() {
  if (cell) rememberedItems = cell->GetAvailableItems(false);
}

void DieKind134::AfterOther(Ref<GameAction> move) {
  QueueStep(move, [this](Ref<GameAction> step) { Unpack(step); });
}

void DieKind134::Unpack(Ref<GameAction> step) {
  // Leaving a bare cell passes without a spoken line.
  if (rememberedItems.IsEmpty()) return;
  Say();
  for (Ref<CellItem> item : rememberedItems) QueueEffects(cell, item->kind, 1, step, LastingLike(item));
}

void DieKind134::AnswerRoll(Ref<GameAction> step, Ref<RollAction>) {
  // The roll was accepted without a look at the cell, so that is tested here.
  if (!cell || level != 2) return;
  QueueStep(step, [this](Ref<GameAction> stroll) { HopToEmptyNeighbour(this, kStrollSeconds, stroll); });
}

void AddCarryingDice(DieTable& table) {
  table.Add<DieKind102>("DieKind102");
  table.Add<DieKind134>("DieKind134");
}

}  // namespace pebblor
