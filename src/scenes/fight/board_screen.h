#pragma once

#include "runlogic/ui/screens/scene_adapters/counter_fade_adapter.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {

class ArcPreview;
class BoardPointerController;
class HighlightEffect;
class Light;
class TitledTextAdapter;
class Transform;

/// The fight's column of texts at the screen's left: it stands below the run's bar and starts at its left edge.
inline constexpr Vec2 kFightSideInset{24, 104};
inline constexpr float kFightSideWidth = 290;

/// The board and the lineup at the world's origin, with the fight's panels on the canvas.
Ref<BoardPointerController> BuildBoardScreen(ui::Parent canvas, Ref<Light> sun);

/// The pieces of the fight's screen that the tutorial fight builds its own screen from. The end-turn button there
/// swells while it wants pressing.
Ref<ArcPreview> BuildArc(Ref<Transform> world);
Ref<HighlightEffect> BuildHighlightedEndTurn(ui::Parent parent);
Ref<TitledTextAdapter> BuildEncounterTitle(ui::Parent parent);

/// A counter of coins. With `withProfile` a click turns it to the profile's points.
ui::Widget<CounterFadeAdapter> BuildCoinCounter(ui::Parent parent, bool withProfile);

/// Files the potions, what sweeps over the board, and the keepsake.
void RegisterFightAssets();

}  // namespace pebblor
