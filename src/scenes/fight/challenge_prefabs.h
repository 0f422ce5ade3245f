#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class EntryViewList;
class Transform;

class GoalCard;
class GoalCardBase;

/// Gives a goal card the same four goal sections that a challenge card has.
void AddGoalSections(ui::Parent parent, Ref<GoalCard> card);
void AddGoalSections(ui::Parent parent, Ref<GoalCardBase> card);
/// The three challenge slots along the top of the screen. Their effects start above the far edge of the board.
Ref<EntryViewList> BuildChallengeRow(ui::Parent screen, Ref<Transform> world);

}  // namespace pebblor
