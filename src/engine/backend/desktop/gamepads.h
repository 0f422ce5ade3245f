#pragma once

#include <SDL.h>

#include <map>

namespace pebblor {

/// Opens gamepads as they are plugged in, and feeds their buttons and sticks to Input. It needs no window.
class Gamepads {
 public:
  Gamepads();
  Gamepads(const Gamepads&) = delete;
  ~Gamepads();

  /// Ignores the events of other devices.
  void Handle(const SDL_Event& event);

 private:
  void Open(int deviceIndex);
  void Close(SDL_JoystickID id);

  std::map<SDL_JoystickID, SDL_GameController*> open;
};

}  // namespace pebblor
