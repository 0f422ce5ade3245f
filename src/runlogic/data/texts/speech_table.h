#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

/// What a die or its gear says in a speech bubble.
class SpeechLine : public Object {
 public:
  std::string id;
  std::string key;
  std::string text;
};

/// The speech bubbles. They are made anew at every load.
class SpeechTable {
 public:
  static void Load();
  static Ref<SpeechLine> Get(std::string_view key);

  static RowMap<SpeechLine> lines;
};

}  // namespace pebblor
