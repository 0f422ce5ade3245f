#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace pebblor {

class GameObject;
class Transform;

/// A piece of behaviour on a `GameObject`. Subclasses override the messages that they want; a frame costs nothing for
/// those they leave alone. Whatever a message throws is logged, and the frame goes on.
///
/// Once destroyed, a component tests false and its engine calls throw, but its own fields and methods still work. The
/// same holds for one that was made with `New`, without a host.
class Component : public Object {
 public:
  Component();
  ~Component() override;

  Ref<GameObject> GetGameObject() const {
    if (!IsAlive()) ThrowWithoutObject();
    return host;
  }
  Ref<Transform> GetTransform() const;
  /// The name of its object.
  const std::string& Name() const;

  /// Its own switch, apart from its object's. A disabled component gets no frame messages, but its coroutines go on.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool enable);
  /// True from `OnEnable` to `OnDisable`.
  bool IsActiveAndEnabled() const { return running; }

  /// The searches of its object; see there.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  List<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;

  /// Runs the first step at once. The routine ends when the object is switched off or the component destroyed.
  Ref<AsyncOperation> StartCoroutine(Routine routine);
  void StopAllCoroutines();

  /// Calls after `delay` scaled seconds, even if the object is switched off by then.
  void Invoke(Callback<void()> call, float delay);
  void InvokeRepeating(Callback<void()> call, float delay, float period);
  /// Cancels the pending calls of this method, or all of them.
  void CancelInvoke(Callback<void()> call = nullptr);

  /// Once, when its object is first active, whether or not the component is enabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before its first frame message.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only if it has woken.
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationFocus(bool focused) {}
  /// Its object, or one above it, has a new parent.
  virtual void OnTransformParentChanged() {}
  /// Its object has gained, lost or reordered a child.
  virtual void OnTransformChildrenChanged() {}

  /// Of the components that start in one frame, those with a lower number start first; the others in waking order.
  int startOrder = 0;

 private:
  friend class World;

  [[noreturn]] void ThrowWithoutObject() const;

  Ref<GameObject> host;
  unsigned frameMessages = 0;  ///< The `FrameMessage` bits of those it overrides.
  unsigned listedFor = 0;      ///< The bits of the frame lists that it is in.
  bool enabled = true;
  bool awake = false;
  bool running = false;
  bool started = false;
  bool dying = false;
  /// Its place in the world's list of all components, which is emptied when it is buried.
  int worldSlot = -1;
};

}  // namespace pebblor

// The searches above are defined with those of the object.
#include "engine/scene/game_object.h"
