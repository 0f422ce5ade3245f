#pragma once

#include "runlogic/actions/game_action.h"

// The actions by which a rule object puts work off until its turn in the queue. Each carries the object and one of its
// handlers; what the handler queues under the action runs before the action's next sibling.

namespace pebblor {

class Ability;
class AbilityEffectAction;
class BoardObjectAction;
class BoardSpriteAction;
class Cell;
class CellOverlay;
class Die;
class DieActor;
class DieKindEffectAction;
class Gear;
class GearEffectAction;
class ReactiveBoardObject;
class Relic;
class RelicEffectAction;
class SpriteBoardObject;
class StatusEffect;
class StatusEffectAction;
class VolleyAction;

using AbilityEffectHandler = Callback<void(Ref<AbilityEffectAction>)>;
using GearEffectHandler = Callback<void(Ref<GearEffectAction>)>;
/// Receives the action and its payload.
using DieKindEffectHandler = Callback<void(Ref<DieKindEffectAction>, Ref<Object>)>;
using RelicEffectHandler = Callback<void(Ref<RelicEffectAction>)>;
using StatusActionHandler = Callback<void(Ref<StatusEffectAction>)>;
using CellOverlayActionHandler = Callback<void(Ref<VolleyAction>)>;
using BoardObjectCallback = Callback<void(Ref<BoardObjectAction>)>;
using BoardSpriteHandler = Callback<void(Ref<BoardSpriteAction>)>;

/// The work of a face. The body `sourceActor` waits `delay` seconds and calls the handler.
class AbilityEffectAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<DieActor> sourceActor;
  Ref<Die> sourceDie;
  Ref<Ability> ability;
  AbilityEffectHandler handler;
  Ref<Object> payload;
  float delay = 0.0f;
  /// Copied from the parent when that is a `RollAction`.
  bool isThrow = false;
  bool isFirstThrow = false;
  bool isLastThrow = false;
};

/// The work of a piece of gear. Its die waits `delay` seconds, calls the handler and waits `postDelay`.
class GearEffectAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<DieActor> actor;
  Ref<Die> die;
  Ref<Gear> gear;
  GearEffectHandler handler;
  float delay = 0.0f;
  /// Usually the action that set the gear off.
  Ref<Object> payload;
};

/// The work of a die kind. The die waits `delay` seconds, calls the handler and awaits the follow-up.
class DieKindEffectAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<DieActor> actor;
  Ref<Die> die;
  DieKindEffectHandler handler;
  Ref<Object> payload;
  ActionRoutineCallback followUp;
  float delay = 0.0f;
};

/// The work of a relic, which calls the handler between `preDelay` and `postDelay`.
class RelicEffectAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<Relic> relic;
  RelicEffectHandler handler;
  Ref<Object> payload;
};

/// The work of a status, which calls the handler between `preDelay` and `postDelay`.
class StatusEffectAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<StatusEffect> status;
  StatusActionHandler handler;
  /// Usually the action that set the status off.
  Ref<Object> target;
};

/// The work of a cell overlay, which calls the handler between `preDelay` and `postDelay`.
class VolleyAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<CellOverlay> overlay;
  Ref<Object> subject;
  CellOverlayActionHandler handler;
  /// The action that set the overlay off.
  Ref<GameAction> trigger;
};

/// The work of a placed board object that the player has clicked.
class BoardObjectAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<ReactiveBoardObject> object;
  BoardObjectCallback callback;
};

/// The use of a consumable on a die or a cell.
class BoardSpriteAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<SpriteBoardObject> object;
  BoardSpriteHandler handler;
  /// Called after the handler.
  Callback<void()> extra;
  Ref<Cell> cell;
  Ref<DieActor> actor;
  /// Reactors may fill these in the pre phase; the consumable then acts on them instead of on its single target.
  List<Ref<Cell>> cells;
  List<Ref<DieActor>> actors;
};

}  // namespace pebblor
