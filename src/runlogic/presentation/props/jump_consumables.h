#pragma once

#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/rules/objects/sprite_board_object.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {

class BoardSpriteAction;
class Cell;
class Die;
class DieActor;
class EffectAction;
class GameAction;

/// A potion that jumps onto its target, takes effect as it lands, bounces back and fades.
class JumpConsumable : public SpriteBoardObject {
 public:
  /// Only a die on the board is a target.
  bool TryUseOnDie(Ref<DieActor> actor, Callback<void()> extra = {}, Ref<GameAction> parent = nullptr) override;

 protected:
  bool Use(Ref<Cell> cell, Ref<DieActor> actor, Callback<void()> extra, Ref<GameAction> parent);
  FloatCoroutine HandleOwnAction(Ref<BoardSpriteAction> action) override;
  virtual Vec3 LandingPoint(Ref<BoardSpriteAction> action) const;
  /// Acts on each of the action's dice.
  virtual void TakeEffect(Ref<BoardSpriteAction> action);
  virtual void Affect(Ref<Die> die, Ref<BoardSpriteAction> action) {}
  virtual void OnFaded() { Remove(true); }

 private:
  void Jump(Vec3 destination);

  bool landed = false;
};

/// Sends a die back to the lineup.
class DieValueConsumable final : public JumpConsumable {
 protected:
  void Affect(Ref<Die> die, Ref<BoardSpriteAction> action) override;
};

/// Frees a die's sealed faces.
class DieCheckConsumable final : public JumpConsumable {
 protected:
  Vec3 LandingPoint(Ref<BoardSpriteAction> action) const override;
  void Affect(Ref<Die> die, Ref<BoardSpriteAction> action) override;
};

/// Rolls a die again where it stands.
class RerollConsumable final : public JumpConsumable {
 protected:
  void Affect(Ref<Die> die, Ref<BoardSpriteAction> action) override;
};

/// Puts an item on a cell. It goes once both its fade and its effect are over.
class CellEffectConsumable final : public JumpConsumable {
 public:
  bool TargetsDice() override { return false; }
  bool TryUseOnDie(Ref<DieActor> actor, Callback<void()> extra = {}, Ref<GameAction> parent = nullptr) override;
  bool TryUseOnCell(Ref<Cell> cell, Callback<void()> extra = {}, Ref<GameAction> parent = nullptr) override;

  StatusKind effectKind = StatusKind::None;

 protected:
  void TakeEffect(Ref<BoardSpriteAction> action) override;
  void OnFaded() override;

 private:
  FloatCoroutine FinishEffect(Ref<EffectAction> effect);

  bool faded = false;
  bool effectDone = false;
};

}  // namespace pebblor
