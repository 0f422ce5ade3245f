#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "scenes/art/glyphs.h"

namespace pebblor {

class SpriteBoardObject;

/// How high a consumable's own point stands above the saucer that it sits on. Its flask hangs below that point, so
/// that the lesson's arrow, which stands a set step under the point, comes up into the flask rather than the table.
inline constexpr float kConsumableLift = 0.14f;

/// The five contraptions, under the keys of the consumable pool.
void RegisterBoardObjects();

/// Makes a flask of a consumable's component: its body with a glyph, shadow, selection ring and collider, all hung
/// below the component's point by the lift.
void DressConsumable(Ref<SpriteBoardObject> consumable, Color color, Glyph glyph);

}  // namespace pebblor
