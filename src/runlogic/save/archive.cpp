/*
 * Holds the parts of the archive that need no template: the type tags of a tagged write, the note
 * of a value converted on reading, and the errors that name a bad value. When a nested read fails,
 * the error is rethrown at each level with that level's own step in front, so the path grows from
 * the inside out.
 */
#include "runlogic/save/archive.h"

#include <fmt/core.h>

#include <string>
#include <utility>

#include "engine/core/error.h"

namespace pebblor {
namespace {

/// A stored value that cannot be read, with the way to it from the record that was read.
class StoredValueError final : public Error {
 public:
  StoredValueError(std::string path, std::string cause)
      : Error(fmt::format("{}: {}", path, cause)), path(std::move(path)), cause(std::move(cause)) {}

  std::string path;
  std::string cause;
};

}  // namespace

// Joins the steps of the trail into a path: key Streams, index 2 and key Seed give
// "Streams[2].Seed". Past the kept maximum only the count still rises.
void Archive::Trail::Note(const Json& stored, const Json& readAs) {
  if (!conversions) return;
  ++conversions->count;
  if (conversions->first.Count() >= Conversions::kMostKept) return;
  std::string field;
  for (const Step& step : steps) {
    if (step.index >= 0) {
      field += fmt::format("[{}]", step.index);
    } else {
      if (!field.empty()) field += '.';
      field += step.key;
    }
  }
  constexpr std::size_t kLongestQuote = 40;
  // The stored value may be a whole object or a long text, so only its start is quoted.
  conversions->first.Add({std::move(field), stored.Dump().substr(0, kLongestQuote), readAs.Dump()});
}

Json Archive::NewObject(const std::type_info& type) const {
  return types == Types::Tagged ? Json::Object({{"$type", TypeName(type)}}) : Json::Object();
}

Json Archive::WrapItems(Json items, const std::type_info& type) const {
  // The bare array is the only form of a list that Read accepts.
  if (types == Types::Plain) return items;
  Json wrapper = NewObject(type);
  wrapper.Set("$values", std::move(items));
  return wrapper;
}

void Archive::RequireObject(const Json& json) {
  if (!json.IsObject()) throw Error("A stored record is not a JSON object");
}

void Archive::ThrowTooLarge(std::int64_t whole, std::size_t fieldBytes) {
  constexpr std::size_t kBitsInAByte = 8;
  throw Error(fmt::format("The number {} does not fit a {}-bit field", whole, fieldBytes * kBitsInAByte));
}

// The innermost catch starts the path with its own step; those further out find a StoredValueError
// and lengthen it. "Seed" becomes "[2].Seed", then "Streams[2].Seed", with no dot before a
// bracket. The cause is kept apart so that it is not repeated at each level.
void Archive::ThrowAt(std::string_view step, const Error& error) {
  if (const auto* deeper = dynamic_cast<const StoredValueError*>(&error)) {
    const std::string_view separator = deeper->path.starts_with('[') ? "" : ".";
    throw StoredValueError(fmt::format("{}{}{}", step, separator, deeper->path), deeper->cause);
  }
  throw StoredValueError(std::string(step), error.what());
}

}  // namespace pebblor
