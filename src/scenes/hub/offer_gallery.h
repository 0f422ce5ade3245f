#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

/// The gallery's page of the offer cards, filled from the tables.
void BuildOfferCardsPage(ui::Widget<> page);

}  // namespace pebblor
