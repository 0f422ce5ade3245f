/*
 * Brings a die onto the board without a throw, in steps that the caller puts together: spawn it,
 * show a face, stand it on a cell, and in the end remove it. A spawned body belongs to the
 * encounter's lineup and to the action queue from the start, though it has no cell yet.
 */
#include "runlogic/rules/scripted_dice.h"

#include "engine/scene/transform.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/run/inventories/dice_inventory.h"

namespace pebblor {

Ref<DieActor> SpawnScriptedDie(std::string_view name) {
  const Ref<DieActor> body = DiceInventory::Instance()->CreateDie(DieCatalogue::GetByName(name))->SpawnActor();
  body->Setup();
  EncounterBoard()->lineup->Adopt(body);
  ActionQueue::Instance()->RegisterReactor(body);
  return body;
}

void ShowFirstFace(Ref<DieActor> body) {
  // The index counts from 0 and the face number from 1, so index 0 and number 1 are the same face.
  body->die->currentFaceIndex = 0;
  body->ShowRolledFace(1, nullptr);
  // Without a throw to play, the call above turns nothing.
  body->OnRollAnimationEndedWith(1);
}

void StandOn(Ref<DieActor> body, Ref<Cell> cell) {
  body->SetPosition(cell->standPoint->Position(), false);
  // Body, die and cell each keep their own link, so all three are set together.
  body->cell = cell;
  body->die->PlaceOnCell(cell);
  cell->occupant = body;
}

void RemoveScriptedBody(Ref<DieActor> body) {
  // Leaves the queue first, so that the queue does not keep a destroyed reactor.
  ActionQueue::Instance()->UnregisterReactor(body);
  if (body) body->Destroy();
}

}  // namespace pebblor
