#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/list.h"

namespace pebblor {

namespace detail {

[[noreturn]] void ThrowMissingKey(std::string_view key);
[[noreturn]] void ThrowDuplicateKey(std::string_view key);

/// Files positions under their keys' hashes, and finds one again in steps that stay near each other in memory: the
/// slots are open addresses, at most half of them taken, each with its hash.
class HashIndex {
 public:
  void Append(size_t hash);
  /// Files positions for these hashes at once, after those filed so far, unless two of their keys are one, as `same`
  /// tells of two positions: then it returns false, and the index is to be thrown away. They go into the slots in the
  /// order of where they belong, so that the slots are written from one end to the other: filed one by one, each
  /// would land anywhere, which costs many times more once the index outgrows the processor's caches.
  template <class Same>
  bool AppendDistinct(const List<size_t>& more, const Same& same) {
    const int first = hashes.Count();
    Reserve(first + more.Count());
    hashes.AddRange(more);
    for (const Pending& pending : InOrderOfHomes(first)) {
      int at = pending.home;
      for (; slots[at].position >= 0; at = (at + 1) & (slots.Count() - 1)) {
        if (slots[at].tag == pending.slot.tag && same(slots[at].position, pending.slot.position)) return false;
      }
      slots[at] = pending.slot;
    }
    return true;
  }
  /// Takes time in proportion to the number of positions.
  void RemoveAt(int position);
  void Clear();

  /// The position filed under the hash whose key `matches` accepts; -1 when there is none.
  template <class Matches>
  int Find(size_t hash, const Matches& matches) const {
    if (slots.IsEmpty()) return -1;
    for (int at = Home(hash);; at = (at + 1) & (slots.Count() - 1)) {
      const Slot& slot = slots[at];
      if (slot.position < 0) return -1;
      if (slot.tag == Tag(hash) && matches(slot.position)) return slot.position;
    }
  }

 private:
  /// Part of the hash, enough to pass over nearly every other key, in half the room of a whole one.
  struct Slot {
    uint32_t tag = 0;
    int position = -1;
  };

  /// A slot to be filled, and the first place where it may go.
  struct Pending {
    int home;
    Slot slot;
  };

  static uint32_t Tag(size_t hash) { return static_cast<uint32_t>(hash); }
  /// Makes room for so many positions in all, so that filing them moves none of them again.
  void Reserve(int count);
  int Home(size_t hash) const;
  void Place(int position);
  void Rebuild(int fewestSlots);
  /// The positions from `first` on, ordered by where they belong.
  List<Pending> InOrderOfHomes(int first) const;

  /// By position, to file them again as the slots grow.
  List<size_t> hashes;
  /// A power of two of them.
  List<Slot> slots;
};

}  // namespace detail

/// A dictionary that is walked in the order of insertion, and may be edited meanwhile. Keys are texts, numbers,
/// enumerators, references, or values with a `Hash()`.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;
  using value_type = Entry;
  using const_iterator = typename List<Entry>::const_iterator;
  /// Text keys are looked up without making a string.
  using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> initial) {
    for (const Entry& entry : initial) Set(entry.first, entry.second);
  }

  int Count() const { return entries.Count(); }
  bool IsEmpty() const { return entries.IsEmpty(); }
  bool Contains(KeyView key) const { return IndexOf(key) >= 0; }

  /// The value under `key`, or null. Good until the map next changes.
  Value* Find(KeyView key) {
    const int position = IndexOf(key);
    return position >= 0 ? &entries[position].second : nullptr;
  }
  const Value* Find(KeyView key) const { return const_cast<OrderedMap*>(this)->Find(key); }

  /// The value under `key`; a missing key is an error.
  Value& At(KeyView key) {
    Value* value = Find(key);
    if (!value) detail::ThrowMissingKey(Describe(key));
    return *value;
  }
  const Value& At(KeyView key) const { return const_cast<OrderedMap*>(this)->At(key); }

  /// The value under `key`, or `fallback`.
  Value Get(KeyView key, Value fallback = Value()) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  /// The value under `key`, which is made if it is missing.
  Value& operator[](KeyView key) {
    Value* value = Find(key);
    return value ? *value : Append(key, Value());
  }

  /// Adds or replaces. A replaced entry keeps its place.
  void Set(KeyView key, Value value) {
    if (Value* present = Find(key)) {
      *present = std::move(value);
    } else {
      Append(key, std::move(value));
    }
  }

  /// Adds a new entry; a key that is there already is an error.
  void Add(KeyView key, Value value) {
    if (!TryAdd(key, std::move(value))) detail::ThrowDuplicateKey(Describe(key));
  }

  /// Adds an entry unless the key is there already, and tells whether it did.
  bool TryAdd(KeyView key, Value value) {
    if (Contains(key)) return false;
    Append(key, std::move(value));
    return true;
  }

  /// Takes time in proportion to the size of the map.
  bool Remove(KeyView key) {
    const int position = IndexOf(key);
    if (position < 0) return false;
    index.RemoveAt(position);
    entries.RemoveAt(position);
    return true;
  }

  void Clear() {
    index.Clear();
    entries.Clear();
  }

  /// Makes these entries the map's, in their order, and tells whether it could: not when a key comes twice, which
  /// leaves the map empty. Many entries are indexed far quicker so than one by one.
  bool TryFill(List<Entry> filled) {
    Clear();
    const List<size_t> hashes = filled.Map([](const Entry& entry) { return HashOf(entry.first); });
    if (!index.AppendDistinct(hashes, [&](int a, int b) { return filled[a].first == filled[b].first; })) {
      index.Clear();
      return false;
    }
    entries = std::move(filled);
    return true;
  }

  List<Key> Keys() const {
    return entries.Map([](const Entry& entry) { return entry.first; });
  }
  List<Value> Values() const {
    return entries.Map([](const Entry& entry) { return entry.second; });
  }

  bool operator==(const OrderedMap& other) const { return entries == other.entries; }

  // For `for (auto& [key, value] : map)`. The key must be left as it is.
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }

 private:
  static size_t HashOf(KeyView key) {
    if constexpr (std::is_convertible_v<KeyView, std::string_view>) {
      return std::hash<std::string_view>()(key);
    } else if constexpr (requires { key.Identity(); }) {
      return reinterpret_cast<size_t>(key.Identity());
    } else if constexpr (requires { key.Hash(); }) {
      return key.Hash();
    } else {
      return static_cast<size_t>(key);
    }
  }

  static std::string Describe(KeyView key) {
    if constexpr (std::is_convertible_v<KeyView, std::string_view>) {
      return std::string(key);
    } else {
      return std::to_string(static_cast<std::ptrdiff_t>(HashOf(key)));
    }
  }

  int IndexOf(KeyView key) const {
    return index.Find(HashOf(key), [&](int position) { return entries[position].first == key; });
  }

  Value& Append(KeyView key, Value value) {
    index.Append(HashOf(key));
    entries.Add(Entry(Key(key), std::move(value)));
    return entries.Last().second;
  }

  List<Entry> entries;
  detail::HashIndex index;
};

}  // namespace pebblor
