#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <variant>

#include "engine/core/reset.h"
#include "engine/input/input_action.h"

namespace pebblor {
namespace {

constexpr float kDeadZone = 0.2f;
constexpr float kFullTilt = 0.925f;
/// How far a trigger or a stick must go to count as pressed or as used, and how far back to count as released.
constexpr float kPressPoint = 0.5f;
constexpr float kReleasePoint = 0.35f;
/// A mouse that trembles by fewer pixels than this in a frame is not being used.
constexpr float kDeliberateMouseMove = 3;

/// The buttons of one device: which are held, and which changed during this frame.
template <class Button>
class Buttons {
 public:
  struct State {
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool typed = false;
  };

  State operator[](Button button) const { return IsKnown(button) ? states[Index(button)] : State(); }

  /// True for a fresh press.
  bool Set(Button button, bool down) {
    if (!IsKnown(button)) return false;
    State& state = states[Index(button)];
    const bool wasHeld = std::exchange(state.held, down);
    state.typed |= down;
    state.pressed |= down && !wasHeld;
    state.released |= !down && wasHeld;
    return down && !wasHeld;
  }

  void ReleaseAll() {
    for (std::size_t i = 0; i < states.size(); ++i) Set(static_cast<Button>(i), false);
  }

  void BeginFrame() {
    for (State& state : states) state = {.held = state.held};
  }

  /// Whether a button went up during this frame.
  bool AnyReleased() const {
    return std::ranges::any_of(states, [](const State& state) { return state.released; });
  }

 private:
  static constexpr std::size_t Index(Button button) { return static_cast<std::size_t>(button); }
  static bool IsKnown(Button button) { return Index(button) < Index(Button::Count); }

  std::array<State, static_cast<std::size_t>(Button::Count)> states;
};

template <class Button>
struct ButtonEvent {
  Button button;
  bool down;
};
struct TextEvent {
  std::string text;
};
struct MoveEvent {
  Vec2 position;
};
struct DeltaEvent {
  Vec2 delta;
};
struct ScrollEvent {
  Vec2 notches;
};
struct AxisEvent {
  GamepadAxis axis;
  float value;
};
struct ReleaseEvent {
  bool gamepadOnly;
};
using DeviceEvent = std::variant<ButtonEvent<Key>, ButtonEvent<MouseButton>, ButtonEvent<GamepadButton>, TextEvent,
                                 MoveEvent, DeltaEvent, ScrollEvent, AxisEvent, ReleaseEvent>;

struct Devices {
  List<DeviceEvent> waiting;
  Event<void(InputDevice)> used;

  Buttons<Key> keys;
  Buttons<MouseButton> mouse;
  Buttons<GamepadButton> gamepad;
  std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> axes{};
  std::string typedText;
  std::optional<Vec2> mousePosition;
  Vec2 mouseDelta{0, 0};
  Vec2 scrollDelta{0, 0};
  int gamepadCount = 0;
  bool anyDown = false;
  bool textEntry = false;

  void BeginFrame() {
    keys.BeginFrame();
    mouse.BeginFrame();
    gamepad.BeginFrame();
    typedText.clear();
    mouseDelta = scrollDelta = {0, 0};
    anyDown = false;
  }

  template <class Button>
  void Set(Buttons<Button>& buttons, ButtonEvent<Button> event, InputDevice device) {
    // The device is announced first: the actions that this enables must see the press as a fresh one.
    if (event.down && !buttons[event.button].held) used.Raise(device);
    anyDown |= buttons.Set(event.button, event.down);
  }

  void Apply(ButtonEvent<Key> event) { Set(keys, event, InputDevice::Keyboard); }
  void Apply(ButtonEvent<MouseButton> event) { Set(mouse, event, InputDevice::Mouse); }
  void Apply(ButtonEvent<GamepadButton> event) { Set(gamepad, event, InputDevice::Gamepad); }
  void Apply(const TextEvent& event) { typedText += event.text; }

  void Apply(MoveEvent event) {
    const Vec2 delta = event.position - mousePosition.value_or(event.position);
    mousePosition = event.position;
    Apply(DeltaEvent{delta});
  }

  void Apply(DeltaEvent event) {
    mouseDelta += event.delta;
    if (Length(mouseDelta) >= kDeliberateMouseMove) used.Raise(InputDevice::Mouse);
  }

  void Apply(ScrollEvent event) {
    used.Raise(InputDevice::Mouse);
    scrollDelta += event.notches;
  }

  void Apply(AxisEvent event) {
    float& value = axes.at(static_cast<std::size_t>(event.axis));
    if (std::abs(event.value) >= kPressPoint && std::abs(value) < kPressPoint) used.Raise(InputDevice::Gamepad);
    value = event.value;
    if (event.axis == GamepadAxis::LeftTrigger) FollowTrigger(GamepadButton::LeftTrigger, value);
    if (event.axis == GamepadAxis::RightTrigger) FollowTrigger(GamepadButton::RightTrigger, value);
  }

  void FollowTrigger(GamepadButton trigger, float value) {
    anyDown |= gamepad.Set(trigger, value >= (gamepad[trigger].held ? kReleasePoint : kPressPoint));
  }

  void Apply(ReleaseEvent event) {
    gamepad.ReleaseAll();
    axes = {};
    if (event.gamepadOnly) return;
    keys.ReleaseAll();
    mouse.ReleaseAll();
  }
};

Resettable<Devices> devices;

/// Whether the event takes the mouse on to another place or another press. Once a button is let go, such an event
/// waits for the next frame: a frame sees the mouse in one place, so the click would be heard where the mouse went
/// next. A press and the moves after it stay together, as a swipe or a drag within one frame.
bool MovesOnFromAClick(const DeviceEvent& event) {
  if (std::holds_alternative<MoveEvent>(event) || std::holds_alternative<DeltaEvent>(event)) return true;
  const auto* button = std::get_if<ButtonEvent<MouseButton>>(&event);
  return button && button->down;
}

Vec2 Stick(GamepadAxis x, GamepadAxis y) {
  const Vec2 raw(Input::GetGamepadAxis(x), Input::GetGamepadAxis(y));
  return Normalized(raw) * InverseLerp(kDeadZone, kFullTilt, Length(raw));
}

float KeyAxis(Key less, Key alsoLess, Key more, Key alsoMore) {
  const auto held = [](Key key, Key other) { return Input::GetKey(key) || Input::GetKey(other) ? 1.0f : 0.0f; };
  return held(more, alsoMore) - held(less, alsoLess);
}

}  // namespace

void Input::FeedKey(Key key, bool down) {
  if (key != Key::None) devices->waiting.Add(ButtonEvent<Key>{key, down});
}

void Input::FeedText(std::string_view utf8) { devices->waiting.Add(TextEvent{std::string(utf8)}); }
void Input::FeedMouseMove(Vec2 position) { devices->waiting.Add(MoveEvent{position}); }
void Input::FeedMouseDelta(Vec2 delta) { devices->waiting.Add(DeltaEvent{delta}); }
void Input::FeedScroll(Vec2 notches) { devices->waiting.Add(ScrollEvent{notches}); }
void Input::FeedGamepadAxis(GamepadAxis axis, float value) { devices->waiting.Add(AxisEvent{axis, value}); }
void Input::FeedReleaseAll() { devices->waiting.Add(ReleaseEvent{.gamepadOnly = false}); }

void Input::FeedMouseButton(MouseButton button, bool down) {
  devices->waiting.Add(ButtonEvent<MouseButton>{button, down});
}

void Input::FeedGamepadButton(GamepadButton button, bool down) {
  devices->waiting.Add(ButtonEvent<GamepadButton>{button, down});
}

void Input::FeedGamepadConnected(bool connected) {
  devices->gamepadCount = std::max(devices->gamepadCount + (connected ? 1 : -1), 0);
  if (!connected) devices->waiting.Add(ReleaseEvent{.gamepadOnly = true});
}

void Input::Update() {
  devices->BeginFrame();
  InputAction::UpdateAll();
  const List<DeviceEvent> events = std::exchange(devices->waiting, {});
  int applied = 0;
  // Keys and pad buttons reach the input actions one by one, so those may all come in one frame; the mouse is read
  // once a frame by what lies under it, so one click a frame, and what follows it waits in order.
  for (; applied < events.Count(); ++applied) {
    const DeviceEvent& event = events[applied];
    if (devices->mouse.AnyReleased() && MovesOnFromAClick(event)) break;
    Guarded("An input event", [&] { std::visit([](const auto& typed) { devices->Apply(typed); }, event); });
    InputAction::UpdateAll();
  }
  List<DeviceEvent> later = events.Slice(applied, events.Count() - applied);
  later.AddRange(devices->waiting);
  devices->waiting = std::move(later);
}

bool Input::GetKey(Key key) { return devices->keys[key].held; }
bool Input::GetKeyDown(Key key) { return devices->keys[key].pressed; }
bool Input::GetKeyUp(Key key) { return devices->keys[key].released; }
bool Input::GetKeyTyped(Key key) { return devices->keys[key].typed; }
const std::string& Input::TypedText() { return devices->typedText; }
bool Input::AnyDown() { return devices->anyDown; }

bool Input::GetMouseButton(MouseButton button) { return devices->mouse[button].held; }
bool Input::GetMouseButtonDown(MouseButton button) { return devices->mouse[button].pressed; }
bool Input::GetMouseButtonUp(MouseButton button) { return devices->mouse[button].released; }
Vec2 Input::MousePosition() { return devices->mousePosition.value_or(Vec2(0, 0)); }
Vec2 Input::MouseDelta() { return devices->mouseDelta; }
Vec2 Input::ScrollDelta() { return devices->scrollDelta; }

int Input::GamepadCount() { return devices->gamepadCount; }
bool Input::GetGamepadButton(GamepadButton button) { return devices->gamepad[button].held; }
float Input::GetGamepadAxis(GamepadAxis axis) { return devices->axes.at(static_cast<std::size_t>(axis)); }
Vec2 Input::LeftStick() { return Stick(GamepadAxis::LeftX, GamepadAxis::LeftY); }
Vec2 Input::RightStick() { return Stick(GamepadAxis::RightX, GamepadAxis::RightY); }

Vec2 Input::MoveAxes() {
  const Vec2 keys(KeyAxis(Key::A, Key::LeftArrow, Key::D, Key::RightArrow),
                  KeyAxis(Key::S, Key::DownArrow, Key::W, Key::UpArrow));
  return glm::clamp(keys + LeftStick(), -1.0f, 1.0f);
}

void Input::SetTextEntry(bool typing) { devices->textEntry = typing; }
bool Input::IsTextEntry() { return devices->textEntry; }

Event<void(InputDevice)>& Input::DeviceUsed() { return devices->used; }

}  // namespace pebblor
