/*
 * Keeps a small record about the cells of the board for each die, shows it through markers and
 * hands it back as kinds or as items. One die deals offers that are taken from it, one remembers a
 * snapshot of the board, and one picks cells that echo its own drops. The markers hold no game
 * state: they follow the records, so code that changes a record must redraw or move them
 * afterwards. Selecting a die shows its markers and deselecting it hides them. Markers and records
 * are matched by their position in the lists, so both must keep the same order.
 */
#include "runlogic/content/dice/items/marking_dice.h"

#include "runlogic/board/item_handling.h"
#include "runlogic/content/abilities/kind_markers.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {
namespace {

constexpr std::string_view kOwnCellLine = "Here";
constexpr std::string_view kAroundLine = "Around";
constexpr float kPauseBeforeMemorising = 0.2f;
constexpr int kRecalledItemRounds = 3;
constexpr int kUpgradedMarkCount = 3;

}  // namespace

void DieKind081::OnActorSpawned() {
  markers = MarkEveryCell<KindMarkerTrio>(die_effects::kOfferMarker);
  UpdateMarkers();
  ShowMarkers(markers, false);
}

void DieKind081::DespawnActor() {
  Die::DespawnActor();
  DestroyMarkers(markers);
}

void DieKind081::OnSelectedChanged(bool selected) {
  Die::OnSelectedChanged(selected);
  ShowMarkers(markers, selected);
}

void DieKind081::ClearFaceOverrides() {
  Die::ClearFaceOverrides();
  Deal();
}

void DieKind081::Deal() {
  offers.Clear();
  for (int index = 0; index < Board::kCellCount; ++index) {
    const int seed = RunManager::Instance()->random->Next(RunStream::Choices);
    // The pick is an index into dealWeights, so index 1 becomes an offer of two kinds. Size 3
    // equals the number of offerKinds and takes the whole list. The weights must not outnumber the
    // kinds, or PickDistinct would be asked for more kinds than there are.
    const int size = GameUtils::WeightedPickSeeded(dealWeights, seed) + 1;
    offers.Set(index, size == offerKinds.Count() ? offerKinds : GameUtils::PickDistinct(offerKinds, size));
  }
  UpdateMarkers();
}

void DieKind081::UpdateMarkers() {
  // The position of a marker doubles as the cell index under which Deal stored the offer.
  for (int i = 0; i < markers.Count(); ++i) {
    if (markers[i]) markers[i]->Show(offers.Get(i));
  }
}

StatusKind DieKind081::TakeOneKind(Ref<Cell> from) {
  // A reference, so that the removal below changes the stored offer. An offer of Ember and Moss
  // gives one of them, then the other, then None; at level 1 it stays whole and can give the same
  // kind again.
  List<StatusKind>& offer = offers[from->index];
  if (offer.IsEmpty()) return StatusKind::None;
  const StatusKind taken = PickOne(offer);
  if (level != 1) offer.Remove(taken);
  UpdateMarkers();
  return taken;
}

List<StatusKind> DieKind081::TakeAllKinds(Ref<Cell> from) {
  const List<StatusKind> taken = offers.Get(from->index);
  if (level != 1) offers[from->index].Clear();
  UpdateMarkers();
  return taken;
}

void DieKind112::OnActorSpawned() {
  markers = MarkEveryCell<KindParticleSet>(die_effects::kMemoryMarker);
  RefreshMarkers();
}

void DieKind112::DespawnActor() {
  Die::DespawnActor();
  DestroyMarkers(markers);
}

void DieKind112::KnockOut() {
  Die::KnockOut();
  DestroyMarkers(markers);
}

void DieKind112::OnSelectedChanged(bool selected) {
  Die::OnSelectedChanged(selected);
  ShowMarkers(markers, selected);
}

void DieKind112::ClearFaceOverrides() {
  Die::ClearFaceOverrides();
  rememberedKinds.Clear();
  RefreshMarkers();
}

void DieKind112::OnTurnStarted() {
  QueueMotionThenSay(this, ActorMotion::Hop, nullptr)->delayAfter = kPauseBeforeMemorising;
  // Queued behind the hop and its pause, so the board is read when this step runs and not at the
  // moment the turn starts.
  QueueStep(nullptr, [this](Ref<GameAction>) { Memorise(); });
}

void DieKind112::AfterAbilityEffect(Ref<AbilityEffectAction> action) {
  if (actor) QueueMotionThenSay(this, ActorMotion::Hop, action);
}

void DieKind112::Memorise() {
  rememberedKinds.Clear();
  // A cell without items gets an entry too. ReapplyHere therefore still speaks and returns true
  // there, although it has nothing to drop.
  for (Ref<Cell> each : EncounterBoard()->cells) rememberedKinds.Add(each, KindsOf(each->GetAvailableItems(false)));
  RefreshMarkers();
}

// Gives marker i the i-th remembered list, so the map must yield its cells in the order in which
// the markers were made.
void DieKind112::RefreshMarkers() {
  // A marker without a memory is emptied, so that a forgotten board does not go on showing its old items.
  const List<List<StatusKind>> byCell = rememberedKinds.Values();
  for (int i = 0; i < markers.Count(); ++i) {
    if (markers[i]) markers[i]->Show(byCell.HasIndex(i) ? byCell[i] : List<StatusKind>());
  }
}

bool DieKind112::ReapplyHere(std::string_view line, bool persistent, Ref<GameAction> parent) {
  // There is no entry between ClearFaceOverrides and the next Memorise, so a face used in that
  // time brings back nothing.
  if (!cell || !rememberedKinds.Contains(cell)) return false;
  Say(line);
  for (StatusKind item : rememberedKinds.At(cell)) QueueEffects(cell, item, 1, parent, {.persistent = persistent});
  return true;
}

void DieKind112::ReapplyOnOwnCell(bool persistent, Ref<GameAction> parent) {
  ReapplyHere(kOwnCellLine, persistent, parent);
}

void DieKind112::ReapplyAround(bool persistent, Ref<GameAction> parent) {
  // Besides ending the call when nothing is remembered, this guarantees that the die has a cell,
  // which the loop below dereferences.
  if (!ReapplyHere(kAroundLine, persistent, parent)) return;
  for (Ref<Cell> neighbour : cell->groupCells) {
    for (StatusKind item : rememberedKinds.Get(neighbour)) {
      // The persistent flag counts for the own cell alone; here each item gets three rounds
      // whatever the caller passed.
      QueueEffects(neighbour, item, 1, parent,
                   {.timed = true, .duration = kRecalledItemRounds, .source = neighbour->standPoint});
    }
  }
}

void DieKind116::DespawnActor() {
  Die::DespawnActor();
  DestroyMarkers(markerEffects);
}

void DieKind116::KnockOut() {
  Die::KnockOut();
  DestroyMarkers(markerEffects);
}

void DieKind116::OnSelectedChanged(bool selected) {
  Die::OnSelectedChanged(selected);
  // Right after the upgrade there can be three effects but still two marked cells. The slice then
  // shows the first two and leaves out the third, which has not been placed yet.
  ShowMarkers(markerEffects.Slice(0, markedCells.Count()), selected);
}

void DieKind116::ClearFaceOverrides() {
  Die::ClearFaceOverrides();
  ChooseMarkedCells();
}

void DieKind116::LogCommandEvent(Ref<DieUpgradeDefinition> row, bool silent) {
  Die::LogCommandEvent(row, silent);
  // Raises the number of marks but leaves the current choice alone; the third cell comes with the
  // next ChooseMarkedCells.
  if (row->number == 1) markCount = kUpgradedMarkCount;
  EnsureMarkEffects();
}

void DieKind116::EnsureMarkEffects() {
  // Starts at the number of effects already there, so going from two marks to three spawns one. A
  // spawn that yields nothing is skipped, which can leave the list shorter than markCount.
  for (int i = markerEffects.Count(); i < markCount; ++i) {
    if (const auto mark = SpawnParticles(die_effects::kEchoMark, CachedTransform())) markerEffects.Add(mark);
  }
  ShowMarkers(markerEffects, false);
}

void DieKind116::ChooseMarkedCells() {
  markedCells = GameUtils::PickDistinct(EncounterBoard()->cells, markCount);
  if (markerEffects.Count() < markCount) EnsureMarkEffects();
  // Bounded by both lists, since either can be the shorter one: effects may have failed to spawn,
  // and an effect may have no cell yet.
  for (int i = 0; i < markerEffects.Count() && i < markedCells.Count(); ++i) {
    markerEffects[i]->GetTransform()->SetPositionAndRotation(markedCells[i]->GetTransform()->Position(), kIdentity);
  }
}

bool DieKind116::CanPostReactToEffect(Ref<EffectAction> effect) {
  return effect->sourceDie == this && LandedHere(effect) && markedCells.Contains(cell);
}

void DieKind116::AnswerEffect(Ref<GameAction> step, Ref<EffectAction> effect) {
  // The own cell is left out because the original item already landed there, and an echo on it
  // could set off this answer again.
  for (Ref<Cell> mark : CellsExcept(markedCells, cell)) QueueEffects(mark, effect->kind, 1, step, LastingLike(effect));
}

void AddMarkingDice(DieTable& table) {
  table.Add<DieKind081>("DieKind081");
  table.Add<DieKind112>("DieKind112");
  table.Add<DieKind116>("DieKind116");
}

}  // namespace pebblor
