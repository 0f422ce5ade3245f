#pragma once

#include <string_view>

#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/items/item_helpers.h"
#include "runlogic/rules/relic.h"
#include "runlogic/rules/rule_utils.h"

namespace pebblor {

/// The base of the catalogue's relics: how they show on the relic bar, and the deeds that several share.
class StandardRelic : public Relic {
 public:
  using enum StatusKind;

 protected:
  /// Plays the relic's animation.
  void Fire();
  /// A relic that is not enabled is dimmed; an armed one glows, since the next occasion sets it off.
  void SetEnabled(bool enabled);
  void SetArmed(bool armed);
  void ShowState(bool enabled, bool armed);

  /// Gives stardust in the relic's name: the counter that shows the gain says which relic gave it.
  void GiveMetaPoints(int amount);
  static constexpr std::string_view kMetaPointsReasonKey = "CounterStardustFromRelic";

  /// Puts `Act` at the end of the queue.
  void QueueAct();
  virtual void Act(Ref<GameAction> step) {}

  /// A throw of one of the player's dice that is going ahead: its group, and its main roll.
  static bool IsLiveThrow(Ref<RollGroupAction> group);
  static bool IsLiveThrow(Ref<RollAction> roll);

  /// Has the board throw items at random cells. `None` draws a common kind for each.
  static void Scatter(StatusKind kind, int count, Ref<GameAction> parent);
  /// Throws a die of the lineup at a random cell for the player.
  static void ThrowAnywhere(Ref<Die> die, Ref<GameAction> parent = nullptr);
};

/// A relic that changes one class of action before it is carried out.
template <class Trigger>
class InterceptingRelic : public StandardRelic {
 public:
  bool AcceptsPre(Ref<GameAction> action) override { return action.Is<Trigger>() && Wants(action.As<Trigger>()); }
  FloatCoroutine PreReact(Ref<GameAction> action) override {
    Intercept(action.As<Trigger>());
    co_return;
  }

 protected:
  virtual bool Wants(Ref<Trigger> trigger) = 0;
  virtual void Intercept(Ref<Trigger> trigger) = 0;
};

/// A relic that answers one class of action once it has been carried out.
template <class Trigger>
class ReactingRelic : public StandardRelic {
 public:
  bool AcceptsPost(Ref<GameAction> action) override { return action.Is<Trigger>() && Wants(action.As<Trigger>()); }
  FloatCoroutine PostReact(Ref<GameAction> action) override {
    Notice(action.As<Trigger>());
    co_return;
  }

 protected:
  virtual bool Wants(Ref<Trigger> trigger) = 0;
  /// By default puts `Answer` off until the trigger's other children have run.
  virtual void Notice(Ref<Trigger> trigger) { QueueAnswer(trigger, trigger); }
  /// Not called for a trigger that has been cancelled meanwhile.
  virtual void Answer(Ref<Trigger> trigger, Ref<GameAction> step) {}

  /// Without a parent, at the end of the queue.
  void QueueAnswer(Ref<Trigger> trigger, Ref<GameAction> parent) {
    QueueEffect({this, &ReactingRelic::RunAnswer}, parent, trigger);
  }

 private:
  void RunAnswer(Ref<RelicEffectAction> step) {
    const Ref<Trigger> trigger = step->payload.template As<Trigger>();
    if (trigger && !trigger->Cancelled()) Answer(trigger, step);
  }
};

/// A relic that answers the main roll of every throw, unless a kind narrows that down.
class ThrownRollRelic : public ReactingRelic<RollAction> {
 protected:
  bool Wants(Ref<RollAction> roll) override { return IsLiveThrow(roll); }
};

}  // namespace pebblor
