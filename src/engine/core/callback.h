#pragma once

#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace pebblor {

/// A closure that its author vouches for: it captures only values and `Ref`s, never `this`.
template <class Function>
struct Unowned {
  explicit Unowned(Function function) : function(std::move(function)) {}
  Function function;
};

/// The owner of a callback that must not keep it: `{Weakly(this), &Status::OnHit}` for one stored on the owner itself.
template <class T>
WeakRef<T> Weakly(T* owner) {
  return owner;
}

namespace detail {

/// A callback's owner and function, shared by its copies.
struct Closure {
  virtual ~Closure();
  void SetOwner(Anchor* anchor, bool keep);
  bool IsOrphaned() const { return owner && !owner->object; }

  int holders = 1;
  Anchor* owner = nullptr;
  bool keepsOwner = false;
  /// The bytes of the method or function pointer, by which two callbacks are the same; zeros for a lambda.
  std::array<char, 24> target{};
};

/// The half of `Callback` that is the same for every signature.
class CallbackBase {
 public:
  using IsHandle = void;

  /// Whether calling it would call anything.
  explicit operator bool() const { return closure && !closure->IsOrphaned(); }

  /// Copies are equal, and so are callbacks with the same owner and method.
  bool IsSameAs(const CallbackBase& other) const;

  /// Tells this callback and its copies from all others.
  const void* Identity() const { return closure; }

 protected:
  CallbackBase() = default;
  CallbackBase(const CallbackBase& other);
  CallbackBase& operator=(const CallbackBase& other);
  ~CallbackBase();

  template <class Pointer>
  void SetTarget(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof closure->target);
    std::memcpy(closure->target.data(), &pointer, sizeof pointer);
  }

  Closure* closure = nullptr;
};

}  // namespace detail

template <class Signature>
class Callback;

/// Something to call later, made of an owner and a function: `{this, &Shop::OnBuy}` or `{this, [this] {...}}`.
/// It keeps the owner's memory. When it is empty, or that memory has gone with a scene, a call does nothing and gives
/// a default value. A lambda without an owner must capture nothing, or be wrapped in `Unowned`.
template <class Result, class... Args>
class Callback<Result(Args...)> : public detail::CallbackBase {
  template <class Function>
  using IfCallable = decltype(static_cast<Result>(std::declval<Function&>()(std::declval<Args>()...)), 0);

 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function, std::enable_if_t<std::is_empty_v<Function> || std::is_pointer_v<Function>, int> = 0,
            IfCallable<Function> = 0>
  Callback(Function function) {
    Store(function);
    if constexpr (std::is_pointer_v<Function>) SetTarget(function);
  }

  template <class Function, IfCallable<Function> = 0>
  Callback(Unowned<Function> unowned) {
    Store(std::move(unowned.function));
  }

  template <class Owner, class Function, std::enable_if_t<std::is_polymorphic_v<Owner>, int> = 0>
  Callback(Owner* owner, Function function) {
    Bind(owner, std::move(function), true);
  }

  template <class Owner, class Function>
  Callback(const Ref<Owner>& owner, Function function) {
    Bind(&*owner, std::move(function), true);
  }

  template <class Owner, class Function>
  Callback(const WeakRef<Owner>& owner, Function function) {
    Bind(&*owner.Lock(), std::move(function), false);
  }

  Result operator()(Args... args) const {
    if (!*this) return Result();
    const Callback running = *this;  // The call may overwrite this very callback.
    return static_cast<Callable*>(running.closure)->Call(std::forward<Args>(args)...);
  }

  bool operator==(const Callback& other) const { return IsSameAs(other); }

 private:
  struct Callable : detail::Closure {
    virtual Result Call(Args... args) = 0;
  };

  template <class Function>
  struct Stored final : Callable {
    explicit Stored(Function function) : function(std::move(function)) {}
    Result Call(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }
    Function function;
  };

  template <class Function>
  void Store(Function function) {
    closure = new Stored<Function>(std::move(function));
  }

  template <class Owner, class Function>
  void Bind(Owner* owner, Function function, bool keepOwner) {
    detail::Anchor* anchor = detail::AnchorOf(owner);
    if (!anchor) throw Error("A callback's owner must be an Object");
    if constexpr (std::is_member_function_pointer_v<Function>) {
      Store([owner, function](Args... args) { return (owner->*function)(std::forward<Args>(args)...); });
      SetTarget(function);
    } else {
      Store(std::move(function));
    }
    closure->SetOwner(anchor, keepOwner);
  }
};

}  // namespace pebblor
