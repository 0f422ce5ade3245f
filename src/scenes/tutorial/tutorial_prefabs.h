#pragma once

#include "scenes/widgets/widget.h"

// The pieces that the tutorials put on screen.
namespace pebblor {

class EncounterTutorialOverlay;
class HudScreen;
class RectTransform;
class RunTutorialOverlay;

/// Registers the marker and the overlay, which the tutorials make when they need them.
void RegisterTutorialPrefabs();
/// The canvas above the HUD under whose first child the tutorials put their markers and messages. It also holds the
/// direction hint.
Ref<RectTransform> BuildTutorialCanvas(Ref<Transform> parent);
Ref<RunTutorialOverlay> BuildRunTutorialOverlay(ui::Parent parent);
/// The messages of the tutorial fight, on their own layer.
Ref<EncounterTutorialOverlay> BuildEncounterTutorialOverlay(ui::Parent parent);
/// The quiet screen in front of which the guide of the first run speaks.
Ref<HudScreen> BuildTutorialCardScreen(ui::Parent canvas);

}  // namespace pebblor
