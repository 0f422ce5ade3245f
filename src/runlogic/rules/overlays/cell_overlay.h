#pragma once

#include <string>

#include "runlogic/actions/action_reactor.h"
#include "runlogic/actions/handler_actions.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/rules/item_placement.h"

namespace pebblor {

class Board;
class CellEffectDefinition;
class Sprite;

/// A lasting effect on one cell, put there by `Cell::SetOverlay`. The base does not register with the queue; a kind
/// that reacts does, and puts its work off into volley actions.
class CellOverlay : public CachedBehaviour, public IActionReactor {
 public:
  int Priority() override { return kLatePriority; }
  /// True for the overlay's own volley actions, whose handlers `React` runs.
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;

  /// `Cell::SetOverlay` calls it.
  void Attach(Ref<Cell> newCell);
  /// Sets the overlay on its cell again, so that the marker shows what has changed. An overlay without a cell has
  /// nothing to restore; either way the overlay stands where it belongs afterwards, so the answer is true.
  bool Reattach();
  /// Destroys the overlay. `Cell::ClearOverlay` calls it.
  void Remove();
  /// The queue goes on asking a reactor until it drains; this keeps an overlay that has gone from firing again.
  bool IsRemoved() const { return removed; }
  /// Makes the cell's marker pulse.
  void Pulse();

  /// The cell, for the small picture on its marker. None by default.
  virtual Ref<Sprite> GetBadge() { return nullptr; }
  /// The lineup and the board, before they put a die on the cell.
  virtual bool AllowsDie(Ref<Die> die) { return true; }
  /// Whether a consumable or a random pick may reach the cell and the die on it.
  virtual bool AllowsDiePick() { return true; }
  /// The tooltip. The row's text by default.
  virtual std::string GetText();

  Ref<Board> board;
  Ref<Cell> cell;
  Ref<CellEffectDefinition> definition;

 protected:
  /// The last step of `Attach`, and the first of `Remove`. Nothing by default.
  virtual void OnAttached() {}
  virtual void OnDetached() {}

  void QueueVolley(CellOverlayActionHandler handler, Ref<Object> subject, Ref<GameAction> parent,
                   Ref<GameAction> trigger);
  /// Queues effects that the overlay has to carry out itself, with `PlayLanding`.
  void QueueEffects(Ref<Cell> target, StatusKind kind, int count, Ref<GameAction> parent,
                    const PlacementOptions& options = {});
  FloatCoroutine PlayLanding(Ref<EffectAction> effect);

 private:
  FloatCoroutine RunVolley(Ref<VolleyAction> volley);
  FloatCoroutine LandingRoutine(Ref<EffectAction> effect);

  bool removed = false;
};

/// An overlay that is registered with the queue while it lies on its cell.
class ReactingOverlay : public CellOverlay {
 public:
  void OnEnable() override { Register(); }
  void OnDisable() override { Unregister(); }

 protected:
  void OnAttached() override { Register(); }
  void OnDetached() override { Unregister(); }

  /// The action as the kind that a test asks for; empty unless it is aimed at this cell and not cancelled.
  template <class Kind>
  Ref<Kind> HeardOnCell(Ref<GameAction> action) const {
    const Ref<Kind> heard = action.As<Kind>();
    return heard && !IsRemoved() && cell && heard->targetCell == cell && !heard->Cancelled() ? heard : nullptr;
  }
  /// Takes the overlay off its cell, unless another has replaced it by now.
  void UseUp();

 private:
  void Register();
  void Unregister();
};

}  // namespace pebblor
