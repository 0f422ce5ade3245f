#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace pebblor {

class GameObject;

/// A factory's table from row key to maker. Keys are matched exactly, and one that is added twice is an error.
template <class Base, class... Args>
class KindTable {
 public:
  using Maker = Ref<Base> (*)(Args...);

  /// A row for a class that is made with the factory's arguments, or added to the object that the factory supplies.
  template <class Kind>
  void Add(std::string_view key) {
    Add(key, &Make<Kind>);
  }
  /// A row for a kind that needs setting up.
  void Add(std::string_view key, Maker maker) { makers.Add(key, maker); }

  /// Null for an unknown key.
  Maker Find(std::string_view key) const { return makers.Get(key); }
  List<std::string> Keys() const { return makers.Keys(); }

 private:
  template <class Kind>
  static Ref<Base> Make(Args... args) {
    if constexpr ((std::is_same_v<Args, Ref<GameObject>> || ...)) {
      return (args->template AddComponent<Kind>(), ...);
    } else {
      return New<Kind>(args...);
    }
  }

  OrderedMap<std::string, Maker> makers;
};

/// The table that `fill` makes; use it to initialise a static.
template <class Table>
Table FilledBy(void (*fill)(Table&)) {
  Table table;
  fill(table);
  return table;
}

}  // namespace pebblor
