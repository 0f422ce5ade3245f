#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

/// Chooses the frame of a status's icon.
enum class StatusEffectKind { None, Boon, Bane, Rule, Hidden };

/// One kind of status effect.
class StatusEffectDefinition : public Object {
 public:
  std::string id;
  std::string text;
  StatusEffectKind kind = StatusEffectKind::None;
  std::string key;    ///< Selects the status class.
  std::string group;  ///< Names its icon.
  bool flag = false;  ///< Unique: a second status of this key is refused rather than stacked.
};

/// The catalogue of status effects.
class StatusEffectTable {
 public:
  static void Load();
  static Ref<StatusEffectDefinition> Get(std::string_view key);
  static StatusEffectKind ParseKind(std::string_view name);

  static RowMap<StatusEffectDefinition> definitions;
};

}  // namespace pebblor
