#include "runlogic/board/cell/cell_item.h"
#include "runlogic/content/items/gear/gear_families.h"
#include "runlogic/content/items/gear/projectile_echo_gear.h"
#include "runlogic/content/items/gear/standard_gear.h"
#include "runlogic/run/random_pick.h"

namespace pebblor {
namespace {

/// Gear that moves its die to a random empty neighbour.
class SteppingGear : public StandardGear {
 protected:
  static constexpr float kQuickMove = 0.3f;
  static constexpr float kSlowMove = 0.5f;

  /// False when there is nowhere to go.
  bool StepAside(float seconds, Ref<GameAction> step, const MoveOptions& options = {}) {
    if (!IsPlaced()) return false;
    const Ref<Cell> target = PickOrNone(owner->cell->groupCells.Where([](Ref<Cell> cell) { return cell->IsEmpty(); }));
    if (!target) return false;
    Say();
    owner->actor->QueueProjectile(target, seconds, step, options);
    return true;
  }
};

/// Its die moves on after every throw.
class EmptyCellShotGear final : public SteppingGear {
  bool MatchesRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    if (StepAside(kQuickMove, step)) PlayActionSound();
  }
};

/// Its die shies away from a die that is thrown next to it.
class NeighbourLandingShotGear final : public SteppingGear {
  bool MatchesRoll(Ref<RollAction> roll) override {
    return !IsOwn(roll) && roll->isThrow && roll->sourceDie->IsActiveKind() && IsNeighbour(roll->targetCell);
  }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override { StepAside(kSlowMove, step); }
};

/// As the first of the turn, its die moves on and rolls again there.
class LeapGear final : public SteppingGear {
  bool MatchesRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll) && roll->isFirstThrow; }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    if (StepAside(kQuickMove, step, {.onArrived = {this, &LeapGear::RollAgain}})) PlayActionSound();
  }
  void RollAgain(Ref<GameAction> move, Ref<Cell>, Ref<Cell>, Ref<DieActor>, Ref<GameAction>) { owner->QueueRoll(move); }
};

/// Sweeps the items that its die is thrown onto to random neighbours.
class ItemScatterGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    if (NeighboursWithRoom().IsEmpty()) return;
    Say();
    for (Ref<CellItem> item : owner->cell->items) Sweep(item, owner->cell, step);
  }

  List<Ref<Cell>> NeighboursWithRoom() const {
    if (!IsPlaced()) return {};
    return owner->cell->groupCells.Where([](Ref<Cell> cell) { return !cell->IsFull(); });
  }
  void Sweep(Ref<CellItem> item, Ref<Cell> source, Ref<GameAction> parent) {
    const Ref<Cell> target = PickOrNone(NeighboursWithRoom());
    if (!target) return;
    owner->QueueItemTransfer(item, source, target, parent,
                             {.targetFull = {this, &ItemScatterGear::TryElsewhere}, .onSource = true});
  }
  void TryElsewhere(Ref<ItemTransferAction> refused) { Sweep(refused->item, refused->sourceCell, refused); }
};

}  // namespace

void AddMovingGear(GearKindTable& table) {
  table.Add<EmptyCellShotGear>("EmptyCellShot");
  table.Add<NeighbourLandingShotGear>("NeighbourLandingShot");
  table.Add<LeapGear>("Leap");
  table.Add<ItemScatterGear>("ItemScatter");
  table.Add<ProjectileEchoGear>(gear_key::kProjectileEcho);
}

}  // namespace pebblor
