#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace pebblor {

namespace detail {

[[noreturn]] void ThrowBadIndex(int index, int count);

/// The positions 0 to `count` - 1 in stably sorted order. Safe even with a comparison that contradicts itself.
std::vector<int> SortedOrder(int count, const void* context, bool (*before)(const void* context, int a, int b));

/// Walks a list by position and looks at its length at every step, so the list may change meanwhile.
template <class Items, class T>
class ListIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = T;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = T;

  ListIterator() = default;
  explicit ListIterator(Items* list) : list(list) {}

  /// References and callbacks come as copies, which stay good whatever the loop's body does to the list.
  decltype(auto) operator*() const {
    if constexpr (requires { typename T::IsHandle; }) {
      return static_cast<const T>((*list)[index]);
    } else {
      return (*list)[index];
    }
  }

  ListIterator& operator++() {
    ++index;
    return *this;
  }
  ListIterator operator++(int) {
    ListIterator before = *this;
    ++index;
    return before;
  }
  bool operator==(const ListIterator& other) const { return Position() == other.Position(); }

 private:
  int Position() const { return list && index < list->Count() ? index : -1; }

  Items* list = nullptr;
  int index = 0;
};

}  // namespace detail

/// A growing array that checks every index and may be edited while it is walked. It is a value: assigning copies it.
/// Where two owners must see one list, use `SharedList`.
template <class T>
class List {
 public:
  using value_type = T;
  using iterator = detail::ListIterator<List, T>;
  using const_iterator = detail::ListIterator<const List, T>;

  List() = default;
  List(std::initializer_list<T> values) {
    for (const T& value : values) Add(value);
  }
  List(const List& other) { AddRange(other); }
  List(List&& other) noexcept { Swap(other); }
  List& operator=(List other) noexcept {
    Swap(other);
    return *this;
  }
  ~List() {
    Clear();
    ::operator delete(items);
  }

  /// `count` copies of `value`.
  static List Filled(int count, const T& value = T()) {
    List list;
    list.Resize(count, value);
    return list;
  }

  int Count() const { return count; }
  bool IsEmpty() const { return count == 0; }
  bool HasIndex(int index) const { return index >= 0 && index < count; }

  T& operator[](int index) { return items[Checked(index)]; }
  const T& operator[](int index) const { return items[Checked(index)]; }
  T& First() { return (*this)[0]; }
  const T& First() const { return (*this)[0]; }
  T& Last() { return (*this)[count - 1]; }
  const T& Last() const { return (*this)[count - 1]; }

  /// The elements in one block, for handing to a device. Good until the list next changes.
  const T* Data() const { return items; }

  void Add(T value) {
    if (count == capacity) Reserve(capacity == 0 ? 4 : capacity * 2);
    new (items + count) T(std::move(value));
    ++count;
  }

  /// Adds `value` unless it is there already, and tells whether it did.
  bool AddUnique(T value) {
    if (Contains(value)) return false;
    Add(std::move(value));
    return true;
  }

  template <class U = T>
  void AddRange(const List<U>& others) {
    const int added = others.Count();
    for (int i = 0; i < added; ++i) Add(others[i]);
  }

  void Insert(int index, T value) {
    if (index != count) Checked(index);
    Add(value);
    for (int i = count - 1; i > index; --i) items[i] = std::move(items[i - 1]);
    items[index] = std::move(value);
  }

  /// Removes the element at `index` and returns it.
  T RemoveAt(int index) {
    T removed = std::move((*this)[index]);
    for (int i = index; i + 1 < count; ++i) items[i] = std::move(items[i + 1]);
    Truncate(count - 1);
    return removed;
  }

  /// Removes the first element equal to `value`, and tells whether there was one.
  template <class U = T>
  bool Remove(const U& value) {
    const int index = IndexOf(value);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }

  /// Removes the elements that pass `test`, and tells how many.
  template <class Test>
  int RemoveIf(Test test) {
    const int before = count;
    int kept = 0;
    for (int i = 0; i < count; ++i) {
      if (test(items[i])) continue;
      if (kept != i) (*this)[kept] = std::move((*this)[i]);
      ++kept;
    }
    Truncate(kept);
    return before - count;
  }

  void Clear() { Truncate(0); }

  /// Drops the elements after the first `kept`.
  void Truncate(int kept) {
    while (count > kept && count > 0) items[--count].~T();
  }

  void Resize(int wanted, T filler = T()) {
    Truncate(wanted);
    Reserve(wanted);
    while (count < wanted) Add(filler);
  }

  void Reserve(int wanted) {
    if (wanted <= capacity) return;
    T* larger = static_cast<T*>(::operator new(sizeof(T) * wanted));
    for (int i = 0; i < count; ++i) {
      new (larger + i) T(std::move(items[i]));
      items[i].~T();
    }
    ::operator delete(items);
    items = larger;
    capacity = wanted;
  }

  /// The position of the first element equal to `value`, or -1.
  template <class U = T>
  int IndexOf(const U& value) const {
    for (int i = 0; i < count; ++i) {
      if (items[i] == value) return i;
    }
    return -1;
  }

  template <class U = T>
  bool Contains(const U& value) const {
    return IndexOf(value) >= 0;
  }

  /// The position of the first element that passes `test`, or -1.
  template <class Test>
  int FindIndex(Test test) const {
    for (int i = 0; i < count; ++i) {
      if (test(items[i])) return i;
    }
    return -1;
  }

  /// The first element that passes `test`, or a default one (an empty `Ref`).
  template <class Test>
  T Find(Test test) const {
    const int index = FindIndex(test);
    return index >= 0 ? (*this)[index] : T();
  }

  template <class Test>
  bool Any(Test test) const {
    return FindIndex(test) >= 0;
  }

  template <class Test>
  bool All(Test test) const {
    return !Any([&](const T& item) { return !test(item); });
  }

  template <class Test>
  int CountIf(Test test) const {
    int passed = 0;
    for (int i = 0; i < count; ++i) passed += test(items[i]) ? 1 : 0;
    return passed;
  }

  /// The elements that pass `test`.
  template <class Test>
  List Where(Test test) const {
    List passed;
    for (int i = 0; i < count; ++i) {
      if (test(items[i])) passed.Add((*this)[i]);
    }
    return passed;
  }

  /// What `convert` makes of each element.
  template <class Convert>
  auto Map(Convert convert) const {
    List<std::decay_t<decltype(convert(*items))>> converted;
    for (int i = 0; i < count; ++i) converted.Add(convert(items[i]));
    return converted;
  }

  /// Up to `most` elements, from `start` on.
  List Slice(int start, int most) const {
    List slice;
    for (int i = start; i < count && slice.count < most; ++i) slice.Add((*this)[i]);
    return slice;
  }

  /// Sorts stably; `before(a, b)` tells whether `a` must precede `b`.
  template <class Before>
  void Sort(Before before) {
    const auto compare = [&](int a, int b) -> bool { return before((*this)[a], (*this)[b]); };
    const auto call = [](const void* context, int a, int b) {
      return (*static_cast<decltype(&compare)>(context))(a, b);
    };
    List sorted;
    for (int index : detail::SortedOrder(count, &compare, call)) sorted.Add(std::move((*this)[index]));
    Swap(sorted);
  }

  void Sort() {
    Sort([](const T& a, const T& b) { return a < b; });
  }

  /// Sorts stably by rising `key(element)`.
  template <class Key>
  void SortBy(Key key) {
    Sort([&](const T& a, const T& b) { return key(a) < key(b); });
  }

  void Reverse() {
    for (int i = 0; i < count / 2; ++i) std::swap(items[i], items[count - 1 - i]);
  }

  bool operator==(const List& other) const {
    if (count != other.count) return false;
    for (int i = 0; i < count; ++i) {
      if (!(items[i] == other.items[i])) return false;
    }
    return true;
  }

  // The names that range-for and the test matchers look for.
  iterator begin() { return iterator(this); }
  iterator end() { return {}; }
  const_iterator begin() const { return const_iterator(this); }
  const_iterator end() const { return {}; }
  size_t size() const { return count; }
  bool empty() const { return count == 0; }

 private:
  int Checked(int index) const {
    if (!HasIndex(index)) detail::ThrowBadIndex(index, count);
    return index;
  }

  void Swap(List& other) noexcept {
    std::swap(items, other.items);
    std::swap(count, other.count);
    std::swap(capacity, other.capacity);
  }

  T* items = nullptr;
  int count = 0;
  int capacity = 0;
};

/// A list with an identity, held by `Ref`: everyone who has it sees every change.
template <class T>
class SharedList final : public Object, public List<T> {
 public:
  SharedList() = default;
  explicit SharedList(List<T> values) : List<T>(std::move(values)) {}
};

}  // namespace pebblor
