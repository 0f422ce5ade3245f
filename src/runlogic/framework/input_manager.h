#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/list.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class InputAction;
class PlayerInput;
struct InputContext;

/// Turns mouse, keyboard and gamepad into one stream of input events and offers each to its listeners, newest first.
/// It also decides between mouse play and gamepad play. Which action sends which event is bound by the scene.
class InputManager final : public Singleton<InputManager> {
 public:
  static constexpr float kSwipeMaxDuration = 0.7f;
  static constexpr float kSwipeMinDistance = 150;
  static constexpr float kSwipeDirectionThreshold = 0.9f;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void AddListener(Ref<IInputListener> listener);
  /// Adds a listener that is drawn over every other while it listens, as the pause menu is. It hears each input
  /// first until it is removed: those that start listening meanwhile, such as a lesson's message that comes up
  /// behind it, come beneath it.
  void AddListenerOnTop(Ref<IInputListener> listener);
  bool RemoveListener(Ref<IInputListener> listener);
  void ClearListeners();
  void Dispatch(InputActionId id, Vec2 value, bool pressed, float amount);
  /// The press that the listeners are being offered just now, or none.
  InputActionId OfferedPress() const { return offeredPress; }

  bool GamepadMode() const { return gamepadMode; }
  ControlScheme CurrentScheme() const { return currentScheme; }
  /// The pointer's position on the screen.
  Vec2 ReadVector() const;
  Ref<InputAction> MoveAction() const { return moveAction; }

  /// Sends the event that an action is bound to, with the action's value in the form that this event carries.
  void OnAction(InputActionId id, const InputContext& context);
  /// Sends a contact start, swipe or stick direction without an action behind it.
  void SendGesture(InputActionId id);
  /// Sends one step when the stick is pushed far enough, and no further one until it has come to rest.
  void OnStickDirection(Vec2 stick);
  void OnContactStarted(const InputContext& context);
  void OnContactEnded(const InputContext& context);

  void RefreshControlScheme();
  void UseGamepadScheme();
  void UseMouseScheme();
  static void LogDeviceChange(std::string_view device, std::string_view change);

  Ref<PlayerInput> playerInput;
  Event<void(ControlScheme)> controlSchemeChanged;

 private:
  void UseScheme(ControlScheme scheme, std::string_view mapName);
  void DispatchStick(InputActionId id, Ref<InputAction> stick);
  void EvaluateSwipe(float duration, Vec2 movement);

  List<Ref<IInputListener>> listeners;
  /// The one added by `AddListenerOnTop`, while it listens.
  Ref<IInputListener> topListener;
  Ref<InputAction> contactAction;
  Ref<InputAction> pointerPositionAction;
  Ref<InputAction> moveAction;
  Ref<InputAction> primaryStickAction;
  Ref<InputAction> secondaryStickAction;
  bool gamepadMode = true;
  std::string schemeName;
  ControlScheme currentScheme = ControlScheme::MouseKeyboard;
  /// Set by a step, and cleared when the stick comes back to rest. It starts clear, so that the very first push of
  /// the stick moves the focus: nothing tells the stick that it rests before it is first pushed.
  bool stickLatched = false;
  float contactStartTime = 0;
  Vec2 contactStartPosition{};
  InputActionId offeredPress = InputActionId::None;
};

}  // namespace pebblor
