/*
 * Translates SDL's controller events into calls on Input. Pads are opened at construction or when
 * SDL announces them, and are kept in a map by instance id, which stays the same for as long as a
 * pad is plugged in, unlike its device index. Input is not told which pad an event came from, so
 * several pads act as one.
 */
#include "engine/backend/desktop/gamepads.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace pebblor {
namespace {

// FeedButton passes over codes that are not listed, such as the guide button.
constexpr std::pair<SDL_GameControllerButton, GamepadButton> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStickPress},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Select},
};

void FeedButton(const SDL_ControllerButtonEvent& event) {
  for (const auto& [code, button] : kButtons) {
    if (code == event.button) Input::FeedGamepadButton(button, event.state == SDL_PRESSED);
  }
}

void FeedAxis(const SDL_ControllerAxisEvent& event) {
  // SDL's axes run from -32768 to 32767, so the lowest value divided by 32767 falls just below -1
  // and has to be raised.
  const float value = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
  switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return Input::FeedGamepadAxis(GamepadAxis::LeftX, value);
    // SDL counts downwards as positive on sticks; the sign is turned so that up is positive.
    case SDL_CONTROLLER_AXIS_LEFTY: return Input::FeedGamepadAxis(GamepadAxis::LeftY, -value);
    case SDL_CONTROLLER_AXIS_RIGHTX: return Input::FeedGamepadAxis(GamepadAxis::RightX, value);
    case SDL_CONTROLLER_AXIS_RIGHTY: return Input::FeedGamepadAxis(GamepadAxis::RightY, -value);
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return Input::FeedGamepadAxis(GamepadAxis::LeftTrigger, value);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return Input::FeedGamepadAxis(GamepadAxis::RightTrigger, value);
  }
}

}  // namespace

Gamepads::Gamepads() {
  // A failure is logged rather than thrown, as the game can be played without a gamepad.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("Gamepads are not available: {}", SDL_GetError());
  for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

Gamepads::~Gamepads() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

void Gamepads::Handle(const SDL_Event& event) {
  switch (event.type) {
    // For an added device SDL puts the device index into `which`, but for a removed one the
    // instance id. Open and Close therefore take different kinds of number.
    case SDL_CONTROLLERDEVICEADDED: return Open(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: return Close(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return FeedButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION: return FeedAxis(event.caxis);
  }
}

void Gamepads::Open(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // SDL also announces pads that were present at the start, which the constructor has opened
  // already; the id check keeps them from being opened and reported twice. Joysticks without a
  // controller mapping are skipped.
  if (open.contains(id) || !SDL_IsGameController(deviceIndex)) return;
  if (SDL_GameController* gamepad = SDL_GameControllerOpen(deviceIndex)) {
    open[id] = gamepad;
    Input::FeedGamepadConnected(true);
  }
}

void Gamepads::Close(SDL_JoystickID id) {
  // Extracting an unknown id gives an empty node, so a device that was not opened here is ignored,
  // and each reported disconnection matches an earlier connection.
  if (const auto entry = open.extract(id)) {
    SDL_GameControllerClose(entry.mapped());
    Input::FeedGamepadConnected(false);
  }
}

}  // namespace pebblor
