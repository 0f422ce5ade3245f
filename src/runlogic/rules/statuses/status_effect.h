#pragma once

#include <string>

#include "runlogic/actions/action_reactor.h"
#include "runlogic/actions/handler_actions.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {

class RollAction;
class RollGroupAction;
class StatusEffectDefinition;

/// A rule that holds for the whole board while it is in the `RunStatusList`, at most until the encounter ends. Adding a
/// status that is there already stacks it. The list calls the hooks; by default they do nothing.
class StatusEffect : public Object, public IActionReactor {
 public:
  int Priority() override { return kEarlyPriority; }
  /// True for the status's own actions, whose handlers `React` runs.
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;

  /// When it joins the list as a new entry. Registers it with the queue.
  virtual void OnAdded();
  /// Right after `OnAdded`, but only if the encounter is not busy then.
  virtual void OnSettled() {}
  /// When it leaves the list. Unregisters it.
  virtual void OnRemoved();
  virtual void OnTurnStarted() {}
  virtual void OnRoundChanged(int round) {}
  /// `AddStack`, after the count went up.
  virtual void OnStackAdded() {}
  /// The effect engine and the twists, with their parameter text, before they add the status.
  virtual void ApplyParameters(const std::string& parameters) {}
  /// The status panels. The row's text by default.
  virtual std::string Description();

  int Stacks() const { return stacks; }
  /// Has the list announce its changes at once, even while the encounter is busy.
  void SetStacks(int count);
  void AddStack();
  /// Makes `reactor`, unless it is empty, the only one to be told when the status fires.
  void SetSource(Ref<IActionReactor> reactor);

  /// Queues a call of `handler`, after `delay` seconds.
  void QueueStatusAction(StatusActionHandler handler, Ref<GameAction> parent, Ref<Object> target, float delay = 0.0f);

  /// Set by whoever makes the status, before it is added.
  Ref<StatusEffectDefinition> definition;
  List<Ref<IActionReactor>> sources;

 protected:
  /// The action as the kind that a test asks for; empty for any other, and once the status has been removed.
  template <class Kind>
  Ref<Kind> Heard(Ref<GameAction> action) const {
    return removed ? nullptr : action.As<Kind>();
  }
  /// The same for the throw of an ordinary die, as its group and as its main roll.
  Ref<RollGroupAction> HeardThrowGroup(Ref<GameAction> action) const;
  Ref<RollAction> HeardThrow(Ref<GameAction> action) const;

  void RemoveSelf();
  /// The row's text, with the number of stacks filled in.
  std::string DescriptionWithStacks();

 private:
  int stacks = 1;
  /// The queue goes on asking a reactor until it drains; this keeps a status that has gone from firing again.
  bool removed = false;
};

/// A status that gives items of one kind. Whoever makes it sets the kind.
class KindStatus : public StatusEffect {
 public:
  std::string Description() override { return DescriptionWithStacks(); }

  StatusKind kind = StatusKind::None;
};

}  // namespace pebblor
