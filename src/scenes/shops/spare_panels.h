#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

/// A gallery page with the panels about dice that no screen of the game uses.
void BuildSparePanelsPage(ui::Widget<> page);
/// The pick of a consumable before a fight.
void BuildPickPage(ui::Widget<> page);

}  // namespace pebblor
