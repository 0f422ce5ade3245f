/*
 * Changes or preserves items around a die when the turn ends, and swaps the faces of a growing die
 * for stronger stages. The turn-end dice work out their cells from their own position and level,
 * then queue an animation together with the change. The face swaps form chains in which one step
 * looks for the face that the step before it put in place.
 */
#include "runlogic/content/dice/items/tending_dice.h"

#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/reacting_die.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"

namespace pebblor {
namespace {

/// When the turn ends, turns the items on and around its cell into Sparks; at level 2 into Embers.
class DieKind031 final : public DieCategory3 {
  static constexpr std::string_view kItemLine = "Item";

  void OnTurnEnding() override { TriggerNearbyItems(); }

  void TriggerNearbyItems() {
    if (!cell) return;
    // Gathered in full before anything is queued, so the set of items to change is settled first.
    List<Ref<CellItem>> items;
    for (Ref<Cell> around : cell->linkedCells) items.AddRange(around->items);
    if (level == 2) {
      QueueBrightGlow(nullptr);
    } else {
      QueueGlow(nullptr);
    }
    const ItemChange change{.kind = level == 2 ? StatusKind::Ember : StatusKind::Spark, .kindOnly = true};
    // The glow was queued before these changes, and all of them hang on no parent action.
    for (Ref<CellItem> item : items) QueueCellItemChange(item, change, nullptr);
  }

  void QueueGlow(Ref<GameAction> parent) {
    QueueMotion(this, ActorMotion::SpinHop, parent, {.onStart = Saying(this, kItemLine)});
  }
  void QueueBrightGlow(Ref<GameAction> parent) {
    QueueMotion(this, ActorMotion::Hop, parent, {.onStart = Saying(this)});
  }
};

/// Keeps the items on its cell for the next turn; at level 1 also those around it, and at level 2 those of its row.
class DieKind044 final : public ReactingDie<DieCategory4> {
  void OnActorSpawned() override { effect = SpawnParticles(die_effects::kFrost, actor->effectPointA); }

  void OnTurnEnding() override {
    if (!cell) return;
    QueueStep(nullptr, [this](Ref<GameAction> step) {
      QueueFrost(step);
      // KeptCells is asked when the step runs, so the cell and level of that moment count. It
      // returns no cells if the die has lost its place by then.
      for (Ref<Cell> kept : KeptCells()) kept->SkipNextItemExpiry();
    });
  }

  void OnActionSignal(Ref<GameAction> action) override { QueueFrost(action); }

  Cells KeptCells() const {
    if (!cell) return {};
    switch (level) {
      case 0: return {cell};
      case 1: return cell->linkedCells;
      // A cell with a previousRowCell lies in the second row; without one it lies in the first.
      case 2: return cell->previousRowCell ? cell->board->GetSecondRowCells() : cell->board->GetFirstRowCells();
      default: return {};
    }
  }

  void QueueFrost(Ref<GameAction> parent) {
    QueueMotion(this, ActorMotion::Hop, parent, {.routine = {this, &DieKind044::Sweep}});
  }

  FloatCoroutine Sweep(Ref<DieSignalAction>, Ref<Object>) {
    constexpr float kSecondsPerCell = 0.05f;
    constexpr float kPauseAfter = 0.2f;
    // Mirrors KeptCells, which keeps nothing above level 2, so no pause is spent there either.
    if (!effect || level > 2) co_return;
    if (level == 0) {
      ReplayAt(effect, actor->effectPointA);
    } else {
      // Moves one effect from cell to cell. Four kept cells take 4 x 0.05 seconds plus the closing
      // 0.2, so 0.4 in all.
      for (Ref<Cell> kept : KeptCells()) {
        ReplayUprightAt(effect, kept->GetTransform());
        co_yield CoroutineScheduler::WaitForSeconds(kSecondsPerCell);
      }
    }
    co_yield CoroutineScheduler::WaitForSeconds(kPauseAfter);
  }

  Ref<ParticleSystem> effect;
};

}  // namespace

void DieKind045::Promote(std::string_view fromKey, std::string_view toKey) {
  // Marks the faces as replaced even if one of the keys finds no face and the swap below is
  // skipped.
  MarkFacesReplaced();
  const Ref<DieFace> from = DieFaceTable::Get(fromKey);
  const Ref<DieFace> to = DieFaceTable::Get(toKey);
  if (from && to) ReplaceFaces(from, to);
}

void DieKind045::PromoteFirstRow() { Promote(DieFace::kSpecialKeyA, die_faces::kEmberAndMoss); }

// Finds only faces that already show kEmberAndMoss, so it takes effect after PromoteFirstRow or
// ResetToSecondRow.
void DieKind045::PromoteSecondRow() { Promote(die_faces::kEmberAndMoss, die_faces::kFullGrown); }

void DieKind045::PromoteSideRow() { Promote(die_faces::kFirstGrowth, die_faces::kSecondGrowth); }

void DieKind045::ResetToSecondRow() {
  MarkFacesReplaced();
  // Sets every current face whatever it was, unlike Promote, which replaces one particular face.
  SetAllCurrentFaces(DieFaceTable::Get(die_faces::kEmberAndMoss));
}

void AddTendingDice(DieTable& table) {
  table.Add<DieKind031>("DieKind031");
  table.Add<DieKind044>("DieKind044");
  table.Add<DieKind045>("DieKind045");
}

}  // namespace pebblor
