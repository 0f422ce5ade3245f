#include "engine/scene/world.h"

#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/core/reset.h"
#include "engine/core/time.h"
#include "engine/scene/prefab.h"
#include "engine/scene/routine_runner.h"

namespace pebblor {
namespace {

using detail::kFixedUpdate;
using detail::kLateUpdate;
using detail::kUpdate;

struct Doom {
  Ref<Object> object;
  float time = 0;
};

using TypeTest = bool (*)(const Component*);

/// The components of one type that were found so far, and how far down the list of all components was looked.
/// They are held weakly, so that a destroyed one's memory goes at the frame's end whether or not it is looked for.
struct TypeMatches {
  int scanned = 0;
  /// The count of burials when the destroyed were last dropped from `found`.
  std::uint64_t burialsSeen = 0;
  List<WeakRef<Component>> found;
  /// The test's answer for each class of component met so far. A test looks at the class alone, and a search would
  /// otherwise cast every new component to every type that has ever been searched for.
  std::unordered_map<const std::type_info*, bool> answers;
};

struct WorldState {
  List<Ref<GameObject>> roots;
  /// In the order of creation. A burial empties its component's place, so that it costs the same however many live;
  /// the empty places are closed up once they are a quarter of the list.
  List<Ref<Component>> components;
  int emptySlots = 0;
  std::uint64_t burials = 0;
  std::unordered_map<TypeTest, TypeMatches> matchesByType;
  bool hasBuriedComponents = false;

  int buildDepth = 0;
  List<Ref<Component>> heldBack;
  List<Ref<Component>> toStart;
  List<Ref<Component>> fixedUpdating;
  List<Ref<Component>> updating;
  List<Ref<Component>> lateUpdating;
  List<Doom> doomed;
};

Resettable<WorldState> world;

/// Destroyed objects whose memory may still be in use. It outlasts the reset, which ends by freeing them.
List<WeakRef<Object>> buried;
/// How many were left in `buried` when those whose memory has gone were last dropped.
int buriedAfterForgetting = 0;
/// A frame's burials drop the freed from `buried` only once it has doubled, because game code may keep many destroyed
/// objects referred to, and a frame should not pay for all of them.
constexpr int kFewestBuriedToForget = 64;

void Send(Component& component, const char* message, void (Component::*method)()) {
  try {
    (component.*method)();
  } catch (...) {
    LogCurrentException(TypeName(typeid(component)) + "." + message);
  }
}

void MarkDestroyed(Object& object) {
  object.LifetimeAnchor()->alive = false;
  buried.Add(&object);
}

void CatchUp(TypeMatches& matches, TypeTest isOfType) {
  const List<Ref<Component>>& all = world->components;
  for (; matches.scanned < all.Count(); ++matches.scanned) {
    const Ref<Component>& component = all[matches.scanned];
    if (!component) continue;
    const Component& found = *component;
    const auto [answer, isNew] = matches.answers.try_emplace(&typeid(found), false);
    if (isNew) answer->second = isOfType(&found);
    if (answer->second) matches.found.Add(component);
  }
}

void DropBuried(TypeMatches& matches) {
  if (matches.burialsSeen == world->burials) return;
  matches.found.RemoveIf([](const WeakRef<Component>& component) { return !component; });
  matches.burialsSeen = world->burials;
}

void ForgetFreed() {
  buried.RemoveIf([](const WeakRef<Object>& object) { return !object.Exists(); });
  buriedAfterForgetting = buried.Count();
}

void ForgetFreedOnceDoubled() {
  if (buried.Count() >= 2 * buriedAfterForgetting + kFewestBuriedToForget) ForgetFreed();
}

}  // namespace

const List<Ref<GameObject>>& World::Roots() { return world->roots; }
const List<Ref<Component>>& World::Components() { return world->components; }

const List<WeakRef<Component>>& World::ComponentsOfType(TypeTest isOfType) {
  TypeMatches& matches = world->matchesByType[isOfType];
  // Costs no more than the caller's own walk of the answer.
  DropBuried(matches);
  CatchUp(matches, isOfType);
  return matches.found;
}

List<Ref<Component>> World::FindOfType(TypeTest isOfType, bool includeInactive, bool firstOnly) {
  const List<WeakRef<Component>>& matches = ComponentsOfType(isOfType);
  List<Ref<Component>> found;
  for (int i = 0; i < matches.Count(); ++i) {
    if (!matches[i]) continue;
    Ref<Component> component = matches[i].Lock();
    if (!includeInactive && !component->host->activeInHierarchy) continue;
    found.Add(std::move(component));
    if (firstOnly) break;
  }
  return found;
}

void World::AddObject(Ref<GameObject> object, Ref<Transform> transform, Ref<Transform> parent) {
  if (parent) object->layer = parent->host->layer;
  object->transform = transform;
  world->roots.Add(object);
  AddComponent(object, transform, 0);
  if (!parent) return;
  Reparent(*transform, parent);
  transform->OnParentChanged(false);
}

void World::AddComponent(Ref<GameObject> host, Ref<Component> component, unsigned frameMessages) {
  component->LifetimeAnchor()->alive = true;
  component->host = host;
  component->frameMessages = frameMessages;
  host->components.Add(component);
  component->worldSlot = world->components.Count();
  world->components.Add(component);
  host->transform->OnComponentsChanged();
  Refresh(*component);
}

void World::Reparent(Transform& child, Ref<Transform> parent) {
  const Ref<Transform> oldParent = child.parent;
  const bool kept = child.Root()->host->keptAcrossScenes;
  Detach(child);
  child.parent = parent;
  child.ForgetWorldPose();
  child.host->keptAcrossScenes = kept;
  if (parent) {
    parent->children.Add(&child);
  } else {
    world->roots.Add(child.host);
  }
  TellChildrenChanged(oldParent);
  TellChildrenChanged(parent);
  TellParentChanged(child);
  RefreshActive(*child.host);
}

void World::Detach(Transform& child) {
  if (child.parent.Exists()) {
    child.parent->children.Remove(&child);
  } else {
    world->roots.Remove(child.host);
  }
  child.parent = nullptr;
}

void World::Keep(Ref<GameObject> object) {
  object->GetTransform()->SetParent(nullptr);
  object->keptAcrossScenes = true;
}

void World::TellParentChanged(const Transform& moved) {
  if (!moved.IsAlive()) return;
  for (const auto& component : moved.host->components) {
    if (component->awake) Send(*component, "OnTransformParentChanged", &Component::OnTransformParentChanged);
  }
  for (const auto& child : moved.children) TellParentChanged(*child);
}

void World::TellChildrenChanged(Ref<Transform> parent) {
  if (!parent) return;
  parent->OnChildrenChanged();
  for (const auto& component : parent->host->components) {
    if (component->awake) Send(*component, "OnTransformChildrenChanged", &Component::OnTransformChildrenChanged);
  }
}

void World::Build(Callback<void()> build) {
  const auto finish = [] {
    if (--world->buildDepth > 0) return;
    for (const auto& component : std::exchange(world->heldBack, {})) Refresh(*component);
  };
  ++world->buildDepth;
  try {
    build();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

void World::RefreshActive(GameObject& object) {
  // The whole branch changes first, so that no handler sees it half switched.
  List<Ref<Component>> affected;
  SpreadActive(object, affected);
  for (const auto& component : affected) Refresh(*component);
}

void World::SpreadActive(GameObject& object, List<Ref<Component>>& affected) {
  if (!object.IsAlive()) return;
  Transform& transform = *object.transform;
  const bool active = object.activeSelf && (!transform.parent || transform.parent->host->activeInHierarchy);
  if (active == object.activeInHierarchy) return;
  object.activeInHierarchy = active;
  transform.OnActiveChanged();
  affected.AddRange(object.components);
  for (const auto& child : transform.children) SpreadActive(*child->host, affected);
}

void World::Refresh(Component& component) {
  // Each message may switch or destroy the object, so this is asked anew after every one.
  const auto isOnActiveObject = [&] { return !component.dying && component.host->activeInHierarchy; };
  if (!component.awake) {
    if (!isOnActiveObject()) return;
    if (world->buildDepth > 0) return world->heldBack.Add(&component);
    component.awake = true;
    Send(component, "Awake", &Component::Awake);
  }
  if (!isOnActiveObject() || !component.enabled) {
    Disable(component);
    if (!isOnActiveObject()) RoutineRunner::StopAll(component);
  } else if (!component.running) {
    component.running = true;
    if (component.started) {
      Start(component);
    } else {
      world->toStart.Add(&component);
    }
    Send(component, "OnEnable", &Component::OnEnable);
  }
}

void World::Disable(Component& component) {
  if (std::exchange(component.running, false)) Send(component, "OnDisable", &Component::OnDisable);
}

void World::Start(Component& component) {
  if (!component.running) return;
  const unsigned missing = component.frameMessages & ~component.listedFor;
  component.listedFor |= missing;
  if (missing & kFixedUpdate) world->fixedUpdating.Add(&component);
  if (missing & kUpdate) world->updating.Add(&component);
  if (missing & kLateUpdate) world->lateUpdating.Add(&component);
  if (!std::exchange(component.started, true)) Send(component, "Start", &Component::Start);
}

void World::StartComponents() {
  while (!world->toStart.IsEmpty()) {
    List<Ref<Component>> due = std::exchange(world->toStart, {});
    due.RemoveIf([](const Ref<Component>& component) { return !component; });
    due.SortBy([](const Ref<Component>& component) { return component->startOrder; });
    for (const auto& component : due) Start(*component);
  }
}

void World::SendFrameMessage(List<Ref<Component>>& listed, unsigned bit, const char* message,
                             void (Component::*method)()) {
  listed.RemoveIf([bit](const Ref<Component>& component) {
    if (component && !component->running) component->listedFor &= ~bit;
    return !component || !component->running;
  });
  for (int i = 0; i < listed.Count(); ++i) {
    Component& component = *listed[i];
    if (component.running) Send(component, message, method);
  }
}

void World::FixedUpdate() {
  SendFrameMessage(world->fixedUpdating, kFixedUpdate, "FixedUpdate", &Component::FixedUpdate);
}

void World::Update() { SendFrameMessage(world->updating, kUpdate, "Update", &Component::Update); }

void World::LateUpdate() { SendFrameMessage(world->lateUpdating, kLateUpdate, "LateUpdate", &Component::LateUpdate); }

void World::Broadcast(const char* message, Callback<void(Component&)> send) {
  for (const auto& component : List(world->components)) {
    if (component && component->awake && component->host->activeInHierarchy) {
      Guarded(message, [&] { send(*component); });
    }
  }
}

void World::EmptySlotOf(Component& component) {
  List<Ref<Component>>& all = world->components;
  const int slot = std::exchange(component.worldSlot, -1);
  if (!all.HasIndex(slot) || all[slot] != &component) return;
  all[slot] = nullptr;
  ++world->emptySlots;
  ++world->burials;
}

/// Closes up the empty places in the list of all components and drops the destroyed from every kept answer, keeping
/// the order. It waits until a quarter of the places are empty, so that each burial pays for about four moves.
void World::CloseEmptySlots() {
  List<Ref<Component>>& all = world->components;
  if (world->emptySlots * 4 <= all.Count()) return;
  for (auto& [isOfType, matches] : world->matchesByType) CatchUp(matches, isOfType);
  all.RemoveIf([](const Ref<Component>& component) { return component.Identity() == nullptr; });
  for (int slot = 0; slot < all.Count(); ++slot) all[slot]->worldSlot = slot;
  world->emptySlots = 0;
  for (auto& [isOfType, matches] : world->matchesByType) {
    DropBuried(matches);
    matches.scanned = all.Count();
  }
}

void World::DestroyLater(Ref<Object> doomed, float delay) {
  if (doomed) world->doomed.Add({doomed, Time::Now() + delay});
}

void World::ApplyDestruction() {
  // A handler may doom further objects; they join the list and go in this same pass.
  for (int i = 0; i < world->doomed.Count(); ++i) {
    if (world->doomed[i].time <= Time::Now()) DestroyNow(std::exchange(world->doomed[i].object, nullptr));
  }
  world->doomed.RemoveIf([](const Doom& doom) { return !doom.object; });
  if (std::exchange(world->hasBuriedComponents, false)) {
    CloseEmptySlots();
    ForgetFreedOnceDoubled();
  }
}

void World::DestroyNow(Ref<Object> doomed) {
  if (!doomed) return;
  if (const auto transform = doomed.As<Transform>()) {
    Log::Error("A transform goes only with its object: {}", transform->Name());
  } else if (const auto component = doomed.As<Component>()) {
    if (component->dying) return;
    SayFarewell(*component);
    if (!component) return;
    component->host->components.Remove(component);
    component->host->transform->OnComponentsChanged();
    Bury(*component);
  } else if (const auto object = doomed.As<GameObject>()) {
    if (object->transform->dying) return;
    for (List<Ref<Component>> living; CollectLiving(*object, living), !living.IsEmpty(); living.Clear()) {
      SayFarewell(living);
    }
    if (!object) return;
    const Ref<Transform> parent = object->transform->parent;
    Detach(*object->transform);
    Bury(*object);
    TellChildrenChanged(parent);
  } else {
    doomed->LifetimeAnchor()->alive = false;
  }
}

void World::CollectLiving(const GameObject& object, List<Ref<Component>>& living) {
  if (!object.IsAlive()) return;
  living.AddRange(object.components.Where([](const Ref<Component>& component) { return !component->dying; }));
  for (const auto& child : object.transform->children) CollectLiving(*child->host, living);
}

void World::SayFarewell(Component& component) {
  // The same steps as for many, without a list, because most deaths are of one component.
  component.dying = true;
  Disable(component);
  if (component.awake) Send(component, "OnDestroy", &Component::OnDestroy);
}

void World::SayFarewell(const List<Ref<Component>>& components) {
  for (const auto& component : components) component->dying = true;
  for (const auto& component : components) Disable(*component);
  for (const auto& component : components) {
    if (component->awake) Send(*component, "OnDestroy", &Component::OnDestroy);
  }
}

void World::Bury(GameObject& object) {
  for (const auto& child : std::exchange(object.transform->children, {})) Bury(*child->host);
  object.transform->parent = nullptr;
  for (const auto& component : std::exchange(object.components, {})) Bury(*component);
  object.transform = nullptr;
  object.activeInHierarchy = false;
  MarkDestroyed(object);
}

void World::Bury(Component& component) {
  RoutineRunner::StopAll(component);
  component.dying = true;
  component.host = nullptr;
  EmptySlotOf(component);
  world->hasBuriedComponents = true;
  MarkDestroyed(component);
}

void World::Unload(bool everything) {
  const auto leaving = [everything] {
    return world->roots.Where([&](const Ref<GameObject>& root) { return everything || !root->keptAcrossScenes; });
  };
  // Handlers fetch managers, so everything stays alive until the last has run; what they create goes too.
  while (true) {
    List<Ref<Component>> living;
    for (const auto& root : leaving()) CollectLiving(*root, living);
    if (living.IsEmpty()) break;
    SayFarewell(living);
  }
  for (const auto& root : leaving()) Bury(*root);
  world->roots.RemoveIf([](const Ref<GameObject>& root) { return !root; });
  ApplyDestruction();
  FreeDestroyed();
}

void World::FreeDestroyed() {
  // Freeing one object can end the coroutine that pins another.
  for (int before = -1; before != buried.Count();) {
    before = buried.Count();
    for (const auto& object : buried) {
      if (object.Exists()) FreeReferencedObject(*object.Lock());
    }
    FreeUnreferencedObjects();
    ForgetFreed();
  }
}

void BuildThenWake(Callback<void()> build) { World::Build(build); }
void Destroy(Ref<Object> doomed, float delay) { World::DestroyLater(doomed, delay); }
void DestroyImmediate(Ref<Object> doomed) { World::DestroyNow(doomed); }
void KeepAcrossScenes(Ref<GameObject> object) { World::Keep(object); }

}  // namespace pebblor
