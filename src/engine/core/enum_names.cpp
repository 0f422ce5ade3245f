/*
 * Recovers enumerator names from a function signature and translates between names and values. A
 * value without a name is written as its number, and ValueOfEnumName reads such a number back.
 */
#include "engine/core/enum_names.h"

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace pebblor::detail {

// The signature ends in "[Values = <(Side)-1, Side::None, Side::Right>]": a value without a name is spelt as a cast.
List<EnumEntry> ReadEnumEntries(std::string_view signature, int first) {
  constexpr std::string_view kOpening = "= <";
  const std::size_t start = signature.find(kOpening) + kOpening.size();
  List<EnumEntry> entries;
  int value = first;
  for (const std::string& spelling : Split(signature.substr(start, signature.rfind('>') - start), ", ")) {
    // "Side::None" leaves "None", and "(Side)-1" leaves "-1", which the next line drops as a
    // number.
    const std::string name = spelling.substr(spelling.find_last_of(":)") + 1);
    if (!TryParseInt64(name) && !name.starts_with('\'')) entries.Add({value, name});
    // Skipped values count too: with a first of -1, None stays 0 and Right 1.
    ++value;
  }
  return entries;
}

std::string NameOfEnumValue(const List<EnumEntry>& entries, int value) {
  const int index = entries.FindIndex([value](const EnumEntry& entry) { return entry.value == value; });
  return index >= 0 ? entries[index].name : ToText(value);
}

std::optional<int> ValueOfEnumName(const List<EnumEntry>& entries, std::string_view name, bool ignoreCase) {
  const std::string wanted = Trim(name);
  for (const EnumEntry& entry : entries) {
    if (ignoreCase ? EqualsIgnoreCase(entry.name, wanted) : entry.name == wanted) return entry.value;
  }
  // Names are tried first; after that an integer is accepted whether or not an enumerator has it.
  return TryParseInt(wanted);
}

void ThrowUnknownEnumName(std::string_view name) { throw Error(fmt::format("\"{}\" names no enumerator", name)); }

}  // namespace pebblor::detail
