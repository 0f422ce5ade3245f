/*
 * Puts new dice and overlays on the board while an encounter runs. A die gets its body first, the
 * body then joins the lineup and the action queue, and from there it is either thrown at a set of
 * candidate cells or stood straight on one. Callers pass the cells they allow, and each method
 * narrows them to those that can take the newcomer. The lineup comes from the encounter's board,
 * so an encounter with a board must exist before a die is spawned.
 */
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/rules/gear.h"
#include "runlogic/rules/overlays/cell_overlay.h"
#include "runlogic/rules/overlays/cell_overlay_factory.h"
#include "runlogic/run/inventories/dice_inventory.h"

namespace pebblor {
namespace {

using Cells = List<Ref<Cell>>;

/// Where a spawned body waits for its throw.
constexpr Vec3 kOffScreen{999, 999, 999};

Ref<DiceLineup> EncounterLineup() { return EncounterController::Instance()->board->lineup; }

// Kept apart from joining the fight, so that a caller can still change the die or its body before
// the lineup and the queue know of it.
Ref<DieActor> SpawnBody(Ref<Die> die) {
  const Ref<DieActor> actor = die->SpawnActor();
  actor->Setup();
  return actor;
}

void JoinFight(Ref<DieActor> actor) {
  EncounterLineup()->Adopt(actor);
  ActionQueue::Instance()->RegisterReactor(actor);
}

void ThrowFromOffScreen(Ref<DieActor> actor, const Cells& candidates, Ref<GameAction> parent) {
  actor->SetPosition(kOffScreen, false);
  JoinFight(actor);
  actor->RequestThrow(candidates, parent, true);
}

// No roll happens, so the starting face serves as the result: it is set before the body exists and
// reported as if the roll animation had just ended.
void StandOnCell(Ref<Die> die, Ref<Cell> cell) {
  die->currentFaceIndex = die->GetStartingFace();
  const Ref<DieActor> actor = SpawnBody(die);
  JoinFight(actor);
  // Without a roll record the first call turns nothing; it is there for the die's hook.
  actor->ShowRolledFace(die->GetFaceNumber(), nullptr);
  actor->OnRollAnimationEndedWith(die->GetFaceNumber());
  actor->SetPosition(cell->standPoint->Position(), false);
  actor->cell = cell;
  actor->stateFlags.inHand = false;
  die->PlaceOnCell(cell);
}

Cells CellsThatTake(Ref<Die> die, const Cells& among) {
  return among.Where(
      [die](Ref<Cell> cell) { return cell->IsEmpty() && (!cell->overlay || cell->overlay->AllowsDie(die)); });
}

// The drawn cell leaves the list, so it cannot be drawn twice.
Ref<Cell> TakeRandomCell(Cells& among) { return among.RemoveAt(Random::Range(0, among.Count())); }

}  // namespace

List<Ref<Die>> Board::SpawnDice(const std::string& name, int count, const Cells& among, Ref<GameAction> parent) {
  const Cells candidates = among.Where([](Ref<Cell> cell) { return cell->IsEmpty(); });
  List<Ref<Die>> spawned;
  for (int i = 0; i < count && !candidates.IsEmpty(); ++i) {
    const Ref<Die> die = DiceInventory::Instance()->CreateDie(DieCatalogue::GetByName(name));
    if (!die) return {};
    ThrowFromOffScreen(SpawnBody(die), candidates, parent);
    spawned.Add(die);
    EncounterController::Instance()->NotifyDiePlaced(die);
  }
  return spawned;
}

void Board::SpawnDiceOnCells(Ref<DieDefinition> definition, int count, Cells& among) {
  among.RemoveIf([](Ref<Cell> cell) { return !cell->IsEmpty(); });
  for (int i = 0; i < count && !among.IsEmpty(); ++i) {
    // The cell is drawn before the die is made but leaves the list only once the die exists, so a
    // failed creation uses up no cell.
    const int drawn = Random::Range(0, among.Count());
    const Ref<Die> die = DiceInventory::Instance()->CreateDie(definition);
    if (!die) return;
    StandOnCell(die, among.RemoveAt(drawn));
    EncounterController::Instance()->NotifyDiePlaced(die);
  }
}

Ref<Die> Board::SpawnDieCopy(const Cells& among, Ref<GameAction> parent, Ref<Die> source) {
  const Ref<SaveRecord> record = source->ToSaveRecord();
  const Ref<Die> copy = DiceInventory::Instance()->CreateDie(source->definition);
  // The copy must exist by now, as an overlay is asked about the very die that would land on it.
  const Cells candidates = CellsThatTake(copy, among);
  if (candidates.IsEmpty()) return nullptr;

  const Ref<DieActor> actor = SpawnBody(copy);
  copy->LoadSaveRecord(record, false);
  if (copy->gear) copy->gear->OnOwnerIsCopy();
  // The faces are set after the record is loaded, so that the source's present values are the ones
  // that remain.
  copy->SetCurrentFaces(source->currentFaces);
  copy->SetForcedFace(source->forcedFace);
  copy->SetBlockedFace(source->blockedFace);
  copy->SetLineup(EncounterLineup(), this);
  ThrowFromOffScreen(actor, candidates, parent);
  return copy;
}

Ref<Die> Board::SpawnLastSpecialDie(const Cells& among, Ref<GameAction> parent) {
  const Ref<Die> die = DiceInventory::Instance()->companion;
  const Cells candidates = CellsThatTake(die, among);
  if (candidates.IsEmpty()) return nullptr;

  const Ref<DieActor> actor = SpawnBody(die);
  actor->ShowSealedMarkers(die->sealedFaces);
  ThrowFromOffScreen(actor, candidates, parent);
  EncounterController::Instance()->NotifyDiePlaced(die);
  return die;
}

// Asking for five overlays with two bare cells left places two. The list shrinks for the caller as
// well: it loses the cells that had an overlay and those that get one.
void Board::PlaceOverlays(Ref<CellEffectDefinition> definition, int count, Cells& among) {
  if (!definition) return;
  among.RemoveIf([](Ref<Cell> cell) { return static_cast<bool>(cell->overlay); });
  for (int i = 0; i < count && !among.IsEmpty(); ++i) {
    const Ref<Cell> cell = TakeRandomCell(among);
    cell->SetOverlay(CellOverlayFactory::Create(definition));
  }
}

}  // namespace pebblor
