/*
 * Turns the state of the controls into started, performed and canceled events. Enabling an action
 * puts it on a shared list, which UpdateAll walks in two passes: Sample settles each value from
 * the strongest admitted binding, then Notify raises what follows from its difference to the value
 * last told. The asset builds maps and actions from JSON, finds them by name and decides which
 * bindings may feed them.
 */
#include "engine/input/input_action.h"

#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/reset.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace pebblor {
namespace {

// Compared exactly, so a control ends an action only by reading true zero; the sticks do so inside
// their dead zone.
constexpr Vec2 kRest{0, 0};

/// In the order they were enabled.
Resettable<List<Ref<InputAction>>> enabledActions;

template <class T>
Ref<T> FindNamed(const List<Ref<T>>& candidates, std::string_view name, IfMissing ifMissing) {
  const Ref<T> found =
      candidates.Find([&](const Ref<T>& candidate) { return EqualsIgnoreCase(candidate->name, name); });
  if (!found && ifMissing == IfMissing::Throw) throw Error(fmt::format("No input action or map is named \"{}\"", name));
  return found;
}

}  // namespace

void InputAction::Enable() {
  if (std::exchange(enabled, true)) return;
  // A button held at this moment must be let go first. A Value action has no such wait and starts
  // at the next update with whatever its control reads.
  awaitingRelease = isButton && ReadBindings() != kRest;
  enabledActions->Add(this);
}

void InputAction::Disable() {
  if (!std::exchange(enabled, false)) return;
  enabledActions->Remove(this);
  value = kRest;
  Notify();
}

// Walks a copy, since handlers may enable or disable actions and so change the shared list. An
// action disabled meanwhile has already told of its cancel, and its Notify here finds nothing new.
void InputAction::UpdateAll() {
  // All take their values before any tells of it, so that a handler may read the others.
  const List<Ref<InputAction>> actions = *enabledActions;
  for (const Ref<InputAction>& action : actions) action->Sample();
  for (const Ref<InputAction>& action : actions) action->Notify();
}

Vec2 InputAction::ReadBindings() const {
  const Ref<InputActionAsset> owner = asset.Lock();
  Vec2 strongest = kRest;
  for (const InputBinding& binding : bindings) {
    const Vec2 candidate = !owner || owner->Admits(binding) ? binding.Read() : kRest;
    // On a tie the earlier binding stays. A stick at (0.3, 0.4) has 0.25 and loses to a key's 1.
    if (SqrLength(candidate) > SqrLength(strongest)) strongest = candidate;
  }
  return strongest;
}

void InputAction::Sample() {
  const Vec2 reading = ReadBindings();
  if (reading == kRest) {
    awaitingRelease = false;
  } else if (value == kRest && Input::IsTextEntry()) {
    // While text is typed, a held key of this action blocks it until the next reading of rest,
    // even if typing ends sooner. An action already under way is not cut off.
    awaitingRelease |= bindings.Any([](const InputBinding& binding) {
      return binding.Device() == InputDevice::Keyboard && binding.Read() != kRest;
    });
  }
  value = awaitingRelease ? kRest : reading;
}

void InputAction::Notify() {
  // Stored before any event is raised, as a handler may disable the action and so enter Notify
  // again. Going from (0, 0) to (1, 0) raises started and performed, on to (0.5, 0) performed
  // alone, and back to (0, 0) canceled alone.
  const Vec2 before = std::exchange(notifiedValue, value);
  if (value == before) return;
  if (value == kRest) return Raise(canceled, InputPhase::Canceled);
  if (before == kRest) {
    startTime = Time::UnscaledNow();
    Raise(started, InputPhase::Started);
  }
  // A started handler may have disabled the action, which was then canceled and must not be
  // performed after that.
  if (enabled) Raise(performed, InputPhase::Performed);
}

void InputAction::Raise(Event<void(InputContext)>& event, InputPhase phase) {
  Guarded(name, [&] { event.Raise({phase, value, startTime, Time::UnscaledNow()}); });
}

Ref<InputAction> InputActionMap::FindAction(std::string_view actionName, IfMissing ifMissing) const {
  return FindNamed(actions, actionName, ifMissing);
}

void InputActionMap::Enable() {
  for (const Ref<InputAction>& action : actions) action->Enable();
}

void InputActionMap::Disable() {
  for (const Ref<InputAction>& action : actions) action->Disable();
}

bool InputActionMap::IsEnabled() const {
  return actions.Any([](const Ref<InputAction>& action) { return action->IsEnabled(); });
}

Ref<InputActionAsset> InputActionAsset::FromJson(std::string_view text) {
  const Json definition = Json::Parse(text);
  const auto asset = New<InputActionAsset>();
  const auto readAction = [&](const Json& entry) {
    const auto action = New<InputAction>();
    action->name = entry["name"].AsText();
    // Held weakly, since the asset already owns the action through its map and a strong reference
    // back would keep both alive.
    action->asset = asset;
    action->isButton = entry["type"].AsText() != "Value";
    for (const Json& path : entry["bindings"].Items()) action->bindings.Add(InputBinding(path.AsText()));
    return action;
  };

  for (const Json& entry : definition["maps"].Items()) {
    const auto map = New<InputActionMap>();
    map->name = entry["name"].AsText();
    for (const Json& action : entry["actions"].Items()) map->actions.Add(readAction(action));
    asset->maps.Add(map);
  }
  for (const Json& entry : definition["controlSchemes"].Items()) {
    InputControlScheme scheme{entry["name"].AsText()};
    for (const Json& device : entry["devices"].Items()) scheme.devices.Add(ParseEnum<InputDevice>(device.AsText()));
    asset->controlSchemes.Add(scheme);
  }
  return asset;
}

Ref<InputActionMap> InputActionAsset::FindActionMap(std::string_view mapName, IfMissing ifMissing) const {
  return FindNamed(maps, mapName, ifMissing);
}

Ref<InputAction> InputActionAsset::FindAction(std::string_view actionName, IfMissing ifMissing) const {
  const std::size_t slash = actionName.find('/');
  if (slash == std::string_view::npos) return FindNamed(Actions(), actionName, ifMissing);
  const Ref<InputActionMap> map = FindActionMap(actionName.substr(0, slash), ifMissing);
  // "Player/Jump" is split at index 6 into "Player" and "Jump". An unknown map gives null here, or
  // has already thrown.
  return map ? map->FindAction(actionName.substr(slash + 1), ifMissing) : nullptr;
}

int InputActionAsset::FindControlSchemeIndex(std::string_view schemeName) const {
  return controlSchemes.FindIndex([&](const auto& scheme) { return EqualsIgnoreCase(scheme.name, schemeName); });
}

int InputActionAsset::FindBinding(const InputBinding& mask, Ref<InputAction>& action) const {
  for (const Ref<InputActionMap>& map : maps) {
    // Starts again for each map. If the first action has 2 bindings and the second matches at
    // index 1, the result is 2 + 1 = 3.
    int earlier = 0;
    for (const Ref<InputAction>& candidate : map->actions) {
      if (const int index = candidate->bindings.IndexOf(mask); index >= 0) {
        action = candidate;
        return earlier + index;
      }
      earlier += candidate->bindings.Count();
    }
  }
  action = nullptr;
  return -1;
}

List<Ref<InputAction>> InputActionAsset::Actions() const {
  List<Ref<InputAction>> all;
  for (const Ref<InputActionMap>& map : maps) all.AddRange(map->actions);
  return all;
}

List<InputBinding> InputActionAsset::Bindings() const {
  List<InputBinding> all;
  for (const Ref<InputAction>& action : Actions()) all.AddRange(action->bindings);
  return all;
}

bool InputActionAsset::Contains(Ref<InputAction> action) const { return Actions().Contains(action); }

bool InputActionAsset::Admits(const InputBinding& binding) const {
  // A device list that is set but empty lets nothing through, unlike one that is not set.
  return (!bindingMask || *bindingMask == binding) && (!devices || devices->Contains(binding.Device()));
}

void InputActionAsset::Enable() {
  for (const Ref<InputActionMap>& map : maps) map->Enable();
}

void InputActionAsset::Disable() {
  for (const Ref<InputActionMap>& map : maps) map->Disable();
}

void InputActionAsset::Dispose() {
  // Handlers go first, so that the cancels raised by Disable reach nobody. Disable in turn needs
  // the maps, to take their actions off the shared list, which would otherwise keep them alive and
  // sampled.
  for (const Ref<InputAction>& action : Actions()) action->started = action->performed = action->canceled = {};
  Disable();
  maps.Clear();
}

}  // namespace pebblor
