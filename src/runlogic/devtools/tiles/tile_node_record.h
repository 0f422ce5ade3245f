#pragma once

#include <string>

#include "engine/core/object.h"
#include "runlogic/data/run/command_type.h"

namespace pebblor {

/// What a tile stands for on a route: its node's id and link key, the kind of node it holds once decided, the kind
/// of content it asks for, and its place in the order of its layer.
class TileNodeRecord : public Object {
 public:
  std::string id;
  std::string linkKey;
  /// None until decided.
  CommandType nodeType{};
  ContentCategory contentCategory = ContentCategory::None;
  float orderValue = 0;
};

}  // namespace pebblor
