/*
 * Keeps the rolls of one throw both as ordered children and in `rolls`, so that other actions can
 * be placed around them. `AddRoll` fills both lists, and `EnqueueChild` reads `rolls` to find
 * where the rolling starts.
 */
#include "runlogic/actions/roll_actions.h"

#include "runlogic/actions/describe.h"

namespace pebblor {

void RollGroupAction::EnqueueChild(Ref<GameAction> child, bool front) {
  // With children X, R1, R2 and R1 the first roll, a front child Y gives X, Y, R1, R2, so front
  // children run in the order they were queued.
  const int firstRoll = children.FindIndex([this](const Ref<GameAction>& other) { return rolls.Contains(other); });
  if (!front || firstRoll < 0) return GameAction::EnqueueChild(child, front);
  children.Insert(firstRoll, child);
  child->parent = this;
}

void RollGroupAction::AddRoll(Ref<GameAction> roll) {
  rolls.Add(roll);
  EnqueueChild(roll);
}

Ref<GameAction> RollGroupAction::LastRoll() { return rolls.IsEmpty() ? Ref<GameAction>(this) : rolls.Last(); }

void RollGroupAction::DropLinks() {
  GameAction::DropLinks();
  rolls.Clear();
}

std::string RollGroupAction::Describe() const { return "Throw" + Mention("of", die) + Mention("at", targetCell); }

std::string RollAction::Describe() const { return "Roll" + Mention("of", sourceDie) + Mention("on", targetCell); }

std::string DieTargetAction::Describe() const { return "Roll for show" + Mention("of", die); }

}  // namespace pebblor
