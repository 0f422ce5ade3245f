#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class HubScreen;
class RelicBarPanel;
class RelicRewardScreen;
class SceneExitPanel;

// Each covers its parent, shows nothing at first, and waits for its owner's `Init`.

Ref<HubScreen> BuildHubScreen(ui::Parent canvas);
Ref<RelicRewardScreen> BuildRelicRewardScreen(ui::Parent canvas);
/// Build it after the screens, which it covers.
Ref<RelicBarPanel> BuildRelicBar(ui::Parent canvas);
Ref<SceneExitPanel> BuildSceneExitPanel(ui::Parent canvas);

}  // namespace pebblor
