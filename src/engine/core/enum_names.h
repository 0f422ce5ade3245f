#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/list.h"

// Enumerators by name, with no table to keep up: the names come from the compiler. Works for an `enum class` whose
// values lie in its EnumRange. Each enum costs some build time, so use these in sources rather than headers.
namespace pebblor {

/// The values that are searched for enumerators. Specialise it for an enum that reaches further.
template <class E>
struct EnumRange {
  static constexpr int kMin = -1;
  static constexpr int kMax = 127;
};

namespace detail {

struct EnumEntry {
  int value;
  std::string name;
};

/// Picks the enumerators out of the compiler's spelling of a run of values that starts at the first.
List<EnumEntry> ReadEnumEntries(std::string_view signature, int first);
std::string NameOfEnumValue(const List<EnumEntry>& entries, int value);
std::optional<int> ValueOfEnumName(const List<EnumEntry>& entries, std::string_view name, bool ignoreCase);
[[noreturn]] void ThrowUnknownEnumName(std::string_view name);

template <auto... Values>
const char* SpellValues() {
  return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SpellRange(std::integer_sequence<int, Offsets...>) {
  return SpellValues<static_cast<E>(EnumRange<E>::kMin + Offsets)...>();
}

template <class E>
const List<EnumEntry>& EnumEntries() {
  using Offsets = std::make_integer_sequence<int, EnumRange<E>::kMax - EnumRange<E>::kMin + 1>;
  static const List<EnumEntry> entries = ReadEnumEntries(SpellRange<E>(Offsets()), EnumRange<E>::kMin);
  return entries;
}

}  // namespace detail

/// The enumerator's name, or the number as a text when the value has none.
template <class E>
std::string EnumName(E value) {
  return detail::NameOfEnumValue(detail::EnumEntries<E>(), static_cast<int>(value));
}

/// Reads a name, or any whole number.
template <class E>
std::optional<E> TryParseEnum(std::string_view name, bool ignoreCase = false) {
  const auto value = detail::ValueOfEnumName(detail::EnumEntries<E>(), name, ignoreCase);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Throws for an unknown name.
template <class E>
E ParseEnum(std::string_view name, bool ignoreCase = false) {
  if (const auto value = TryParseEnum<E>(name, ignoreCase)) return *value;
  detail::ThrowUnknownEnumName(name);
}

/// Every enumerator, by rising value.
template <class E>
List<E> EnumValues() {
  List<E> values;
  for (const auto& entry : detail::EnumEntries<E>()) values.Add(static_cast<E>(entry.value));
  return values;
}

}  // namespace pebblor
