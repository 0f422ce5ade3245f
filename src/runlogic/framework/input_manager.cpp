/*
 * Collects input from bound actions, touch contacts and sticks into one path that ends in
 * Dispatch, which walks the listeners from the end of the list until one both handles the event
 * and blocks it. Dispatch first checks whether the control scheme has changed, so listeners
 * already see the scheme that the event belongs to. Awake looks up the actions that the contact
 * and stick methods read, and a contact's start is stored until its end decides whether it was a
 * swipe.
 */
#include "runlogic/framework/input_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/input/player_input.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/input/action_names.h"

namespace pebblor {
namespace {

using namespace action_names;

bool IsPointerPress(InputActionId id) {
  using enum InputActionId;
  return id == Click || id == RightClick || id == MiddleClick || id == ContactStart;
}

/// Puts the press that was offered before back, however the offer ends: a listener may send an event of its own.
struct OfferedPressScope {
  InputActionId& offered;
  InputActionId outer;
  ~OfferedPressScope() { offered = outer; }
};

constexpr float kStickThreshold = 0.85f;
constexpr float kRestTolerance = 1e-5f;

constexpr std::pair<Vec2, InputActionId> kSwipeDirections[] = {
    {{1, 0}, InputActionId::SwipeRight},
    {{-1, 0}, InputActionId::SwipeLeft},
    {{0, 1}, InputActionId::SwipeUp},
    {{0, -1}, InputActionId::SwipeDown},
};

bool IsAtRest(Vec2 stick) { return SqrLength(stick) < kRestTolerance * kRestTolerance; }

// The horizontal axis is tested first, so it wins if both exceed the threshold. A push of (0.6,
// 0.8) gives None, since neither axis passes 0.85.
InputActionId StickDirection(Vec2 stick) {
  if (stick.x > kStickThreshold) return InputActionId::StickRight;
  if (stick.x < -kStickThreshold) return InputActionId::StickLeft;
  if (stick.y > kStickThreshold) return InputActionId::StickUp;
  if (stick.y < -kStickThreshold) return InputActionId::StickDown;
  return InputActionId::None;
}

}  // namespace

void InputManager::Awake() {
  // A manager that was made on demand has no devices behind it, and passes on only what is dispatched by hand.
  if (!playerInput) return void(gamepadMode = false);

  const auto find = [this](std::string_view name) { return playerInput->actions->FindAction(name, IfMissing::Throw); };
  contactAction = find(kPrimaryPress);
  pointerPositionAction = find(kPrimaryPosition);
  moveAction = find(kMove);
  primaryStickAction = find(kPrimaryStick);
  secondaryStickAction = find(kSecondaryStick);
  contactAction->started.Add({this, &InputManager::OnContactStarted});
  contactAction->canceled.Add({this, &InputManager::OnContactEnded});
  KeepAcrossScenes(GetGameObject());
  // This stores the present scheme name, so the choice by connected gamepads below stands until
  // the player input reports a different name.
  RefreshControlScheme();
  if (Input::GamepadCount() > 0) {
    UseGamepadScheme();
  } else {
    UseMouseScheme();
  }
}

void InputManager::OnDestroy() {
  // The action is null if Awake returned early, and then nothing was subscribed.
  if (!contactAction) return;
  contactAction->started.Remove({this, &InputManager::OnContactStarted});
  contactAction->canceled.Remove({this, &InputManager::OnContactEnded});
}

// Repeats a stick's value every frame while it is off centre, whereas OnStickDirection sends one
// step per push.
void InputManager::Update() {
  if (!gamepadMode) return;
  DispatchStick(InputActionId::PrimaryStick, primaryStickAction);
  DispatchStick(InputActionId::SecondaryStick, secondaryStickAction);
}

void InputManager::DispatchStick(InputActionId id, Ref<InputAction> stick) {
  if (stick && !IsAtRest(stick->ReadVector())) Dispatch(id, stick->ReadVector(), false, 0);
}

// Inserts at the top listener's index, which pushes that one up by a place: with P on top, adding
// B to [A, P] gives [A, B, P]. A listener that is already listed keeps its place.
void InputManager::AddListener(Ref<IInputListener> listener) {
  if (listeners.Contains(listener)) return;
  const int top = topListener ? listeners.IndexOf(topListener) : -1;
  if (top >= 0) {
    listeners.Insert(top, listener);
  } else {
    listeners.Add(listener);
  }
}

void InputManager::AddListenerOnTop(Ref<IInputListener> listener) {
  // Removing it first moves a listener that is already listed to the end instead of listing it
  // twice.
  listeners.Remove(listener);
  listeners.Add(listener);
  topListener = listener;
}

bool InputManager::RemoveListener(Ref<IInputListener> listener) {
  if (listener == topListener) topListener = nullptr;
  return listeners.Remove(listener);
}

void InputManager::ClearListeners() {
  listeners.Clear();
  topListener = nullptr;
}

void InputManager::Dispatch(InputActionId id, Vec2 value, bool pressed, float amount) {
  RefreshControlScheme();
  // The exchange hands the outer press to the scope while this one takes its place. If a listener
  // for Click sends an unpressed event, OfferedPress is None during that inner call and Click
  // again after it.
  const OfferedPressScope scope{offeredPress, std::exchange(offeredPress, pressed ? id : InputActionId::None)};
  // A press beside the tutorial's marker shows the player where to press; what the press does is still up to the
  // listeners, which ask the tutorial's gate themselves.
  if (pressed && IsPointerPress(id) && GameManager::HasInstance()) {
    GameManager::Instance()->RefusePointerPressBesideTarget();
  }
  // A click between two lessons is kept for the next one's marker, which may well be on what was clicked.
  if (pressed && id == InputActionId::Click && GameManager::HasInstance() &&
      GameManager::Instance()->HoldsClicksBack()) {
    GameManager::Instance()->HoldBackClick();
  }
  for (int i = listeners.Count() - 1; i >= 0; --i) {
    // A listener may have closed others, or all of them.
    if (!listeners.HasIndex(i) || !listeners[i]) continue;
    // OnInput may change the list, so the reference is copied to ask the same listener whether it
    // blocks. That is asked after the event, so the answer reflects what handling it changed.
    const Ref<IInputListener> listener = listeners[i];
    const bool handled = listener->OnInput(id, value, pressed, amount);
    const bool blocking = listener->IsBlocking();
    if (handled && blocking) return;
  }
}

Vec2 InputManager::ReadVector() const {
  if (!playerInput) return Input::MousePosition();
  // Each map has an action of this name, and only the current map's is live.
  const auto map = playerInput->CurrentActionMap();
  return map ? map->FindAction(kPointerPosition, IfMissing::Throw)->ReadVector() : Vec2(0, 0);
}

void InputManager::OnAction(InputActionId id, const InputContext& context) {
  constexpr Vec2 kNoValue{0, 0};
  switch (id) {
    case InputActionId::Click:
    case InputActionId::RightClick: return Dispatch(id, Input::MousePosition(), context.ReadButton(), 0);
    case InputActionId::PointerDelta: return Dispatch(id, context.ReadVector(), false, 0);
    case InputActionId::RouteZoom: return Dispatch(id, {0, context.ReadFloat()}, false, 0);
    case InputActionId::RouteRotate: return Dispatch(id, kNoValue, false, context.ReadFloat());
    case InputActionId::ViewLineup:
      Log::Debug("Control scheme: {}", playerInput->CurrentControlScheme());
      [[fallthrough]];
    default: return Dispatch(id, kNoValue, context.ReadButton(), 0);
  }
}

void InputManager::SendGesture(InputActionId id) {
  // Relies on the four swipe ids being consecutive in the enum. Swipes go out as not pressed; a
  // contact start and stick directions count as presses, so a contact start also reaches the
  // tutorial check in Dispatch.
  const bool isSwipe = id >= InputActionId::SwipeRight && id <= InputActionId::SwipeDown;
  Dispatch(id, {0, 0}, !isSwipe, 0);
}

void InputManager::OnStickDirection(Vec2 stick) {
  // The reading that clears the latch sends nothing itself. For x readings of 0.9, 0.5, 0.9, 0 and
  // 0.9, only the first and the last send a step.
  if (stickLatched) {
    stickLatched = !IsAtRest(stick);
    return;
  }
  const InputActionId direction = StickDirection(stick);
  if (direction == InputActionId::None) return;
  SendGesture(direction);
  stickLatched = true;
}

void InputManager::OnContactStarted(const InputContext& context) {
  contactStartTime = static_cast<float>(context.startTime);
  contactStartPosition = pointerPositionAction->ReadVector();
  SendGesture(InputActionId::ContactStart);
}

void InputManager::OnContactEnded(const InputContext& context) {
  EvaluateSwipe(static_cast<float>(context.time) - contactStartTime,
                pointerPositionAction->ReadVector() - contactStartPosition);
}

// The dot product is the cosine of the angle to an axis, so 0.9 allows about 25 degrees either
// way. A movement of (200, 50) gives 0.97 and counts as a swipe to the right; (200, 100) gives
// 0.89 and sends nothing. The axes are far enough apart that at most one can match.
void InputManager::EvaluateSwipe(float duration, Vec2 movement) {
  if (duration > kSwipeMaxDuration || Length(movement) < kSwipeMinDistance) return;
  for (const auto& [direction, id] : kSwipeDirections) {
    if (Dot(Normalized(movement), direction) > kSwipeDirectionThreshold) return SendGesture(id);
  }
}

void InputManager::RefreshControlScheme() {
  if (!playerInput || playerInput->CurrentControlScheme() == schemeName) return;
  // Stored before switching, so an event sent by a subscriber during the switch does not start it
  // again. A name that is neither of the two leaves the current scheme in force.
  schemeName = playerInput->CurrentControlScheme();
  if (schemeName == kKeyboardMouseScheme) {
    UseMouseScheme();
  } else if (schemeName == kGamepadScheme) {
    UseGamepadScheme();
  }
}

void InputManager::UseGamepadScheme() {
  Log::Debug("Playing with a gamepad");
  UseScheme(ControlScheme::Gamepad, kGamePadMap);
}

void InputManager::UseMouseScheme() {
  Log::Debug("Playing with mouse and keyboard");
  UseScheme(ControlScheme::MouseKeyboard, kDefaultMap);
}

void InputManager::UseScheme(ControlScheme scheme, std::string_view mapName) {
  if (playerInput) playerInput->SetCurrentActionMap(playerInput->actions->FindActionMap(mapName));
  currentScheme = scheme;
  gamepadMode = scheme == ControlScheme::Gamepad;
  Cursor::SetVisible(!gamepadMode);
  Cursor::SetLocked(gamepadMode);
  // Raised last, so that subscribers find the action map, the scheme and the cursor already
  // changed.
  controlSchemeChanged.Raise(scheme);
}

void InputManager::LogDeviceChange(std::string_view device, std::string_view change) {
  Log::Info("Device {}: {}", device, change);
}

}  // namespace pebblor
