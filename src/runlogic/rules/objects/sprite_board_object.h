#pragma once

#include <string>

#include "engine/ui/pointer_events.h"
#include "runlogic/actions/action_reactor.h"
#include "runlogic/actions/handler_actions.h"
#include "runlogic/actions/item_actions.h"
#include "runlogic/framework/movement/movable_object.h"
#include "runlogic/ui/framework/selection_group.h"

namespace pebblor {

class BoardObjectAnimationConfig;
class Renderer;
class RowTextPair;
class SpriteRenderer;

/// A held consumable, lying beside the board. The player selects it and uses it on a die or a cell; it reacts only to
/// the actions it queued itself, and takes its inventory entry with it when it goes.
class SpriteBoardObject : public MovableObject,
                          public IActionReactor,
                          public ISelectableItem,
                          public IPointerDownHandler,
                          public IPointerEnterHandler,
                          public IPointerExitHandler {
 public:
  using Handler = Callback<void(Ref<SpriteBoardObject>)>;

  SpriteBoardObject();

  /// The board calls these two right after it made the object.
  virtual void Init(Ref<RowTextPair> heldEntry);
  virtual void SetCallbacks(Handler activated, Handler removing, Handler focus, Handler unfocus);

  /// The board pointer, to learn whether a click means the die on a cell or the cell, and whether a die that is still
  /// in the lineup will do.
  virtual bool TargetsDice() { return true; }
  virtual bool CanTargetLineupDice() { return false; }
  /// The board pointer, on that click; the answer tells whether the object was used. By default it is not.
  virtual bool TryUseOnDie(Ref<DieActor> actor, Callback<void()> extra = {}, Ref<GameAction> parent = nullptr) {
    return false;
  }
  virtual bool TryUseOnCell(Ref<Cell> cell, Callback<void()> extra = {}, Ref<GameAction> parent = nullptr) {
    return false;
  }

  /// The object is on its way out: from now on only a forced `Remove` ends it.
  void MarkRemoved() { removed = true; }
  /// Its work is done: if it is on its way out, it goes now.
  virtual void MarkUsed();
  /// Takes the object and its inventory entry away, once.
  virtual void Remove(bool force);

  Ref<BoardObjectAnimationConfig> GetAnimationConfig();
  /// From 0 to 1. A faint object stops casting its shadow for good.
  void SetFade(float value);
  void SetExtraObjectActive(bool on);

  void SetSelected(bool on) override;
  void Submit(bool pressed) override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;
  /// Tells the board that the player picked the object, if that is allowed now.
  void Activate();

  int Priority() override { return kLatePriority; }
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;

  std::string fadeProperty;
  Ref<GameObject> extraObject;
  Ref<Renderer> bodyRenderer;
  Ref<SpriteRenderer> shadowSprite;
  Ref<GameObject> selectionMarker;
  Ref<RowTextPair> entry;
  float fade = 1.0f;
  /// Set by a kind when it queues its action, so that it acts only once.
  bool triggered = false;
  bool removed = false;
  bool used = false;

 protected:
  /// The main phase of an action from `QueueAction`. By default it calls the action's handler.
  virtual FloatCoroutine HandleOwnAction(Ref<BoardSpriteAction> action);

  void QueueAction(BoardSpriteHandler handler, Ref<Cell> cell, Ref<DieActor> actor, Callback<void()> extra,
                   Ref<GameAction> parent);
  /// `followUp` is awaited once the item is on its way.
  void QueueEffect(Ref<Cell> cell, Ref<GameAction> parent, StatusKind kind,
                   Callback<FloatCoroutine(Ref<EffectAction>)> followUp = {});

  Handler onRemoving;

 private:
  FloatCoroutine FlyItem(Ref<EffectAction> effect);

  Ref<BoardObjectAnimationConfig> animationConfig;
  Handler onActivated;
  Handler onFocus;
  Handler onUnfocus;
  bool finished = false;
};

}  // namespace pebblor
