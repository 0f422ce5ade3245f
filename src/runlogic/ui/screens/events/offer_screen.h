#pragma once

#include "runlogic/framework/ui_screen.h"

namespace pebblor {

/// The HUD screen of a story node.
class OfferScreen : public UiScreen {};  // UNBUILT

}  // namespace pebblor
