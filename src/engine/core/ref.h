#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/object.h"

namespace pebblor {

template <class T>
class WeakRef;

namespace detail {

/// Asked afresh at each use, unlike a concept, whose answer for a type that was still incomplete would be remembered.
template <class From, class To>
using IfPointerConverts = std::enable_if_t<__is_convertible(From*, To*), int>;

/// The counting half of `Ref`, compiled once for all types.
class RefBase {
 public:
  /// Marks the types that a `List` hands out by value while it is walked.
  using IsHandle = void;

  /// False when empty, and when the object has been destroyed.
  explicit operator bool() const { return anchor && anchor->alive; }

  /// Whether it can be dereferenced. Unlike the test above, also true of a destroyed or hostless component.
  bool Exists() const { return anchor && anchor->object; }

  /// The same for all references to one object. For hashing only: never order by it.
  const void* Identity() const { return anchor; }

  friend bool operator==(const RefBase& a, const RefBase& b) { return a.anchor == b.anchor; }
  friend bool operator==(const RefBase& ref, std::nullptr_t) { return !ref; }

 protected:
  RefBase() = default;
  explicit RefBase(Anchor* anchor) : anchor(Retain(anchor)) {}
  RefBase(const RefBase& other) : anchor(Retain(other.anchor)) {}
  RefBase& operator=(const RefBase& other) {
    Release(std::exchange(anchor, Retain(other.anchor)));
    return *this;
  }
  ~RefBase() { Release(anchor); }

  Anchor* anchor = nullptr;
};

}  // namespace detail

/// The one pointer of game code: it keeps its object's memory, knows when the object has been destroyed, and throws
/// instead of crashing when there is nothing behind it. `T` is an `Object` or an interface of one, and may be
/// incomplete wherever the reference is only declared, copied, compared or tested. Pass it by value.
template <class T>
class Ref : public detail::RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U, detail::IfPointerConverts<U, T> = 0>
  Ref(U* object) : RefBase(detail::AnchorOf(object)), pointer(object) {}

  template <class U, detail::IfPointerConverts<U, T> = 0>
  Ref(const Ref<U>& other) : RefBase(other), pointer(other.Get()) {}

  T* operator->() const {
    if (!Exists()) detail::ThrowEmpty(typeid(T*), anchor != nullptr);
    return pointer;
  }
  T& operator*() const { return *operator->(); }

  /// The plain pointer, or null. It is good until the end of the frame.
  T* Get() const { return Exists() ? pointer : nullptr; }

  /// The same object as a `U`, or an empty reference if it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  template <class U>
  bool Is() const {
    return dynamic_cast<const U*>(Get()) != nullptr;
  }

  /// Compares with `this`.
  template <class U>
  bool operator==(U* object) const {
    return anchor == detail::AnchorOf(object);
  }

 private:
  friend class WeakRef<T>;
  Ref(detail::Anchor* anchor, T* pointer) : RefBase(anchor), pointer(pointer) {}

  T* pointer = nullptr;
};

/// A back link: it does not keep its object, and is empty once the object's memory is gone.
template <class T>
class WeakRef {
 public:
  using IsHandle = void;

  WeakRef() = default;
  WeakRef(std::nullptr_t) {}
  WeakRef(const Ref<T>& ref) : anchor(detail::RetainWeak(ref.anchor)), pointer(ref.pointer) {}
  WeakRef(const WeakRef& other) : anchor(detail::RetainWeak(other.anchor)), pointer(other.pointer) {}

  template <class U, detail::IfPointerConverts<U, T> = 0>
  WeakRef(U* object) : WeakRef(Ref<T>(object)) {}

  template <class U, detail::IfPointerConverts<U, T> = 0>
  WeakRef(const Ref<U>& ref) : WeakRef(Ref<T>(ref)) {}

  WeakRef& operator=(WeakRef other) {
    std::swap(anchor, other.anchor);
    pointer = other.pointer;
    return *this;
  }
  ~WeakRef() { detail::ReleaseWeak(anchor); }

  Ref<T> Lock() const { return Exists() ? Ref<T>(anchor, pointer) : Ref<T>(); }
  operator Ref<T>() const { return Lock(); }
  T* operator->() const { return Lock().operator->(); }

  explicit operator bool() const { return anchor && anchor->alive; }
  bool Exists() const { return anchor && anchor->object; }
  const void* Identity() const { return anchor; }

  bool operator==(const WeakRef& other) const { return anchor == other.anchor; }
  bool operator==(std::nullptr_t) const { return !*this; }

  template <class U>
  bool operator==(const Ref<U>& ref) const {
    return Lock() == ref;
  }

  template <class U>
  bool operator==(U* object) const {
    return Lock() == object;
  }

 private:
  detail::Anchor* anchor = nullptr;
  T* pointer = nullptr;
};

/// Makes an object that lives as long as a `Ref` points at it.
template <class T, class... Args>
Ref<T> New(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  Ref<T> ref(object);
  // An object starts with one count, which lets its constructor hand out `this`.
  detail::Anchor* anchor = object->LifetimeAnchor();
  anchor->counted = true;
  --anchor->strong;
  return ref;
}

}  // namespace pebblor
