#pragma once

namespace pebblor {

/// The particle prefabs of `rule_prefabs`.
void RegisterRuleMarkers();

}  // namespace pebblor
