#pragma once

#include <string_view>

#include "engine/core/json.h"

namespace pebblor {

/// The sections of a row's actions: `{"run": {"luck": "+1"}, "profile": {"metMole": "true"}, "encounter": {...}}`.
inline constexpr std::string_view kRunVariablesKey = "run";
inline constexpr std::string_view kProfileStringsKey = "profile";
inline constexpr std::string_view kEncounterVariablesKey = "encounter";

/// False for null and for the empty text.
bool HasContent(const Json& value);

/// Applies the run variables, then the profile strings.
void ApplyRunActions(const Json& actions);
/// The same, and then the encounter's variables.
void ApplyRunAndEncounterActions(const Json& actions);

/// Tests a condition against the variables of the encounter and the run. An absent one holds.
bool HoldsInRun(const Json& condition);
/// Draws an amount of meta points from the run's stream: from the lowest up to, but not including, the highest.
int RollMetaPoints(int lowest, int highest);

}  // namespace pebblor
