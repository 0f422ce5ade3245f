#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {

/// Lets goal texts name an item kind without fixing it. Three tokens are bound to the common kinds at random for every
/// fight (the assignment), and three more in an order that a place scene rotates (the cycle).
class TypeCycle {
 public:
  /// From a token to the name of its kind.
  using Bindings = OrderedMap<std::string, std::string>;

  /// Each is one character, since it fills one cell of a pattern. Those of the cycle have icons of their own.
  static constexpr std::array<std::string_view, 3> kAssignmentTokens = {"A", "B", "C"};
  static constexpr std::array<std::string_view, 3> kCycleTokens = {"같", "낱", "닽"};

  /// Empty until the first shuffle.
  static const Bindings& GetAssignment();
  /// Empty until the first reset, which must come before any rotation, code list or colour list.
  static const Bindings& GetCycle();

  static void ShuffleAssignment();
  static void ResetCycle();
  /// Every kind moves to the next token.
  static void RotateForward();
  static void RotateBackward();

  static List<StatusKind> CycleCodes();
  static List<Color> CycleColors();
  static List<Color> CycleColorsFromSecond();
  static List<Color> CycleColorsFromThird();

  /// The kind that a token of either sort stands for; none for any other text.
  static StatusKind CodeOf(std::string_view token);
  static std::string SubstituteAssigned(std::string_view text);
  static std::string SubstituteCycle(std::string_view text);
};

}  // namespace pebblor
