/*
 * Translates SDL's keyboard and mouse events into calls on Input. One function sorts events by
 * type and hands them to small helpers, which turn SDL's codes, buttons and coordinates into the
 * engine's own. Nothing is stored here; whether the mouse reports movement or position depends on
 * SDL's relative mode at that moment.
 */
#include "engine/backend/desktop/keyboard_and_mouse.h"

#include <utility>

#include "engine/backend/desktop/window.h"
#include "engine/input/input.h"

namespace pebblor {
namespace {

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_SPACE, Key::Space},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_INSERT, Key::Insert},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LEFT, Key::LeftArrow},
    {SDLK_RIGHT, Key::RightArrow},
    {SDLK_UP, Key::UpArrow},
    {SDLK_DOWN, Key::DownArrow},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
    {SDLK_BACKQUOTE, Key::Backquote},
    {SDLK_MINUS, Key::Minus},
    {SDLK_EQUALS, Key::Equals},
    {SDLK_COMMA, Key::Comma},
    {SDLK_PERIOD, Key::Period},
    {SDLK_SLASH, Key::Slash},
    {SDLK_LEFTBRACKET, Key::LeftBracket},
    {SDLK_RIGHTBRACKET, Key::RightBracket},
};

// Relies on the letters, digits and function keys each standing in unbroken order in Key: SDLK_c
// is 2 steps from SDLK_a, and so gives the second key after A.
Key After(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

/// Keys go by their labels, which prompts show. Where a layout has no Latin label, the position stands in.
Key ToKey(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return After(Key::A, key.sym - SDLK_a);
  if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return After(Key::Digit0, key.sym - SDLK_0);
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return After(Key::F1, key.sym - SDLK_F1);
  for (const auto& [code, named] : kNamedKeys) {
    if (code == key.sym) return named;
  }
  // On a Cyrillic layout the symbols lie outside the Latin range, so the key in the place of Q
  // gives Key::Q. On a French layout that same key is labelled A, and the first test has already
  // returned Key::A.
  const bool onLetter = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
  return onLetter ? After(Key::A, key.scancode - SDL_SCANCODE_A) : Key::None;
}

void FeedKey(const SDL_KeyboardEvent& event) {
  const Key key = ToKey(event.keysym);
  // SDL repeats the press while a key is held, and the repeats are passed on too.
  if (key != Key::None) Input::FeedKey(key, event.state == SDL_PRESSED);
}

void FeedMotion(const SDL_MouseMotionEvent& event, const Window& window) {
  // In relative mode only the movement means anything. SDL counts y downwards, so moving down by 3
  // is fed as -3.
  if (SDL_GetRelativeMouseMode()) return Input::FeedMouseDelta({event.xrel, -event.yrel});
  Input::FeedMouseMove(window.ToScreenPoint(event.x, event.y));
}

void FeedButton(const SDL_MouseButtonEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  switch (event.button) {
    case SDL_BUTTON_LEFT: return Input::FeedMouseButton(MouseButton::Left, down);
    case SDL_BUTTON_RIGHT: return Input::FeedMouseButton(MouseButton::Right, down);
    case SDL_BUTTON_MIDDLE: return Input::FeedMouseButton(MouseButton::Middle, down);
  }
}

}  // namespace

void FeedKeyboardOrMouse(const SDL_Event& event, const Window& window) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FeedKey(event.key);
    // Text comes apart from the keys, so one keystroke can feed both.
    case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
    case SDL_MOUSEMOTION: return FeedMotion(event.motion, window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FeedButton(event.button);
    // The precise values keep the fractions that smooth wheels and touchpads report.
    case SDL_MOUSEWHEEL: return Input::FeedScroll({event.wheel.preciseX, event.wheel.preciseY});
  }
}

}  // namespace pebblor
