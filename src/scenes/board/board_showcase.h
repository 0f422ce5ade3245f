#pragma once

namespace pebblor {

/// A board with dice and items in each of their states, for judging their looks: `pebblor --scene board`.
void BuildBoardShowcase();

}  // namespace pebblor
