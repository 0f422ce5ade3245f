#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/input/input_binding.h"

namespace pebblor {

class InputActionAsset;

enum class InputPhase { Started, Performed, Canceled };

/// What an action tells its handlers. Times are seconds of unscaled time.
struct InputContext {
  InputPhase phase = InputPhase::Performed;
  Vec2 value{0, 0};
  double startTime = 0;
  double time = 0;

  static constexpr float kPressPoint = 0.5f;

  bool ReadButton() const { return Length(value) >= kPressPoint; }
  float ReadFloat() const { return value.x; }
  Vec2 ReadVector() const { return value; }
};

/// Something the player can do, fed by the strongest of its bindings. It starts and is performed when that leaves
/// rest, is performed again at every change, and is canceled when it comes back to rest.
class InputAction : public Object {
 public:
  std::string name;
  List<InputBinding> bindings;
  Event<void(InputContext)> started;
  Event<void(InputContext)> performed;
  Event<void(InputContext)> canceled;

  /// A button that is already held does not start the action.
  void Enable();
  /// Cancels the action if it is under way.
  void Disable();
  bool IsEnabled() const { return enabled; }

  /// All three give rest while the action is disabled.
  Vec2 ReadVector() const { return value; }
  float ReadFloat() const { return value.x; }
  bool IsPressed() const { return Length(value) >= InputContext::kPressPoint; }

  /// Has every enabled action look at its controls. Input calls this after each event.
  static void UpdateAll();

 private:
  friend class InputActionAsset;

  Vec2 ReadBindings() const;
  void Sample();
  void Notify();
  void Raise(Event<void(InputContext)>& event, InputPhase phase);

  WeakRef<InputActionAsset> asset;
  bool isButton = true;
  bool enabled = false;
  bool awaitingRelease = false;
  Vec2 value{0, 0};
  Vec2 notifiedValue{0, 0};
  double startTime = 0;
};

/// What a lookup does when the name is unknown.
enum class IfMissing { GiveNull, Throw };

/// Actions that are switched on and off together.
class InputActionMap : public Object {
 public:
  std::string name;
  List<Ref<InputAction>> actions;

  Ref<InputAction> FindAction(std::string_view actionName, IfMissing ifMissing = IfMissing::GiveNull) const;
  void Enable();
  void Disable();
  /// Whether any of its actions is.
  bool IsEnabled() const;
};

/// A named set of devices that are used together.
struct InputControlScheme {
  std::string name;
  List<InputDevice> devices;
};

/// A game's action maps and control schemes. Names are compared without regard to case.
class InputActionAsset : public Object {
 public:
  /// Reads {"maps": [{"name", "actions": [{"name", "type": "Button" or "Value", "bindings": [path...]}]}],
  /// "controlSchemes": [{"name", "devices": [InputDevice...]}]}. Every map starts disabled.
  static Ref<InputActionAsset> FromJson(std::string_view text);

  List<Ref<InputActionMap>> maps;
  List<InputControlScheme> controlSchemes;
  /// When set, only that binding feeds actions.
  std::optional<InputBinding> bindingMask;
  /// When set, only those devices feed actions.
  std::optional<List<InputDevice>> devices;

  Ref<InputActionMap> FindActionMap(std::string_view mapName, IfMissing ifMissing = IfMissing::GiveNull) const;
  /// Takes "Map/Action", or a bare name, which finds the first map's action of that name.
  Ref<InputAction> FindAction(std::string_view actionName, IfMissing ifMissing = IfMissing::GiveNull) const;
  /// -1 when there is none.
  int FindControlSchemeIndex(std::string_view schemeName) const;
  /// The index of the binding among those of the first map that has it, and its action; else -1 and null.
  int FindBinding(const InputBinding& mask, Ref<InputAction>& action) const;

  List<Ref<InputAction>> Actions() const;
  List<InputBinding> Bindings() const;
  bool Contains(Ref<InputAction> action) const;
  bool Admits(const InputBinding& binding) const;

  void Enable();
  void Disable();
  /// Disables everything, and drops the maps and their handlers.
  void Dispose();
};

}  // namespace pebblor
