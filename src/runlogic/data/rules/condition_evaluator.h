#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/callback.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace pebblor {

/// What a variable lookup answers for a name that it does not hold.
inline constexpr std::string_view kMissingVariable = "<missing>";

/// Decides the conditions of data rows. A condition is `{"or": [...]}`, `{"and": [...]}`, or a comparison such as
/// `{"var": "coins", "op": "greater", "value": 3}`, whose operator is "equals", "differs", "greater" or "less".
class ConditionEvaluator {
 public:
  using Lookup = Callback<std::string(const std::string& name)>;

  static constexpr std::string_view kAnyKey = "or";
  static constexpr std::string_view kAllKey = "and";
  static constexpr std::string_view kVariableKey = "var";
  static constexpr std::string_view kOperatorKey = "op";
  static constexpr std::string_view kValueKey = "value";

  static constexpr std::string_view kEquals = "equals";
  static constexpr std::string_view kDiffers = "differs";
  static constexpr std::string_view kGreater = "greater";
  static constexpr std::string_view kLess = "less";

  explicit ConditionEvaluator(Lookup lookup) : lookup(std::move(lookup)) {}
  explicit ConditionEvaluator(const OrderedMap<std::string, std::string>& variables);

  /// Throws for a malformed condition. A missing variable counts as 0 or "false".
  bool operator()(const Json& condition) const;

 private:
  bool Compare(const Json& comparison) const;

  Lookup lookup;
};

}  // namespace pebblor
