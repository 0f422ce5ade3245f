#pragma once

namespace pebblor {

/// The tracks of the four destinations, and the panels and props that their scenes put beside the board.
void RegisterPlaceAssets();

}  // namespace pebblor
