#pragma once

namespace pebblor {

/// Puts all registered static state back as it was when the process started, in no particular order.
/// Use `ResetEngine`, which first takes the scenes down.
void ResetStatics();

namespace detail {

/// An entry in the list that `ResetStatics` walks. Only for objects of static lifetime.
class ResetEntry {
 public:
  ResetEntry();
  ResetEntry(const ResetEntry&) = delete;
  ResetEntry& operator=(const ResetEntry&) = delete;
  virtual void Reset() const = 0;

  const ResetEntry* const next;

 protected:
  ~ResetEntry() = default;
};

}  // namespace detail

/// Registers how to reset some statics. Declare one beside them: `const OnReset resetRows([] { rows.Clear(); });`.
class OnReset final : detail::ResetEntry {
 public:
  explicit OnReset(void (*reset)()) : reset(reset) {}

 private:
  void Reset() const override { reset(); }

  void (*reset)();
};

/// A static variable that the reset replaces with a fresh `T`: `Resettable<State> state;`, then `state->rows`.
template <class T>
class Resettable final : detail::ResetEntry {
 public:
  T* operator->() const { return &value; }
  T& operator*() const { return value; }

 private:
  void Reset() const override { value = T(); }

  mutable T value{};
};

}  // namespace pebblor
