#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class DialogueManager;
class Transform;

/// The dialogue manager with its two speech panels, on a canvas of their own.
Ref<DialogueManager> BuildDialogue(Ref<Transform> parent = nullptr);

}  // namespace pebblor
