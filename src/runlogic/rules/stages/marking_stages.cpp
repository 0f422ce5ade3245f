/*
 * Stages that mark cells and judge rolls or effects by them. `Begin` draws the cells and shows the
 * markers, and each new turn draws again. One family keeps a list of cells with a parallel list of
 * markers; the others have a single cell and a single marker, which is moved about. For rolls,
 * `IsCountedThrow` compares the target cell with the mark and `HandleThrow` scores, drops items or
 * queues the die's command; `KindSwapCellsStage` instead changes effects before they run.
 */
#include "runlogic/rules/stages/marking_stages.h"

#include "engine/graphics/particle_system.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "runlogic/actions/roll_actions.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/abilities/tinted_particle.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/rules/rule_prefabs.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"

namespace pebblor {
namespace {

template <class Marker>
Ref<Marker> SpawnMarker(std::string_view prefab, const Stage& stage) {
  return Instantiate<Marker>(AssetLibrary::Instance()->GetPrefabB(prefab), stage.GetTransform());
}

template <class Marker>
void ShowOn(Ref<Marker> marker, Ref<Cell> cell) {
  marker->GetTransform()->SetPosition(cell->standPoint->Position());
  marker->Play();
}

void ClearCellOverlays() { EncounterController::Instance()->ClearCellOverlays(); }

void RestartSinceThrow() { RunManager::Instance()->SetIntVariable(kSinceThrowVariable, 0); }

bool IsOrdinaryThrow(const RollAction& roll) { return roll.isThrow && roll.sourceDie->IsActiveKind(); }

bool HasDieAndBody(const RollAction& roll) { return roll.sourceDie && roll.sourceActor; }

}  // namespace

void MultiMarkStage::Begin() {
  ReactingStage::Begin();
  // The list is already filled when `TakeOver` ran before `Begin`. Drawing anew would lose the
  // cells that were carried over.
  if (markedCells.IsEmpty()) {
    Refresh();
  } else {
    PlaceMarkers();
  }
}

void MultiMarkStage::Dispose() {
  markedCells.Clear();
  markers.Clear();
  ReactingStage::Dispose();
}

void MultiMarkStage::Refresh() {
  markedCells = EncounterBoard()->PickRandomCells(markCount);
  PlaceMarkers();
}

void MultiMarkStage::AddMarks(int count) {
  markedCells.AddRange(EncounterBoard()->PickRandomCells(count, markedCells));
  // Later turns draw `markCount` cells, so the change lasts: 3 marks and 2 more make 5 now, and 5
  // are asked for at the next `Refresh`.
  markCount = markedCells.Count();
  PlaceMarkers();
}

void MultiMarkStage::RemoveMarks(int count) {
  // Asking for more than there are is allowed: with 2 marks and a count of 5, the loop stops after
  // two rounds and leaves none.
  for (int i = 0; i < count && !markedCells.IsEmpty(); ++i) {
    const int index = Random::Range(0, markedCells.Count());
    markedCells.RemoveAt(index);
    // Removed at the same index as the cell, so that marker i still belongs to cell i. This needs
    // a marker for each marked cell, which `PlaceMarkers` provides.
    Destroy(markers.RemoveAt(index));
  }
  markCount = markedCells.Count();
}

void MultiMarkStage::PlaceMarkers() {
  for (int i = 0; i < markedCells.Count(); ++i) {
    // Markers are reused and just the missing ones are made: with 3 markers and 5 cells, two are
    // added. All five are then moved and played again.
    if (!markers.HasIndex(i)) markers.Add(SpawnMarker<ParticleSystem>(markerPrefab, *this));
    ShowOn(markers[i], markedCells[i]);
  }
}

MarkedCellsStage::MarkedCellsStage() : MultiMarkStage(rule_prefabs::kBonusMarker) {}

void MarkedCellsStage::Configure(int newBonus, int newMarkCount, int newPerThrowChange) {
  bonus = newBonus;
  markCount = newMarkCount;
  perThrowChange = newPerThrowChange;
}

void MarkedCellsStage::TakeOver(Ref<Stage> previous) {
  const Ref<MarkedCellsStage> same = previous ? previous.As<MarkedCellsStage>() : nullptr;
  if (!same) return;
  markedCells = same->markedCells;
  // The count comes from the cells actually taken over, so the next turn draws as many as are
  // marked now. With a stage of another kind, the values set by `Configure` stay.
  Configure(same->bonus, markedCells.Count(), same->perThrowChange);
}

void MarkedCellsStage::Dispose() {
  ClearCellOverlays();
  MultiMarkStage::Dispose();
}

// `Begin`, `Refresh` and `AddMarks` all reach the markers through this override, so the overlays
// are cleared before each new placing.
void MarkedCellsStage::PlaceMarkers() {
  ClearCellOverlays();
  MultiMarkStage::PlaceMarkers();
}

bool MarkedCellsStage::IsCountedThrow(Ref<RollAction> roll) { return IsOrdinaryThrow(*roll); }

void MarkedCellsStage::HandleThrow(Ref<RollAction> roll) {
  RestartSinceThrow();
  if (!HasDieAndBody(*roll)) return;
  // The two amounts add up: with a change of -1 and a bonus of 3, a throw onto a marked cell gives
  // 2 and any other gives -1. A cell that is marked twice still earns the bonus once.
  SceneControllerA::AddToTrackedVariable(perThrowChange);
  if (markedCells.Contains(roll->targetCell)) SceneControllerA::AddToTrackedVariable(bonus);
}

KindSwapCellsStage::KindSwapCellsStage() : MultiMarkStage(rule_prefabs::kKindSwapMarker) {}

void KindSwapCellsStage::OnTurnStarted(int) {
  ClearCellOverlays();
  Refresh();
}

bool KindSwapCellsStage::AcceptsPre(Ref<GameAction> action) {
  const Ref<EffectAction> effect = Heard<EffectAction>(action);
  if (!effect || !effect->sourceDie) return false;
  // The die must stand on the very cell that the effect aims at. What it sends to another cell
  // keeps its kind, even if that cell is marked.
  return effect->sourceDie->cell == effect->targetCell && markedCells.Contains(effect->targetCell);
}

FloatCoroutine KindSwapCellsStage::PreReact(Ref<GameAction> action) {
  // Changes the action itself, so whatever reads its kind afterwards sees a Spark.
  action.As<EffectAction>()->kind = StatusKind::Spark;
  co_return;
}

void TargetCellStage::Configure(StatusKind kind, int count) {
  itemKind = kind;
  itemCount = count;
}

void TargetCellStage::Begin() {
  ReactingStage::Begin();
  // The marker has to exist before the next two calls, which both use it.
  marker = SpawnMarker<TintedParticle>(rule_prefabs::kTargetMarker, *this);
  UpdateMarkerLook();
  MoveTarget(true);
}

void TargetCellStage::Dispose() {
  ClearCellOverlays();
  ReactingStage::Dispose();
}

void TargetCellStage::UpdateMarkerLook() {
  // For the other kinds neither call is made, and the marker keeps the look of its prefab.
  if (itemKind == StatusKind::None) marker->UseGradient();
  if (itemKind == StatusKind::Spark) marker->UseColour();
}

void TargetCellStage::MoveTarget(bool fromScene) {
  ClearCellOverlays();
  const Ref<SceneControllerA> scene = SceneControllerA::Instance();
  // When the stage begins it takes the scene's remembered cell, if there is one, and so can carry
  // on where an earlier target was. At a new turn it draws at random, which may give the same cell
  // again.
  targetCell = fromScene && scene->rememberedCell ? scene->rememberedCell : PickOne(EncounterBoard()->cells);
  ShowOn(marker, targetCell);
  // Written back after every move, so the scene knows the latest target.
  scene->rememberedCell = targetCell;
}

bool TargetCellStage::IsCountedThrow(Ref<RollAction> roll) {
  return IsOrdinaryThrow(*roll) && roll->targetCell == targetCell;
}

void TargetCellStage::HandleThrow(Ref<RollAction> roll) {
  RestartSinceThrow();
  if (HasDieAndBody(*roll)) QueueEffects(targetCell, itemKind, itemCount, roll);
}

void SealingMarkStage::Begin() {
  ReactingStage::Begin();
  marker = SpawnMarker<ParticleSystem>(markerPrefab, *this);
  MoveMarker();
}

void SealingMarkStage::MoveMarker() {
  // A plain draw from all cells, so the mark can stay where it was.
  markedCell = PickOne(EncounterBoard()->cells);
  ShowOn(marker, markedCell);
}

void SealingMarkStage::HandleThrow(Ref<RollAction> roll) {
  // The counted rolls differ between the two derived stages; what happens to the die is the same
  // for both.
  if (HasDieAndBody(*roll)) roll->sourceDie->QueueDieCommand(roll);
}

MarkedCellCommandStage::MarkedCellCommandStage() : SealingMarkStage(rule_prefabs::kDangerMarker) {}

bool MarkedCellCommandStage::IsCountedThrow(Ref<RollAction> roll) {
  return roll->isThrow && roll->targetCell == markedCell;
}

UnmarkedCellCommandStage::UnmarkedCellCommandStage() : SealingMarkStage(rule_prefabs::kSafeMarker) {}

bool UnmarkedCellCommandStage::IsCountedThrow(Ref<RollAction> roll) {
  // After any roll the mark has had its say for this turn.
  marker->Stop();
  // With the mark on cell A, a roll onto cell B counts in round 1 but not in round 2.
  return roll->round == 1 && roll->targetCell != markedCell;
}

}  // namespace pebblor
