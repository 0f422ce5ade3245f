#pragma once

#include "runlogic/ui/screens/scene_adapters/counter_fade_adapter.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {

class BoardPointerController;
class Light;

/// The board and the lineup at the world's origin, with the fight's panels on the canvas.
Ref<BoardPointerController> BuildBoardScreen(ui::Parent canvas, Ref<Light> sun);

/// A counter of coins. With `withProfile` a click turns it to the profile's points.
ui::Widget<CounterFadeAdapter> BuildCoinCounter(ui::Parent parent, bool withProfile);

/// Files the potions, what sweeps over the board, and the keepsake.
void RegisterFightAssets();

}  // namespace pebblor
