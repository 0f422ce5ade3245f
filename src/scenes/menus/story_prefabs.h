#pragma once

#include "scenes/widgets/widget.h"

namespace pebblor {

class CutsceneOverlay;
class PanelSwitch;
class TransitionScreen;

Ref<PanelSwitch> BuildOpening(ui::Parent parent);
Ref<PanelSwitch> BuildEnding(ui::Parent parent);
/// The credits, which close by themselves. With `closable` they also tell how to leave early.
Ref<CutsceneOverlay> BuildCutsceneOverlay(ui::Parent parent, bool closable);
/// The HUD's screen for the ending.
Ref<TransitionScreen> BuildTransitionScreen(ui::Parent parent);

/// Files the ending and the credits in the asset library.
void RegisterStoryPrefabs();

}  // namespace pebblor
