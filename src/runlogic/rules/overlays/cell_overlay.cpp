/*
 * Carries an overlay from its arrival on a cell to its destruction, and runs the work it has put
 * off. QueueVolley stamps an action with this overlay and a handler; when that action is offered
 * back, Accepts knows it by the stamp, and React runs the handler between the two optional delays.
 * The cell pointer and the removed flag are shared with the reacting kinds, which test both before
 * they answer an action.
 */
#include "runlogic/rules/overlays/cell_overlay.h"

#include "engine/scene/game_object.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/framework/coroutines/run_and_wait.h"
#include "runlogic/rules/rule_utils.h"

namespace pebblor {

bool CellOverlay::Accepts(Ref<GameAction> action) {
  const Ref<VolleyAction> volley = action.As<VolleyAction>();
  return volley && volley->overlay == this;
}

FloatCoroutine CellOverlay::React(Ref<GameAction> action) {
  if (const Ref<VolleyAction> volley = action.As<VolleyAction>()) co_yield RunAndWait(RunVolley(volley));
}

FloatCoroutine CellOverlay::RunVolley(Ref<VolleyAction> volley) {
  if (volley->preDelay > 0) co_yield CoroutineScheduler::WaitForSeconds(volley->preDelay);
  volley->handler(volley);
  if (volley->postDelay > 0) co_yield CoroutineScheduler::WaitForSeconds(volley->postDelay);
}

// Cell and board are set before the hook runs, because a kind's hook may already work on them, as
// the fence's does when it bars the cell.
void CellOverlay::Attach(Ref<Cell> newCell) {
  cell = newCell;
  board = EncounterBoard();
  OnAttached();
}

bool CellOverlay::Reattach() {
  if (!cell) return true;
  cell->SetOverlay(this);
  return true;
}

// The flag goes up first, so that HeardOnCell refuses whatever the queue still offers.
void CellOverlay::Remove() {
  removed = true;
  OnDetached();
  if (IsAlive()) Destroy(GetGameObject());
}

void CellOverlay::Pulse() {
  if (cell) cell->PulseMarker();
}

std::string CellOverlay::GetText() { return definition->description; }

void CellOverlay::QueueVolley(CellOverlayActionHandler handler, Ref<Object> subject, Ref<GameAction> parent,
                              Ref<GameAction> trigger) {
  const auto volley = New<VolleyAction>();
  volley->overlay = this;
  volley->handler = handler;
  volley->subject = subject;
  volley->trigger = trigger;
  QueueUnder(parent, volley);
}

void CellOverlay::QueueEffects(Ref<Cell> target, StatusKind kind, int count, Ref<GameAction> parent,
                               const PlacementOptions& options) {
  QueueOwnEffects(this, target, kind, count, parent, options);
}

FloatCoroutine CellOverlay::PlayLanding(Ref<EffectAction> effect) { co_yield RunAndWait(LandingRoutine(effect)); }

FloatCoroutine CellOverlay::LandingRoutine(Ref<EffectAction> effect) {
  PlaceOwnEffectItem(effect, IsAlive() ? GetTransform() : nullptr);
  co_return;
}

void ReactingOverlay::UseUp() {
  if (cell && cell->overlay == this) cell->ClearOverlay();
}

void ReactingOverlay::Register() { ActionQueue::Instance()->RegisterReactor(this); }

// Disabling can also come during teardown, when there may be no queue left to sign off from.
void ReactingOverlay::Unregister() {
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->UnregisterReactor(this);
}

}  // namespace pebblor
