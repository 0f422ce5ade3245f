#pragma once

#include <SDL.h>

namespace pebblor {

class Window;

/// Feeds a keyboard or mouse event to Input, and ignores any other.
void FeedKeyboardOrMouse(const SDL_Event& event, const Window& window);

}  // namespace pebblor
