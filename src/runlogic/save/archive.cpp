#include "runlogic/save/archive.h"

#include "engine/core/error.h"

namespace pebblor {

Json Archive::NewObject(const std::type_info& type) const {
  return types == Types::Tagged ? Json::Object({{"$type", TypeName(type)}}) : Json::Object();
}

Json Archive::WrapItems(Json items, const std::type_info& type) const {
  if (types == Types::Plain) return items;
  Json wrapper = NewObject(type);
  wrapper.Set("$values", std::move(items));
  return wrapper;
}

void Archive::RequireObject(const Json& json) {
  if (!json.IsObject()) throw Error("A stored record is not a JSON object");
}

}  // namespace pebblor
