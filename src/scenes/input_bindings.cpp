/*
 * Connects the game's named input actions to the events that the input manager handles. One table
 * pairs action names with event ids and is read in both directions: BindEvents goes from action to
 * event when the manager is built, and GamepadButtonOf goes from event back to the button that
 * sends it, for the prompts. A changed row therefore alters both what a press does and which
 * button is shown for it, and the order of the rows matters to the second.
 */
#include "scenes/input_bindings.h"

#include <map>

#include "engine/core/enum_names.h"
#include "engine/input/player_input.h"
#include "engine/scene/prefab.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/input/action_definition.h"
#include "runlogic/input/action_names.h"

namespace pebblor {
namespace {

// The name is only a view, so it must point at text that lasts as long as the program, as the
// table's literals do.
struct EventBinding {
  std::string_view action;
  InputActionId id;
};

/// The event that each action sends, from whichever map. The manager reads contacts, swipes and sticks itself.
constexpr EventBinding kEventBindings[] = {
    {"Shared01", InputActionId::Back},
    {"RightClick", InputActionId::RightClick},
    {"Shared03", InputActionId::Click},
    {"Shared04", InputActionId::Number1},
    {"Shared05", InputActionId::Number2},
    {"Shared06", InputActionId::Number3},
    {"Shared07", InputActionId::Number4},
    {"Shared08", InputActionId::Number5},
    {"Shared09", InputActionId::ViewLineup},
    {"Shared10", InputActionId::ViewBoard},
    {"Shared11", InputActionId::ScreenLeft},
    {"Shared12", InputActionId::ScreenRight},
    {"Shared13", InputActionId::DebugPanel},
    {"Shared14", InputActionId::Continue},
    {"Shared17", InputActionId::ShowDetails},
    {"Shared18", InputActionId::SwitchTab},
    {"Shared19", InputActionId::ToggleRelics},
    {"Shared20", InputActionId::ToggleCodex},
    {"Shared22", InputActionId::Modifier},
    {"Pad23", InputActionId::Up},
    {"Pad24", InputActionId::Down},
    {"Pad25", InputActionId::Left},
    {"Pad26", InputActionId::Right},
    {"Pad27", InputActionId::Submit},
    {"Pad28", InputActionId::Cancel},
    {"Pad29", InputActionId::PadSwitchTab},
    {"Pad30", InputActionId::Alternate},
    {"Pad31", InputActionId::FocusSection},
    {"Pad32", InputActionId::FocusLineup},
    {"Pad33", InputActionId::Inspect},
    {"Pad34", InputActionId::Confirm},
    {"Pad35", InputActionId::FocusScene},
    {"Pad36", InputActionId::PokeProp},
    {"Pad37", InputActionId::ToggleCodex},
    {"Pad38", InputActionId::Pause},
    {"PathTool1", InputActionId::RouteLinkMode},
    {"PathTool2", InputActionId::RouteZoom},
    {"PathTool4", InputActionId::RouteRotate},
    {"PathTool5", InputActionId::RouteShowLinks},
};

void BindEvents(Ref<PlayerInput> input, Ref<InputManager> manager) {
  for (const auto [action, id] : kEventBindings) {
    // The manager and the id are captured by value, because the handler runs after this loop's
    // variables are gone.
    input->Bind(action, Unowned([manager, id](InputContext context) { manager->OnAction(id, context); }));
  }
  // The stick has no row in the table, since its handler passes on a direction instead of an event
  // id.
  input->Bind(action_names::kPrimaryStick,
              Unowned([manager](InputContext context) { manager->OnStickDirection(context.ReadVector()); }));
  // The map changes before the other device's first press is read, so that press already counts.
  input->controlsChanged.Add({manager, &InputManager::RefreshControlScheme});
}

}  // namespace

Ref<InputManager> BuildInputManager(Ref<Transform> parent) {
  Ref<InputManager> manager;
  // The callback writes to the local manager by reference, so the return below relies on its
  // having run by then.
  BuildThenWake(Unowned([&] {
    const auto object = GameObject::Create("Input manager", parent);
    const auto input = object->AddComponent<PlayerInput>();
    // The actions are set before BindEvents binds handlers to them by name.
    input->actions = BuildGameActions();
    manager = object->AddComponent<InputManager>();
    manager->playerInput = input;
    BindEvents(input, manager);
  }));
  return manager;
}

// Gives nothing both for an event without a gamepad action and for one whose binding names no
// known button.
std::optional<GamepadButton> GamepadButtonOf(InputActionId id) {
  // Read once: the definition is built into the program, and the prompts ask for every event at each load.
  static const std::map<InputActionId, std::optional<GamepadButton>> buttons = [] {
    std::map<InputActionId, std::optional<GamepadButton>> read;
    const Ref<InputActionMap> map = BuildGameActions()->FindActionMap(action_names::kGamePadMap);
    for (const EventBinding& binding : kEventBindings) {
      const Ref<InputAction> action = map->FindAction(binding.action);
      // A skipped row does not claim its event, so a later one still can: if the gamepad map lacks
      // Shared20, ToggleCodex gets its button from Pad37.
      if (!action || action->bindings.IsEmpty()) continue;
      // Only the first binding counts, and the text after its first slash is the button's name:
      // "<Gamepad>/buttonSouth" would give "buttonSouth". Without a slash, find returns npos,
      // adding one wraps to 0, and the whole path is tried.
      const std::string& path = action->bindings.First().Path();
      // The first action in the list that sends an event names its button.
      read.try_emplace(binding.id, TryParseEnum<GamepadButton>(path.substr(path.find('/') + 1)));
    }
    return read;
  }();
  const auto found = buttons.find(id);
  return found == buttons.end() ? std::nullopt : found->second;
}

}  // namespace pebblor
