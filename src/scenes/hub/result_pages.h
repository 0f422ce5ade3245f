#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class RunResultAdapter;
class StoryPopupPanel;

/// The result of a run, switched off. It reveals its sections whenever it is switched on.
Ref<RunResultAdapter> BuildRunResult(ui::Parent screen);
/// Covers the screen while it has a card, and is invisible otherwise.
Ref<StoryPopupPanel> BuildStoryPopup(ui::Parent screen);
/// Files the victory cards of the destinations that have one.
void RegisterVictoryCards();

}  // namespace pebblor
