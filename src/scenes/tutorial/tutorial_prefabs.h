#pragma once

#include "scenes/widgets/widget.h"

// The pieces that the tutorials put on screen.
namespace pebblor {

class EncounterTutorialOverlay;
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

}  // namespace pebblor
