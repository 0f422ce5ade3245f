#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class EntryViewList;
class Transform;

class GoalCard;

/// Gives a goal card the same four goal sections that a challenge card has.
void AddGoalSections(ui::Parent parent, Ref<GoalCard> card);
/// The three challenge slots along the top of the screen. Their effects start above the far edge of the board.
Ref<EntryViewList> BuildChallengeRow(ui::Parent screen, Ref<Transform> world);

}  // namespace pebblor
