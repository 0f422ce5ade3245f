/*
 * Gives typed handles on the action maps of one input asset, so that code reaches an action
 * through a method instead of a name. GameControls holds the state: for each receiver interface a
 * ResolvedMap with the map, its list of actions and its receivers. Default, GamePad, UI and
 * PlanetPathTool each make a small MapActions handle that refers back to the GameControls. The
 * accessors of a handle ask for an action by its position, so the numbers written here and the
 * order of the actions in each map have to agree.
 */
#pragma once

#include <tuple>

#include "runlogic/input/action_receivers.h"

namespace pebblor {

class GameControls;

/// A light handle on one map of a GameControls, whose receivers are of the given interface.
template <class Receiver>
class MapActions {
 public:
  // The handle stores nothing but this reference, so handles made from the same GameControls work
  // on the same maps and receivers.
  explicit MapActions(Ref<GameControls> wrapper) : wrapper(wrapper) {}

  Ref<InputActionMap> Get() const;
  // Lets a handle be passed directly where a map is expected.
  operator Ref<InputActionMap>() const { return Get(); }
  void Enable() const { Get()->Enable(); }
  void Disable() const { Get()->Disable(); }
  bool IsEnabled() const { return Get()->IsEnabled(); }

  /// Nothing happens for null, or for a receiver that is registered already.
  void AddCallbacks(Ref<Receiver> receiver) const;
  void RemoveCallbacks(Ref<Receiver> receiver) const;
  /// Makes it the only receiver; null leaves none.
  void SetCallbacks(Ref<Receiver> receiver) const;

 protected:
  // Positions count from zero within the handle's own map: Shared01 asks for 0 and
  // UiPointerPosition, on another map, asks for 0 as well.
  Ref<InputAction> Action(int position) const;

 private:
  void UnregisterCallbacks(Ref<Receiver> receiver) const;

  Ref<GameControls> wrapper;
};

/// The actions that the two play maps have in common.
template <class Receiver>
class SharedActions : public MapActions<Receiver> {
 public:
  using MapActions<Receiver>::MapActions;

  // The names count from one and the positions from zero, so Shared01 is 0 and Shared22 is 21.
  // Both play maps have to begin with these 22 actions in this order. The base class depends on
  // Receiver, so Action is found only when it is called through this.
  Ref<InputAction> Shared01() const { return this->Action(0); }
  Ref<InputAction> Shared02() const { return this->Action(1); }
  Ref<InputAction> Shared03() const { return this->Action(2); }
  Ref<InputAction> Shared04() const { return this->Action(3); }
  Ref<InputAction> Shared05() const { return this->Action(4); }
  Ref<InputAction> Shared06() const { return this->Action(5); }
  Ref<InputAction> Shared07() const { return this->Action(6); }
  Ref<InputAction> Shared08() const { return this->Action(7); }
  Ref<InputAction> Shared09() const { return this->Action(8); }
  Ref<InputAction> Shared10() const { return this->Action(9); }
  Ref<InputAction> Shared11() const { return this->Action(10); }
  Ref<InputAction> Shared12() const { return this->Action(11); }
  Ref<InputAction> Shared13() const { return this->Action(12); }
  Ref<InputAction> Shared14() const { return this->Action(13); }
  // The actions with names of their own take up a number too: this one and PrimaryPosition fill 14
  // and 15, so the next is Shared17 at 16.
  Ref<InputAction> PrimaryPress() const { return this->Action(14); }
  Ref<InputAction> PrimaryPosition() const { return this->Action(15); }
  Ref<InputAction> Shared17() const { return this->Action(16); }
  Ref<InputAction> Shared18() const { return this->Action(17); }
  Ref<InputAction> Shared19() const { return this->Action(18); }
  Ref<InputAction> Shared20() const { return this->Action(19); }
  Ref<InputAction> PointerPosition() const { return this->Action(20); }
  Ref<InputAction> Shared22() const { return this->Action(21); }
};

/// Play with keyboard and mouse.
class DefaultActions : public SharedActions<IDefaultActions> {
 public:
  using SharedActions::SharedActions;
};

/// Play with a gamepad.
class GamePadActions : public SharedActions<IGamePadActions> {
 public:
  using SharedActions::SharedActions;

  // Carries on where the shared actions stop at 21. An action put in among the shared ones would
  // move all the positions from here to PadAxisB at 39.
  Ref<InputAction> Pad23() const { return Action(22); }
  Ref<InputAction> Pad24() const { return Action(23); }
  Ref<InputAction> Pad25() const { return Action(24); }
  Ref<InputAction> Pad26() const { return Action(25); }
  Ref<InputAction> Pad27() const { return Action(26); }
  Ref<InputAction> Pad28() const { return Action(27); }
  Ref<InputAction> Pad29() const { return Action(28); }
  Ref<InputAction> Pad30() const { return Action(29); }
  Ref<InputAction> Pad31() const { return Action(30); }
  Ref<InputAction> Pad32() const { return Action(31); }
  Ref<InputAction> Pad33() const { return Action(32); }
  Ref<InputAction> Pad34() const { return Action(33); }
  Ref<InputAction> Pad35() const { return Action(34); }
  Ref<InputAction> Pad36() const { return Action(35); }
  Ref<InputAction> Pad37() const { return Action(36); }
  Ref<InputAction> Pad38() const { return Action(37); }
  Ref<InputAction> PadAxisA() const { return Action(38); }
  Ref<InputAction> PadAxisB() const { return Action(39); }
};

/// The pointer, for the interface.
class UIActions : public MapActions<IUIActions> {
 public:
  using MapActions::MapActions;

  Ref<InputAction> UiPointerPosition() const { return Action(0); }
  Ref<InputAction> UiClick() const { return Action(1); }
  Ref<InputAction> UiScroll() const { return Action(2); }
};

/// The route-editing tool.
class PlanetPathToolActions : public MapActions<IPlanetPathToolActions> {
 public:
  using MapActions::MapActions;

  Ref<InputAction> PathTool1() const { return Action(0); }
  Ref<InputAction> PathTool2() const { return Action(1); }
  Ref<InputAction> PathTool3() const { return Action(2); }
  Ref<InputAction> PathTool4() const { return Action(3); }
  Ref<InputAction> PathTool5() const { return Action(4); }
};

/// Typed access to a copy of the game's input actions that is all its own, for code that wants input apart from the
/// InputManager. Every map starts disabled.
class GameControls final : public Object {
 public:
  GameControls();

  // A new handle is made on each call; what it registers is kept in this object, not in the
  // handle.
  DefaultActions Default() { return DefaultActions(this); }
  GamePadActions GamePad() { return GamePadActions(this); }
  UIActions UI() { return UIActions(this); }
  PlanetPathToolActions PlanetPathTool() { return PlanetPathToolActions(this); }
  const InputControlScheme& KeyboardMouseScheme();
  const InputControlScheme& GamepadScheme();

  // These stand for the asset's members of the same names.
  void Enable() { asset->Enable(); }
  // Works on the whole asset, while Disable on a handle works on a single map.
  void Disable() { asset->Disable(); }
  void Dispose();
  bool Contains(Ref<InputAction> action) const { return asset->Contains(action); }
  List<Ref<InputAction>> Actions() const { return asset->Actions(); }
  List<InputBinding> Bindings() const { return asset->Bindings(); }
  // Gives a reference into the asset, so assigning to the result changes the asset itself; the
  // same goes for Devices.
  std::optional<InputBinding>& BindingMask() { return asset->bindingMask; }
  std::optional<List<InputDevice>>& Devices() { return asset->devices; }
  const List<InputControlScheme>& ControlSchemes() const { return asset->controlSchemes; }
  Ref<InputAction> FindAction(std::string_view name, IfMissing ifMissing = IfMissing::GiveNull) const;
  // The second parameter is a reference through which the asset can hand back an action beside the
  // returned index.
  int FindBinding(const InputBinding& mask, Ref<InputAction>& action) const { return asset->FindBinding(mask, action); }

  // The reference is fixed at construction, so it has to be set in the constructor's initialiser
  // list; the asset behind it can still change.
  const Ref<InputActionAsset> asset;

 private:
  // The handles need this to reach the private MapOf and the lists behind it.
  template <class Receiver>
  friend class MapActions;

  // What is kept for one map. The Receiver type also serves as the key by which MapOf finds the
  // entry.
  template <class Receiver>
  struct ResolvedMap {
    Ref<InputActionMap> map;
    List<Ref<InputAction>> actions;
    List<Ref<Receiver>> receivers;
  };

  // std::get by type compiles only if the type occurs once in the tuple. So the keyboard and
  // gamepad maps need two distinct receiver interfaces, although they share their first 22
  // actions.
  template <class Receiver>
  ResolvedMap<Receiver>& MapOf() {
    return std::get<ResolvedMap<Receiver>>(maps);
  }
  template <class Receiver>
  void Resolve(std::string_view mapName);
  // The index comes in by reference, so a value written to it stays in the field that the caller
  // passes.
  const InputControlScheme& Scheme(int& index, std::string_view name);

  std::tuple<ResolvedMap<IDefaultActions>, ResolvedMap<IGamePadActions>, ResolvedMap<IUIActions>,
             ResolvedMap<IPlanetPathToolActions>>
      maps;
  // Starts at -1, which is no valid position in a list.
  int keyboardMouseSchemeIndex = -1;
  int gamepadSchemeIndex = -1;
};

}  // namespace pebblor
