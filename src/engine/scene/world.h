#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/scene/transform.h"

namespace pebblor {

/// Keeps all scene objects and takes them through their lives: waking, starting, frame messages and destruction.
/// It serves the frame loop and the other scene classes; game code has no need of it.
class World {
 public:
  /// The objects without a parent, oldest first.
  static const List<Ref<GameObject>>& Roots();
  /// Every component, oldest first. Some entries test false: those destroyed in this frame, and empty places that
  /// destroyed components left.
  static const List<Ref<Component>>& Components();
  /// The components that pass a test of their type, oldest first; some may have been destroyed, and the test must
  /// depend on nothing but the type. The answers are kept, so that a search costs only what was added.
  static const List<WeakRef<Component>>& ComponentsOfType(bool (*isOfType)(const Component*));
  /// Those of them that have not been destroyed and, unless told otherwise, are on active objects; the first only, if
  /// asked.
  static List<Ref<Component>> FindOfType(bool (*isOfType)(const Component*), bool includeInactive, bool firstOnly);

  /// Sends `Start` to those that are due.
  static void StartComponents();
  static void FixedUpdate();
  static void Update();
  static void LateUpdate();
  /// Destroys what is due.
  static void ApplyDestruction();

  /// Sends a message to every component that has woken on an active object.
  static void Broadcast(const char* message, Callback<void(Component&)> send);

  /// Takes down the objects of the current scene, and those kept across scenes too if `everything` is set.
  /// No game code may be running.
  static void Unload(bool everything);
  /// Frees the destroyed objects that are still referred to, which breaks their cycles. No game code may be running.
  static void FreeDestroyed();

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;
  friend void BuildThenWake(Callback<void()> build);
  friend void Destroy(Ref<Object> doomed, float delay);
  friend void DestroyImmediate(Ref<Object> doomed);
  friend void KeepAcrossScenes(Ref<GameObject> object);

  static void AddObject(Ref<GameObject> object, Ref<Transform> transform, Ref<Transform> parent);
  static void AddComponent(Ref<GameObject> host, Ref<Component> component, unsigned frameMessages);
  static void Reparent(Transform& child, Ref<Transform> parent);
  static void Detach(Transform& child);
  static void Keep(Ref<GameObject> object);
  static void TellParentChanged(const Transform& moved);
  static void TellChildrenChanged(Ref<Transform> parent);

  static void Build(Callback<void()> build);
  static void RefreshActive(GameObject& object);
  static void SpreadActive(GameObject& object, List<Ref<Component>>& affected);
  static void Refresh(Component& component);
  static void Disable(Component& component);
  /// Enters it in the frame lists, and sends `Start` the first time.
  static void Start(Component& component);
  static void SendFrameMessage(List<Ref<Component>>& listed, unsigned bit, const char* message,
                               void (Component::*method)());

  static void DestroyLater(Ref<Object> doomed, float delay);
  static void DestroyNow(Ref<Object> doomed);
  static void CollectLiving(const GameObject& object, List<Ref<Component>>& living);
  static void SayFarewell(const List<Ref<Component>>& components);
  static void SayFarewell(Component& component);
  static void Bury(GameObject& object);
  static void Bury(Component& component);
  static void EmptySlotOf(Component& component);
  static void CloseEmptySlots();
};

}  // namespace pebblor
