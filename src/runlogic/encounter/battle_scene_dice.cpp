// The hostile dice of the battle scene.

#include "runlogic/actions/action_queue.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/strike_die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/encounter/battle_scene_controller.h"
#include "runlogic/encounter/battle_scene_keys.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/run/inventories/dice_inventory.h"

namespace pebblor {
namespace {

/// Where a body waits, unseen, until it is thrown.
constexpr Vec3 kOffStage{999, 999, 999};
constexpr int kGuardCells[] = {1, 6};

bool IsGuard(Ref<Die> die) { return die && die->Key() == battle_keys::kGuardDie; }

bool IsGone(Ref<Die> die) { return !die || !die->actor || die->actor->stateFlags.removed; }

/// A die with a body that the queue knows. None for a name that the catalogue lacks.
Ref<Die> SpawnOffStage(std::string_view name) {
  const Ref<Die> die = DiceInventory::Instance()->CreateDie(DieCatalogue::GetByName(name));
  if (!die) return nullptr;
  const Ref<DieActor> actor = die->SpawnActor();
  actor->Setup();
  EncounterBoard()->lineup->Adopt(actor);
  actor->SetPosition(kOffStage, false);
  ActionQueue::Instance()->RegisterReactor(actor);
  return die;
}

template <class Test>
int CountSpecialDice(Test test) {
  return EncounterBoard()->cells.CountIf([&](Ref<Cell> cell) {
    const Ref<Die> die = cell->OccupantDie();
    return die && !die->IsActiveKind() && test(die);
  });
}

}  // namespace

void BattleSceneController::SpawnDie(std::string_view definitionName, Ref<Cell> target,
                                     const List<Ref<Cell>>& candidates) {
  const Ref<Die> die = SpawnOffStage(definitionName);
  if (!die) return;
  if (target && candidates.IsEmpty()) {
    die->actor->TryMoveToCell(target);
  } else {
    die->actor->RequestThrow(candidates.IsEmpty() ? EncounterBoard()->cells : candidates, nullptr);
  }
  spawnedStrikeDice.Add(die.As<StrikeDie>());
  EncounterController::Instance()->NotifyDiePlaced(die);

  if (definitionName != battle_keys::kSpecialDie) return;
  specialDie = die;
  for (int i = 0; i < pendingSeals; ++i) specialDie->SealRandomFace();
}

void BattleSceneController::SpawnFixedDieOnCell(Ref<Cell> cell) {
  if (!cell) cell = EncounterBoard()->GetRandomEmptyCell();
  // It waits off stage like every die that the scene brings in, rather than standing in sight where it was made until
  // the queue comes to its throw.
  const Ref<Die> die = cell ? SpawnOffStage(battle_keys::kCommonDie) : nullptr;
  if (!die) return;
  die->actor->TryMoveToCell(cell);
  spawnedStrikeDice.Add(die.As<StrikeDie>());
}

void BattleSceneController::PlaceKind015Pair() {
  for (int index : kGuardCells) {
    const Ref<Cell> cell = EncounterBoard()->cells[index];
    const Ref<Die> die = SpawnOffStage(battle_keys::kGuardDie);
    die->actor->cell = cell;
    // No throw brings a guard to its cell, so its body is put where it stands, in sight, and not left off stage.
    die->actor->SetPosition(cell->standPoint->Position(), false);
    die->PlaceOnCell(cell);
    spawnedKind015Dice.Add(die);
  }
}

void BattleSceneController::ActStrikeDice(bool skipGuards) {
  spawnedStrikeDice.RemoveIf([](Ref<StrikeDie> die) { return !die; });
  // A die that leaves takes itself out of the list.
  for (Ref<StrikeDie> die : List(spawnedStrikeDice)) {
    if (die && !(skipGuards && IsGuard(die))) die->Act(nullptr);
  }
}

void BattleSceneController::ForgetDie(Ref<StrikeDie> die) {
  spawnedStrikeDice.Remove(die);
  spawnedKind015Dice.Remove(die);
}

int BattleSceneController::CountKind015OnBoard() {
  spawnedKind015Dice.RemoveIf(IsGone);
  return CountSpecialDice(IsGuard);
}

int BattleSceneController::CountStrikeDiceOnBoard() {
  spawnedStrikeDice.RemoveIf(IsGone);
  return CountSpecialDice([](Ref<Die> die) { return die.Is<StrikeDie>() && !IsGuard(die); });
}

bool BattleSceneController::SealSpecialDieFace(std::string_view definitionName) {
  if (definitionName != battle_keys::kSpecialDie) return false;
  if (specialDie) return specialDie->SealRandomFace();
  ++pendingSeals;
  return true;
}

// The effect that unseals a named die asks here when that die is the scene's special one, so a special die that is
// there has its seals cleared rather than only being looked at.
bool BattleSceneController::AskSpecialDie(std::string_view definitionName) {
  if (definitionName == battle_keys::kSpecialDie && specialDie) return specialDie->UnsealAllFaces();
  return SealSpecialDieFace(definitionName);
}

void BattleSceneController::OnDiePlaced(Ref<Die> die) {
  if (IsGuard(die)) spawnedKind015Dice.AddUnique(die);
}

}  // namespace pebblor
