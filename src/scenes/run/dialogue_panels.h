#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pebblor {

class DialogueManager;
class RectTransform;
class Transform;

/// The dialogue manager with its two speech panels, on a canvas of their own.
Ref<DialogueManager> BuildDialogue(Ref<Transform> parent = nullptr);
/// The speaker's portrait goes wherever the speech goes, and stands at this inset from the lower left while the
/// speech is at its usual place there.
void SeatPortraitBySpeech(Ref<DialogueManager> dialogue, Ref<RectTransform> portrait, Vec2 usualInset);

}  // namespace pebblor
