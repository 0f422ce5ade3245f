#pragma once

#include "runlogic/ui/screens/goals/goal_sections.h"

namespace pebblor {

class ChallengeDefinition;
class GameObject;
class GoalDefinition;
class TypewriterLabel;

/// The names of what happens in a fight, as the conditions of goals hear of it.
namespace goal_events {

inline constexpr std::string_view kRoll = "Roll";
/// These two are followed by the die's class and by its kind's name.
inline constexpr std::string_view kRollOfClassPrefix = "RollOfClass";
inline constexpr std::string_view kRollOfKindPrefix = "RollOf";
inline constexpr std::string_view kRollCounted = "CountOwnEventB";
inline constexpr std::string_view kStrike = "SingleEventA";
inline constexpr std::string_view kItemAdded = "CountOwnEventWithBonus";
/// These two are sent by dice.
inline constexpr std::string_view kDieKnockedOut = "DieKnockedOut";
inline constexpr std::string_view kDieSealed = "DieSealed";

}  // namespace goal_events

/// A goal that is a named condition on the board, the party or the run. A key that names none counts the events of
/// its own name.
class GoalConditionSection final : public GoalCountSection {
 public:
  /// The run variable that the two variable conditions read.
  static constexpr std::string_view kScoreVariable = "goalScore";

  /// With `keepLatch`, a condition that has been met stays met.
  void Setup(Ref<ChallengeDefinition> owner, Ref<GoalDefinition> goal, int count, bool keepLatch = false);
  /// Whether the condition holds after this event. The empty name only checks again.
  bool Evaluate(std::string_view eventName);
  void Clear();

  Ref<TypewriterLabel> description;
  Ref<GameObject> countDisplay;

 private:
  bool LatchIf(bool met) { return latched = latched || met; }
  bool CountIf(bool happened);
  bool ReadScore();

  std::string key;
  bool latched = false;
};

}  // namespace pebblor
