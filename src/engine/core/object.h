#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace pebblor {

class Object;

namespace detail {

/// What references point at. It outlives its object, so a stale reference can always tell that it is stale.
struct Anchor {
  Object* object = nullptr;  ///< Empty once the memory is gone.
  int strong = 1;
  int weak = 0;
  int coroutines = 0;    ///< Frames that run on the object, and so need its memory.
  bool alive = true;     ///< What a `Ref` tests as.
  bool counted = false;  ///< Made by `New`, rather than on the stack or as a member.
  Anchor* older = nullptr;
  Anchor* newer = nullptr;
};

void OnUnreferenced(Anchor* anchor);
void ReleaseWeak(Anchor* anchor);
[[noreturn]] void ThrowEmpty(const std::type_info& pointerType, bool freed);

inline Anchor* Retain(Anchor* anchor) {
  if (anchor) ++anchor->strong;
  return anchor;
}

inline Anchor* RetainWeak(Anchor* anchor) {
  if (anchor) ++anchor->weak;
  return anchor;
}

inline void Release(Anchor* anchor) {
  if (anchor && --anchor->strong == 0) OnUnreferenced(anchor);
}

}  // namespace detail

/// The base of everything that a `Ref` can point at. Make one with `New`.
///
/// An object that has lost its last `Ref` is freed at the end of the frame, never sooner, so `this` stays valid for
/// the whole of any call. A copy is a new object with an identity of its own.
class Object {
 public:
  Object();
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  /// False once a scene object has been destroyed, and for a component that was made without a host.
  bool IsAlive() const { return lifetime->alive; }

  /// For the reference types only.
  detail::Anchor* LifetimeAnchor() const { return lifetime; }

 private:
  detail::Anchor* lifetime;
};

/// Frees the objects that nothing refers to any more. The frame loop calls it while no game code is running.
void FreeUnreferencedObjects();

/// Frees an object although references to it remain, unless a coroutine runs on it. They throw from then on.
bool FreeReferencedObject(Object& object);

/// The type names of all objects whose memory is in use, oldest first. After a reset, these are leaks.
std::vector<std::string> DescribeObjectsInUse();

namespace detail {

/// The anchor of an object, also when it is seen through one of its interfaces.
template <class T>
Anchor* AnchorOf(T* pointer) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return pointer ? static_cast<const Object*>(pointer)->LifetimeAnchor() : nullptr;
  } else {
    return AnchorOf(dynamic_cast<const Object*>(pointer));
  }
}

}  // namespace detail
}  // namespace pebblor
