#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class TextEntryPanel;
class Transform;

/// The card that asks for the player's name at start-up, unless there is an identity file. Its parent is on a canvas.
Ref<TextEntryPanel> BuildIdentityPrompt(Ref<Transform> parent);

}  // namespace pebblor
