/*
 * Keeps two bindings from text tokens to the names of the three common kinds, and turns tokens
 * into names, kinds or colours. The assignment is dealt at random; the cycle starts in a fixed
 * order and is then rotated. Rotations and reads go by what the cycle's tokens currently hold, so
 * `ResetCycle` has to come before them.
 */
#include "runlogic/run/type_cycle.h"

#include "engine/core/random.h"
#include "engine/core/reset.h"
#include "engine/core/text.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {
namespace {

// The names in `CommonKindNames` and the tokens of the cycle must both number at least this many.
constexpr int kTokenCount = 3;

Resettable<TypeCycle::Bindings> assignment;
Resettable<TypeCycle::Bindings> cycle;

List<std::string> CommonKindNames() {
  return {std::string(GoalTable::kEmberName), std::string(GoalTable::kDewName), std::string(GoalTable::kMossName)};
}

/// The names on the cycle's tokens, going round from the token at `first`.
List<std::string> CycleNamesFrom(int first) {
  List<std::string> names;
  // The remainder wraps the index round: from 2 the tokens are read in the order 2, 0, 1.
  for (int i = 0; i < kTokenCount; ++i) names.Add(cycle->At(TypeCycle::kCycleTokens[(first + i) % kTokenCount]));
  return names;
}

void BindCycle(const List<std::string>& names) {
  for (int i = 0; i < kTokenCount; ++i) cycle->Set(TypeCycle::kCycleTokens[i], names[i]);
}

List<Color> CycleColorsFrom(int first) {
  return CycleNamesFrom(first).Map(
      [](const std::string& name) { return GameUtils::GetTypeColor(GoalTable::ParseItemKind(name)); });
}

std::string Substitute(std::string_view text, const TypeCycle::Bindings& bindings) {
  std::string result(text);
  // Each replacement works on the result of the one before, so a name that contained a later token
  // would be replaced in its turn.
  for (const auto& [token, name] : bindings) result = Replace(result, token, name);
  return result;
}

}  // namespace

const TypeCycle::Bindings& TypeCycle::GetAssignment() { return *assignment; }

const TypeCycle::Bindings& TypeCycle::GetCycle() { return *cycle; }

void TypeCycle::ShuffleAssignment() {
  List<std::string> names = CommonKindNames();
  for (std::string_view token : kAssignmentTokens) {
    // The drawn name is removed, so no two tokens share a kind, and there may be no more tokens
    // than names.
    assignment->Set(token, names.RemoveAt(Random::Range(0, names.Count())));
  }
}

void TypeCycle::ResetCycle() { BindCycle(CommonKindNames()); }

// Ember, dew, moss becomes moss, ember, dew. The names are gathered into a list first, so binding
// does not overwrite any that are still to be read.
void TypeCycle::RotateForward() { BindCycle(CycleNamesFrom(2)); }

// Ember, dew, moss becomes dew, moss, ember, which undoes one `RotateForward`.
void TypeCycle::RotateBackward() { BindCycle(CycleNamesFrom(1)); }

List<StatusKind> TypeCycle::CycleCodes() { return CycleNamesFrom(0).Map(GoalTable::ParseItemKind); }

List<Color> TypeCycle::CycleColors() { return CycleColorsFrom(0); }

List<Color> TypeCycle::CycleColorsFromSecond() { return CycleColorsFrom(1); }

List<Color> TypeCycle::CycleColorsFromThird() { return CycleColorsFrom(2); }

StatusKind TypeCycle::CodeOf(std::string_view token) {
  // The cycle is asked first, and the assignment's name serves only for a token that the cycle
  // does not bind.
  return GoalTable::ParseItemKind(cycle->Get(token, assignment->Get(token)));
}

std::string TypeCycle::SubstituteAssigned(std::string_view text) { return Substitute(text, *assignment); }

std::string TypeCycle::SubstituteCycle(std::string_view text) { return Substitute(text, *cycle); }

}  // namespace pebblor
