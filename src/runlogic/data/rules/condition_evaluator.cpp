/*
 * Decides a JSON condition by walking its "or" and "and" groups recursively down to single
 * comparisons. Each comparison fetches its variable as text through the lookup, replaces a missing
 * value, and then compares as numbers or as text depending on the operator. Malformed conditions
 * end in an Error that quotes the offending JSON.
 */
#include "runlogic/data/rules/condition_evaluator.h"

#include <algorithm>

#include "engine/core/callback.h"
#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/text.h"

namespace pebblor {

namespace {

constexpr std::string_view kMissingNumber = "0";
constexpr std::string_view kMissingText = "false";

const Json& Part(const Json& condition, std::string_view key) {
  const Json* part = condition.Find(key);
  if (!part) throw Error(fmt::format("The condition {} has no \"{}\"", condition.Dump(), key));
  return *part;
}

const std::vector<Json>& Elements(const Json& group) {
  if (!group.IsArray()) throw Error(fmt::format("The conditions {} are not a list", group.Dump()));
  return group.Items();
}

/// A JSON truth value is capitalised, and so never equals a variable.
std::string ExpectedText(const Json& value) {
  if (value.IsBool()) return value.AsBool() ? "True" : "False";
  return value.AsText();
}

}  // namespace

ConditionEvaluator::ConditionEvaluator(const OrderedMap<std::string, std::string>& variables)
    : lookup(Unowned(
          [variables](const std::string& name) { return variables.Get(name, std::string(kMissingVariable)); })) {}

bool ConditionEvaluator::operator()(const Json& condition) const {
  if (!condition.IsObject()) throw Error(fmt::format("The condition {} is not an object", condition.Dump()));
  const auto holds = [this](const Json& element) { return (*this)(element); };
  // "or" is looked for first, and an object that has it is decided by it alone, even if it also
  // has "and". An empty "or" list does not hold, whereas an empty "and" list does. Both stop at
  // the first element that settles the result, so a malformed element after it raises no error.
  if (const Json* any = condition.Find(kAnyKey)) {
    Log::Debug("Condition: any of");
    return std::ranges::any_of(Elements(*any), holds);
  }
  if (const Json* all = condition.Find(kAllKey)) {
    Log::Debug("Condition: all of");
    return std::ranges::all_of(Elements(*all), holds);
  }
  return Compare(condition);
}

bool ConditionEvaluator::Compare(const Json& comparison) const {
  const std::string name = Part(comparison, kVariableKey).AsText();
  std::string value = lookup(name);
  const std::string expected = ExpectedText(Part(comparison, kValueKey));
  // The operator must be written, like the name and the value. Written as null it names no operator, and so, like
  // an unknown one, it does not hold.
  const std::string operation = Part(comparison, kOperatorKey).AsText();

  const bool numeric = operation == kGreater || operation == kLess;
  if (value.empty() || value == kMissingVariable) {
    Log::Debug("Condition: {} is {}", name, value.empty() ? "empty" : "not set");
    value = numeric || TryParseInt(expected) ? kMissingNumber : kMissingText;
  }
  if (!numeric && operation != kEquals && operation != kDiffers) return false;

  Log::Debug("Condition: {} = {} {} {}", name, value, operation, expected);
  if (operation == kGreater) return ParseFloat(value) > ParseFloat(expected);
  if (operation == kLess) return ParseFloat(value) < ParseFloat(expected);
  // Equality is decided on the text, so "3" and "3.0" differ. For "differs" the right side is
  // false, so the result is true exactly when the texts are unequal.
  return (value == expected) == (operation == kEquals);
}

}  // namespace pebblor
