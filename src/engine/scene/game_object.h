#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace pebblor {

class Transform;

namespace detail {

enum FrameMessage : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

/// The frame messages that `T` overrides. One that cannot be named from here is private, and so overridden too.
template <class T>
constexpr unsigned FrameMessagesOf() {
  using Inherited = void (Component::*)();
  // clang-format off
  return (requires { { &T::FixedUpdate } -> std::same_as<Inherited>; } ? 0u : kFixedUpdate) |
         (requires { { &T::Update } -> std::same_as<Inherited>; } ? 0u : kUpdate) |
         (requires { { &T::LateUpdate } -> std::same_as<Inherited>; } ? 0u : kLateUpdate);
  // clang-format on
}

/// Lets the searches be compiled once rather than for every type.
using ComponentTest = bool (*)(const Component*);

template <class T>
bool IsA(const Component* component) {
  return dynamic_cast<const T*>(component) != nullptr;
}

template <class T>
List<Ref<T>> AllAs(const List<Ref<Component>>& components) {
  List<Ref<T>> cast;
  for (int i = 0; i < components.Count(); ++i) cast.Add(components[i].As<T>());
  return cast;
}

List<Ref<Component>> FindComponents(ComponentTest test, bool includeInactive, bool firstOnly);

}  // namespace detail

/// A thing in the scene: a transform that places it in the tree, and the components that give it looks and behaviour.
/// It belongs to its scene, and once destroyed its engine calls throw.
class GameObject final : public Object {
 public:
  /// A new, active object at its parent's origin and on its parent's layer.
  static Ref<GameObject> Create(std::string name, Ref<Transform> parent = nullptr);

  /// The same with a special kind of transform.
  template <class TransformType>
  static Ref<GameObject> Create(std::string name, Ref<Transform> parent = nullptr) {
    return CreateWith(New<TransformType>(), std::move(name), parent);
  }

  /// The oldest active object of that name or tag.
  static Ref<GameObject> Find(std::string_view name);
  static Ref<GameObject> FindWithTag(std::string_view tag);

  GameObject();
  ~GameObject() override;

  Ref<Transform> GetTransform() const;

  void SetActive(bool active);
  /// Its own switch.
  bool ActiveSelf() const {
    RequireAlive();
    return activeSelf;
  }
  /// Whether it and all the objects above it are switched on.
  bool ActiveInHierarchy() const {
    RequireAlive();
    return activeInHierarchy;
  }

  /// On an active object the component wakes within this call, unless a prefab or scene is being built.
  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args) {
    Ref<T> component = New<T>(std::forward<Args>(args)...);
    Attach(component, detail::FrameMessagesOf<T>());
    return component;
  }

  /// `T` may be an interface.
  template <class T>
  Ref<T> GetComponent() const {
    return FindOwn(&detail::IsA<T>).template As<T>();
  }

  template <class T>
  List<Ref<T>> GetComponents() const {
    return detail::AllAs<T>(FindAllOwn(&detail::IsA<T>));
  }

  /// Searches this object, then those below it, depth first.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return FindBelow(&detail::IsA<T>, includeInactive).template As<T>();
  }

  template <class T>
  List<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    List<Ref<Component>> found;
    CollectBelow(&detail::IsA<T>, includeInactive, found);
    return detail::AllAs<T>(found);
  }

  /// Searches this object, then those above it.
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const {
    return FindAbove(&detail::IsA<T>, includeInactive).template As<T>();
  }

  /// Calls the method on each of its components that has it. There need not be any.
  template <class Receiver, class... Parameters, class... Args>
  void SendMessage(void (Receiver::*method)(Parameters...), const Args&... args) const {
    for (const Ref<Receiver>& receiver : GetComponents<Receiver>()) ((*receiver).*method)(args...);
  }

  /// Its transform, then the others in the order they were added.
  const List<Ref<Component>>& Components() const { return components; }

  void SetLayerRecursively(int newLayer);

  std::string name;
  std::string tag;
  int layer = 0;

 private:
  friend class World;

  static Ref<GameObject> CreateWith(Ref<Transform> transform, std::string name, Ref<Transform> parent);
  void Attach(Ref<Component> component, unsigned frameMessages);
  Ref<Component> FindOwn(detail::ComponentTest test) const;
  List<Ref<Component>> FindAllOwn(detail::ComponentTest test) const;
  Ref<Component> FindBelow(detail::ComponentTest test, bool includeInactive) const;
  void CollectBelow(detail::ComponentTest test, bool includeInactive, List<Ref<Component>>& found) const;
  Ref<Component> FindAbove(detail::ComponentTest test, bool includeInactive) const;
  void RequireAlive() const {
    if (!IsAlive()) ThrowDestroyed();
  }
  [[noreturn]] void ThrowDestroyed() const;

  Ref<Transform> transform;
  List<Ref<Component>> components;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool keptAcrossScenes = false;  ///< Meaningful for a root only.
};

/// Destroys an object with all below it, a component or an asset, at the end of the frame in which `delay` scaled
/// seconds have passed. Harmless for one that is empty or already destroyed.
void Destroy(Ref<Object> doomed, float delay = 0);
void DestroyImmediate(Ref<Object> doomed);

/// Makes the object a root that survives scene loads, with all below it.
void KeepAcrossScenes(Ref<GameObject> object);

/// The oldest component that is a `T`, among those on active objects unless told otherwise.
template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
  const List<Ref<Component>> found = detail::FindComponents(&detail::IsA<T>, includeInactive, true);
  return found.IsEmpty() ? Ref<T>() : found.First().As<T>();
}

/// All of them, oldest first.
template <class T>
List<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
  return detail::AllAs<T>(detail::FindComponents(&detail::IsA<T>, includeInactive, false));
}

template <class T>
Ref<T> Component::GetComponent() const {
  return GetGameObject()->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return GetGameObject()->GetComponentInChildren<T>(includeInactive);
}

template <class T>
List<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
  return GetGameObject()->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
  return GetGameObject()->GetComponentInParent<T>(includeInactive);
}

}  // namespace pebblor
