/*
 * Creates objects, switches them on and off, and searches them for components. Creation,
 * activation and attachment end in the world, which does the registering, while the searches walk
 * the object's own component list and the tree of transforms. The typed templates pass in a plain
 * test function, and cast what these searches return.
 */
#include "engine/scene/game_object.h"

#include <utility>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace pebblor {
namespace {

// Objects are reached through the world's list of components, so one with several components may
// be tested several times. The first match ends the search.
template <class Test>
Ref<GameObject> FindActiveObject(Test test) {
  for (const auto& component : World::Components()) {
    // The list keeps empty places where components have been buried.
    if (!component) continue;
    const auto object = component->GetGameObject();
    if (object->ActiveInHierarchy() && test(*object)) return object;
  }
  return nullptr;
}

}  // namespace

List<Ref<Component>> detail::FindComponents(ComponentTest test, bool includeInactive, bool firstOnly) {
  return World::FindOfType(test, includeInactive, firstOnly);
}

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent) {
  return CreateWith(New<Transform>(), std::move(name), parent);
}

Ref<GameObject> GameObject::CreateWith(Ref<Transform> transform, std::string name, Ref<Transform> parent) {
  const auto object = New<GameObject>();
  object->name = std::move(name);
  World::AddObject(object, transform, parent);
  return object;
}

Ref<GameObject> GameObject::Find(std::string_view name) {
  return FindActiveObject([&](const GameObject& object) { return object.name == name; });
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
  return FindActiveObject([&](const GameObject& object) { return object.tag == tag; });
}

Ref<Transform> GameObject::GetTransform() const {
  RequireAlive();
  return transform;
}

void GameObject::SetActive(bool active) {
  // The transform is told only when the switch really changes, but the world is asked to refresh
  // either way.
  RequireAlive();
  // Under a switched-off parent, nothing else tells the transform, whose parent may lay out its active children.
  if (std::exchange(activeSelf, active) != active) transform->OnActiveChanged();
  World::RefreshActive(*this);
}

void GameObject::SetLayerRecursively(int newLayer) {
  // Switched-off children get the layer too, since the walk does not look at their switches.
  layer = newLayer;
  for (const auto& child : GetTransform()->Children()) child->GetGameObject()->SetLayerRecursively(newLayer);
}

void GameObject::Attach(Ref<Component> component, unsigned frameMessages) {
  RequireAlive();
  World::AddComponent(this, component, frameMessages);
}

Ref<Component> GameObject::FindOwn(detail::ComponentTest test) const {
  RequireAlive();
  // Takes the first match in the order of the list, so the transform is tested before the
  // components added later.
  return components.Find([test](const Ref<Component>& component) { return test(component.Get()); });
}

List<Ref<Component>> GameObject::FindAllOwn(detail::ComponentTest test) const {
  RequireAlive();
  return components.Where([test](const Ref<Component>& component) { return test(component.Get()); });
}

// The searches below go by each object's own switch, so that they work on a panel that is filled while it is hidden.

Ref<Component> GameObject::FindBelow(detail::ComponentTest test, bool includeInactive) const {
  // The object's own components come before those below, and its own switch is not looked at: a
  // search that starts on a hidden panel still works. FindOwn also checks that the object is
  // alive, so the transform can be used directly afterwards.
  if (const auto own = FindOwn(test)) return own;
  for (const auto& child : transform->Children()) {
    const auto object = child->GetGameObject();
    // A switched-off child hides its whole branch, even objects in it whose own switch is on.
    if (!includeInactive && !object->activeSelf) continue;
    if (const auto found = object->FindBelow(test, includeInactive)) return found;
  }
  return nullptr;
}

void GameObject::CollectBelow(detail::ComponentTest test, bool includeInactive, List<Ref<Component>>& found) const {
  // Adds an object's matches before those of its children, so the result runs from parent to
  // child, branch by branch.
  found.AddRange(FindAllOwn(test));
  for (const auto& child : transform->Children()) {
    const auto object = child->GetGameObject();
    if (includeInactive || object->activeSelf) object->CollectBelow(test, includeInactive, found);
  }
}

Ref<Component> GameObject::FindAbove(detail::ComponentTest test, bool includeInactive) const {
  for (auto at = GetTransform(); at; at = at->Parent()) {
    const auto object = at->GetGameObject();
    // Skips only this object and goes on upwards, unlike the search below, which drops the whole
    // branch. With a switched-off parent and a switched-on grandparent, the grandparent is still
    // searched. The starting object is searched whatever its switch.
    if (!includeInactive && !object->activeSelf && object != this) continue;
    if (const auto found = object->FindOwn(test)) return found;
  }
  return nullptr;
}

void GameObject::ThrowDestroyed() const { throw Error("The object '" + name + "' has been destroyed"); }

}  // namespace pebblor
