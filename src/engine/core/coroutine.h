#pragma once

#include <coroutine>
#include <exception>
#include <source_location>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace pebblor {

namespace detail {

/// The state of a coroutine's frame that does not depend on what it yields.
struct PromiseBase {
  ~PromiseBase();

  std::suspend_always initial_suspend(std::source_location place = std::source_location::current()) {
    name = place.function_name();
    return {};
  }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  /// Keeps the memory of the object that the coroutine is a member of.
  void Pin(Anchor* anchor);

  std::coroutine_handle<> frame;
  std::exception_ptr failure;
  const char* name = "";
  Anchor* owner = nullptr;
  int holders = 0;
  bool running = false;
};

/// The half of `Coroutine` that is the same for everything it may yield.
class CoroutineBase {
 public:
  using IsHandle = void;

  /// Runs up to the next yield; false when it has ended instead. If the body throws, so does this, and it has ended.
  bool Step() const;

  bool IsDone() const { return !promise || promise->frame.done(); }

  /// False for the empty coroutine.
  explicit operator bool() const { return promise != nullptr; }

  /// The function that it runs, for the log.
  const char* Name() const { return promise ? promise->name : "no coroutine"; }

  bool operator==(const CoroutineBase& other) const { return promise == other.promise; }

 protected:
  CoroutineBase() = default;
  explicit CoroutineBase(PromiseBase* promise);
  CoroutineBase(const CoroutineBase& other) : CoroutineBase(other.promise) {}
  CoroutineBase& operator=(const CoroutineBase& other);
  ~CoroutineBase();

  PromiseBase* promise = nullptr;
};

template <class T>
constexpr bool kOutlivesCaller = !std::is_reference_v<T> && !std::is_same_v<T, std::string_view>;

/// The first parameter may also be the object of a method, which is pinned. A lambda's closure is not such an object.
template <class T>
constexpr bool kIsSafeFirstParameter = kOutlivesCaller<T>;
template <class T>
constexpr bool kIsSafeFirstParameter<T&> = requires(T* object) { dynamic_cast<const void*>(object); };

template <class... Parameters>
constexpr bool kAreSafeParameters = true;
template <class First, class... Rest>
constexpr bool kAreSafeParameters<First, Rest...> = kIsSafeFirstParameter<First> && (kOutlivesCaller<Rest> && ...);

}  // namespace detail

/// A function that runs in steps and yields a `Yield` after each. It does nothing until its first step.
///
/// Copies share the one frame, which goes with the last of them, though never in the middle of a step. The empty
/// coroutine has already ended. A method pins its object for as long as the frame exists.
template <class Yield>
class Coroutine : public detail::CoroutineBase {
 public:
  struct Promise;

  Coroutine() = default;
  Coroutine(std::nullptr_t) {}

  /// What it yielded last; a default value before that.
  Yield Current() const { return promise ? static_cast<Promise*>(promise)->current : Yield(); }

 private:
  explicit Coroutine(Promise& promise) : CoroutineBase(&promise) {}
};

template <class Yield>
struct Coroutine<Yield>::Promise : detail::PromiseBase {
  Promise() = default;

  template <class First, class... Rest>
  explicit Promise(First& first, Rest&...) {
    if constexpr (std::is_polymorphic_v<First>) Pin(detail::AnchorOf(&first));
  }

  Coroutine get_return_object() {
    frame = std::coroutine_handle<Promise>::from_promise(*this);
    return Coroutine(*this);
  }

  std::suspend_always yield_value(Yield value) {
    current = std::move(value);
    return {};
  }

  Yield current{};
};

}  // namespace pebblor

/// A coroutine outlives the call that made it, so whatever would dangle by then is refused here.
template <class Yield, class... Parameters>
struct std::coroutine_traits<pebblor::Coroutine<Yield>, Parameters...> {
  static_assert(pebblor::detail::kAreSafeParameters<Parameters...>,
                "A coroutine takes its parameters by value (no references, no string_view), is no lambda, "
                "and is a method only of an Object");
  using promise_type = typename pebblor::Coroutine<Yield>::Promise;
};
