/*
 * Runs JSON conditions through the evaluator against three text variables and checks the verdict,
 * or the error for conditions it refuses. Variables are stored as text, so many cases turn on how
 * text, numbers and absent values compare.
 */
#include <utility>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "runlogic/data/rules/condition_evaluator.h"
#include "support/engine_test.h"

namespace pebblor {

namespace {

bool Holds(std::string_view condition) {
  const OrderedMap<std::string, std::string> variables = {{"five", "5"}, {"yes", "true"}, {"blank", ""}};
  return ConditionEvaluator(variables)(Json::Parse(condition));
}

TEST(ConditionEvaluator, Decides) {
  // The variable 5 equals the number 5 but not the text 5.0, whereas less and greater go by
  // number. An unset variable counts as zero, and a blank one equals false. When both lists are
  // given, an "or" that holds outweighs an "and" that fails.
  const std::pair<const char*, bool> cases[] = {
      {R"({"or":[]})", false},
      {R"({"and":[]})", true},
      {R"({"and":[{"or":[]}],"or":[{"or":[]},{"and":[]}]})", true},
      {R"({"var":"five","op":"equals","value":5})", true},
      {R"({"var":"five","op":"equals","value":"5.0"})", false},
      {R"({"var":"five","op":"differs","value":4})", true},
      {R"({"var":"five","op":"greater","value":5})", false},
      {R"({"var":"five","op":"less","value":"5.5"})", true},
      {R"({"var":"five","op":"Equals","value":5})", false},
      {R"({"var":"yes","op":"equals","value":"true"})", true},
      {R"({"var":"yes","op":"equals","value":true})", false},
      {R"({"var":"unset","op":"equals","value":0})", true},
      {R"({"var":"blank","op":"equals","value":"false"})", true},
      {R"({"var":"unset","op":"greater","value":-0.5})", true},
      {R"({"var":"five","op":null,"value":5})", false},
  };
  for (const auto& [condition, expected] : cases) EXPECT_EQ(Holds(condition), expected) << condition;
}

TEST(ConditionEvaluator, RefusesNonsense) {
  // A missing operator is an error, while a null or unknown one merely makes the condition false.
  for (const char* condition :
       {R"({"or":null})", R"({"and":[1]})", R"({"var":"five","value":5})", R"({"var":"yes","op":"less","value":1})"}) {
    EXPECT_THROW(Holds(condition), Error) << condition;
  }
}

}  // namespace

}  // namespace pebblor
