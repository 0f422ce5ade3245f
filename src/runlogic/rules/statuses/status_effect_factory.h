#pragma once

#include "runlogic/rules/kind_table.h"
#include "runlogic/rules/status_kind.h"
#include "runlogic/rules/statuses/status_effect.h"

namespace pebblor {

/// Makes statuses by the names in `StatusKey`.
class StatusEffectFactory {
 public:
  /// A status without a definition; empty for an unknown name.
  static Ref<StatusEffect> Create(std::string_view name);
  /// The same, with the row of that name as its definition.
  static Ref<StatusEffect> CreateWithRow(std::string_view name);
  /// A status that carries an item kind, with that kind and the row for it. Empty when the name is of no such class.
  static Ref<StatusEffect> CreateForKind(std::string_view name, StatusKind kind);

  static const KindTable<StatusEffect>& Kinds();
};

}  // namespace pebblor
