#pragma once

namespace pebblor {

/// A fight on a board with the contraptions beside it, to be taken up, stood beside a die and set off:
/// `pebblor --scene board-objects` (the three that act on dice) and `--scene board-objects-items` (the two that
/// move items, with items laid out for them).
void RegisterBoardObjectShowcases();

}  // namespace pebblor
