// GameUtils' readers of tagged parameters.

#include <type_traits>

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {
namespace {

/// Characters that may stand anywhere in a tagged text, and mean nothing. Spaces are among them, as the rows space
/// their parts freely and every value in them is a number, a truth value or an id, none of which holds a space.
constexpr std::string_view kWrappers = "{} \r\n";
constexpr std::string_view kListBrackets = "[]";

std::string Without(std::string_view characters, std::string_view text) {
  std::string kept(text);
  std::erase_if(kept, [&](char character) { return characters.find(character) != std::string_view::npos; });
  return kept;
}

/// The part without as many characters as the key and its separator have.
std::string ValueOf(const std::string& part, std::string_view key) {
  return part.substr(std::min(key.size() + 1, part.size()));
}

template <class T>
T ParseAs(std::string_view text) {
  const Json value = Json::Parse(text);
  if constexpr (std::is_same_v<T, bool>) {
    return value.AsBool();
  } else if constexpr (std::is_same_v<T, int>) {
    return value.AsInt();
  } else if constexpr (std::is_same_v<T, float>) {
    return value.AsFloat();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value.AsText();
  } else {
    return value;
  }
}

}  // namespace

template <class T>
T GameUtils::GetTaggedValue(std::string_view text, std::string_view key) {
  for (const std::string& part : Split(Without(kListBrackets, Without(kWrappers, text)), ',', EmptyPieces::Drop)) {
    if (Contains(part, key)) return ParseAs<T>(ValueOf(part, key));
  }
  return T();
}

template <class T>
List<T> GameUtils::GetTaggedList(std::string_view text, std::string_view key) {
  const List<std::string> parts = Split(Without(kWrappers, text), ',');
  int index = parts.FindIndex([&](const std::string& part) { return Contains(part, key); });
  if (index < 0) return {};
  std::string list = ValueOf(parts[index], key);
  while (Contains(list, "[") && !Contains(list, "]") && ++index < parts.Count()) list += "," + parts[index];
  return Split(Without(kListBrackets, list), ',', EmptyPieces::Drop).Map(ParseAs<T>);
}

template bool GameUtils::GetTaggedValue<bool>(std::string_view, std::string_view);
template int GameUtils::GetTaggedValue<int>(std::string_view, std::string_view);
template float GameUtils::GetTaggedValue<float>(std::string_view, std::string_view);
template std::string GameUtils::GetTaggedValue<std::string>(std::string_view, std::string_view);
template Json GameUtils::GetTaggedValue<Json>(std::string_view, std::string_view);
template List<int> GameUtils::GetTaggedList<int>(std::string_view, std::string_view);
template List<std::string> GameUtils::GetTaggedList<std::string>(std::string_view, std::string_view);
template List<Json> GameUtils::GetTaggedList<Json>(std::string_view, std::string_view);

}  // namespace pebblor
