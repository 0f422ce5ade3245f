/*
 * Connects the named actions of the input asset to the methods of receiver interfaces. Tables pair
 * each action name with a method, and their order is the shared key: Resolve stores the actions in
 * that order, and ForEachPhase walks the same tables to find each action's handler by position.
 * The constructor resolves the four maps, after which MapActions can add, replace or remove
 * receivers. Each map keeps its own list of receivers, which guards against registering one twice.
 */
#include "runlogic/input/game_controls.h"

#include "runlogic/input/action_definition.h"
#include "runlogic/input/action_names.h"

namespace pebblor {
namespace {

/// An action's name, and the method that receives it.
template <class Receiver>
struct Slot {
  // The view owns no text; the tables fill it with literals, which last as long as the program.
  std::string_view action;
  void (Receiver::*method)(InputContext);
};

template <class Receiver>
using Slots = List<Slot<Receiver>>;

// The order fixes each action's position, so an entry put in the middle shifts the ones after it
// for callers of Action. The action's name and its method need not match: RightClick, at position
// 1, reaches OnShared02.
Slots<ISharedActions> SharedSlots() {
  return {
      {"Shared01", &ISharedActions::OnShared01},
      {"RightClick", &ISharedActions::OnShared02},
      {"Shared03", &ISharedActions::OnShared03},
      {"Shared04", &ISharedActions::OnShared04},
      {"Shared05", &ISharedActions::OnShared05},
      {"Shared06", &ISharedActions::OnShared06},
      {"Shared07", &ISharedActions::OnShared07},
      {"Shared08", &ISharedActions::OnShared08},
      {"Shared09", &ISharedActions::OnShared09},
      {"Shared10", &ISharedActions::OnShared10},
      {"Shared11", &ISharedActions::OnShared11},
      {"Shared12", &ISharedActions::OnShared12},
      {"Shared13", &ISharedActions::OnShared13},
      {"Shared14", &ISharedActions::OnShared14},
      {"PrimaryPress", &ISharedActions::OnPrimaryPress},
      {"PrimaryPosition", &ISharedActions::OnPrimaryPosition},
      {"Shared17", &ISharedActions::OnShared17},
      {"Shared18", &ISharedActions::OnShared18},
      {"Shared19", &ISharedActions::OnShared19},
      {"Shared20", &ISharedActions::OnShared20},
      {"PointerPosition", &ISharedActions::OnPointerPosition},
      {"Shared22", &ISharedActions::OnShared22},
  };
}

// These follow the 22 shared slots where a receiver has both, so Pad23 stands at position 22.
Slots<IGamePadActions> PadOnlySlots() {
  return {
      {"Pad23", &IGamePadActions::OnPad23},       {"Pad24", &IGamePadActions::OnPad24},
      {"Pad25", &IGamePadActions::OnPad25},       {"Pad26", &IGamePadActions::OnPad26},
      {"Pad27", &IGamePadActions::OnPad27},       {"Pad28", &IGamePadActions::OnPad28},
      {"Pad29", &IGamePadActions::OnPad29},       {"Pad30", &IGamePadActions::OnPad30},
      {"Pad31", &IGamePadActions::OnPad31},       {"Pad32", &IGamePadActions::OnPad32},
      {"Pad33", &IGamePadActions::OnPad33},       {"Pad34", &IGamePadActions::OnPad34},
      {"Pad35", &IGamePadActions::OnPad35},       {"Pad36", &IGamePadActions::OnPad36},
      {"Pad37", &IGamePadActions::OnPad37},       {"Pad38", &IGamePadActions::OnPad38},
      {"PadAxisA", &IGamePadActions::OnPadAxisA}, {"PadAxisB", &IGamePadActions::OnPadAxisB},
  };
}

Slots<IUIActions> UiSlots() {
  return {
      {"Point", &IUIActions::OnUiPointerPosition},
      {"Click", &IUIActions::OnUiClick},
      {"ScrollWheel", &IUIActions::OnUiScroll},
  };
}

// Position 2 is named Move in the asset, yet it reaches OnPathTool3.
Slots<IPlanetPathToolActions> PathToolSlots() {
  return {
      {"PathTool1", &IPlanetPathToolActions::OnPathTool1}, {"PathTool2", &IPlanetPathToolActions::OnPathTool2},
      {"Move", &IPlanetPathToolActions::OnPathTool3},      {"PathTool4", &IPlanetPathToolActions::OnPathTool4},
      {"PathTool5", &IPlanetPathToolActions::OnPathTool5},
  };
}

/// Visits the slots of the receiver's map, in the order of its actions.
template <class Receiver, class Visit>
void ForEachSlot(Visit visit) {
  // Generic, because the shared table's slots have another type than the receiver's own.
  const auto visitAll = [&](const auto& slots) {
    for (const auto& slot : slots) visit(slot);
  };
  // The shared slots come first for a receiver derived from ISharedActions. The branches are
  // compile-time ones, so that a visitor is never compiled against the methods of an unrelated
  // interface.
  if constexpr (std::is_base_of_v<ISharedActions, Receiver>) visitAll(SharedSlots());
  if constexpr (std::is_same_v<Receiver, IGamePadActions>) visitAll(PadOnlySlots());
  if constexpr (std::is_same_v<Receiver, IUIActions>) visitAll(UiSlots());
  if constexpr (std::is_same_v<Receiver, IPlanetPathToolActions>) visitAll(PathToolSlots());
}

/// Hands `edit` the event of every phase of every action, with the receiver's handler for it.
template <class Receiver, class Edit>
void ForEachPhase(const List<Ref<InputAction>>& actions, Ref<Receiver> receiver, Edit edit) {
  int position = 0;
  ForEachSlot<Receiver>([&](const auto& slot) {
    // Counts on the actions having been added by Resolve in this very order; a list in another
    // order would give handlers the wrong actions.
    InputAction& action = *actions[position++];
    const Callback<void(InputContext)> handler(receiver, slot.method);
    // One handler serves all three phases, so a receiver has to tell them apart by the context it
    // gets. The three slots of UiSlots make nine registrations.
    for (auto* phase : {&action.started, &action.performed, &action.canceled}) edit(*phase, handler);
  });
}

}  // namespace

template <class Receiver>
Ref<InputActionMap> MapActions<Receiver>::Get() const {
  return wrapper->MapOf<Receiver>().map;
}

// The position counts from zero in the order of the tables, and is not checked here: for the UI
// map, 1 is Click.
template <class Receiver>
Ref<InputAction> MapActions<Receiver>::Action(int position) const {
  return wrapper->MapOf<Receiver>().actions[position];
}

template <class Receiver>
void MapActions<Receiver>::AddCallbacks(Ref<Receiver> receiver) const {
  auto& resolved = wrapper->MapOf<Receiver>();
  // A null receiver is ignored, and so is one already listed, whose methods would otherwise run
  // twice for each phase.
  if (!receiver || !resolved.receivers.AddUnique(receiver)) return;
  ForEachPhase(resolved.actions, receiver, [](auto& phase, const auto& handler) { phase.Add(handler); });
}

template <class Receiver>
void MapActions<Receiver>::RemoveCallbacks(Ref<Receiver> receiver) const {
  // Only a receiver that was on the list has handlers to take away.
  if (wrapper->MapOf<Receiver>().receivers.Remove(receiver)) UnregisterCallbacks(receiver);
}

template <class Receiver>
void MapActions<Receiver>::SetCallbacks(Ref<Receiver> receiver) const {
  // The list is emptied before the receivers are detached and the new one added. If the new
  // receiver was among the old, AddUnique would otherwise refuse it and leave it without handlers.
  // Passing null just detaches them all.
  for (const Ref<Receiver>& old : std::exchange(wrapper->MapOf<Receiver>().receivers, {})) UnregisterCallbacks(old);
  AddCallbacks(receiver);
}

template <class Receiver>
void MapActions<Receiver>::UnregisterCallbacks(Ref<Receiver> receiver) const {
  if (!receiver.Exists()) return;
  // The callbacks are built anew rather than kept, so removal relies on one made from the same
  // receiver and method being equal to the one added.
  ForEachPhase(wrapper->MapOf<Receiver>().actions, receiver,
               [](auto& phase, const auto& handler) { phase.Remove(handler); });
}

// The member templates are defined in this source file, so a further receiver type needs its own
// line here, besides a table and a call to Resolve.
template class MapActions<IDefaultActions>;
template class MapActions<IGamePadActions>;
template class MapActions<IUIActions>;
template class MapActions<IPlanetPathToolActions>;

template <class Receiver>
void GameControls::Resolve(std::string_view mapName) {
  ResolvedMap<Receiver>& resolved = MapOf<Receiver>();
  // A name that is not found stops the set-up at once. Skipping it would leave the list one short,
  // and every later position would point at the wrong action.
  resolved.map = asset->FindActionMap(mapName, IfMissing::Throw);
  ForEachSlot<Receiver>(
      [&](const auto& slot) { resolved.actions.Add(resolved.map->FindAction(slot.action, IfMissing::Throw)); });
}

// The asset is built in the initialiser, as Resolve searches it from the first line on.
GameControls::GameControls() : asset(BuildGameActions()) {
  Resolve<IDefaultActions>(action_names::kDefaultMap);
  Resolve<IGamePadActions>(action_names::kGamePadMap);
  Resolve<IUIActions>(action_names::kUiMap);
  Resolve<IPlanetPathToolActions>(action_names::kPlanetPathToolMap);
}

const InputControlScheme& GameControls::KeyboardMouseScheme() {
  return Scheme(keyboardMouseSchemeIndex, action_names::kKeyboardMouseScheme);
}

const InputControlScheme& GameControls::GamepadScheme() {
  return Scheme(gamepadSchemeIndex, action_names::kGamepadScheme);
}

void GameControls::Dispose() {
  asset->Dispose();
  // Drops the resolved actions along with the lists of receivers, so no callbacks may be added
  // afterwards: ForEachPhase would index an empty list.
  maps = {};
}

Ref<InputAction> GameControls::FindAction(std::string_view name, IfMissing ifMissing) const {
  return asset->FindAction(name, ifMissing);
}

const InputControlScheme& GameControls::Scheme(int& index, std::string_view name) {
  // A negative index means not looked up yet. It is a reference to the caller's own field, so the
  // search by name is done once for each scheme and later calls reuse the result.
  if (index < 0) index = asset->FindControlSchemeIndex(name);
  return asset->controlSchemes[index];
}

}  // namespace pebblor
