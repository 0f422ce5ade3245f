#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class DieInfoOverlay;
class RunResultAdapter;
class StoryPopupPanel;

/// The result of a run, switched off. It reveals its sections whenever it is switched on.
Ref<RunResultAdapter> BuildRunResult(ui::Parent screen);
/// Moves the result aside while the sheet of a die, opened from it, would stand over it.
void KeepResultClearOfSheet(Ref<RunResultAdapter> result, Ref<DieInfoOverlay> sheet);
/// Covers the screen while it has a card, and is invisible otherwise.
Ref<StoryPopupPanel> BuildStoryPopup(ui::Parent screen);
/// Files the victory cards of the destinations that have one.
void RegisterVictoryCards();

}  // namespace pebblor
