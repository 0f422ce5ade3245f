#pragma once

#include "engine/core/ref.h"

// The signs that float over a die. Each stands in the world and faces the camera.

namespace pebblor {

class DieBadgePanel;
class FaceChoicePanel;
class SpeechBubble;
class Transform;

Ref<DieBadgePanel> BuildDieBadge(Ref<Transform> parent);
Ref<FaceChoicePanel> BuildFaceChoicePanel(Ref<Transform> parent);
/// A cream bubble for what a die says, and a gold one for what it counts or shouts.
Ref<SpeechBubble> BuildSpeechBubble(Ref<Transform> parent);
Ref<SpeechBubble> BuildShoutBubble(Ref<Transform> parent);

}  // namespace pebblor
