#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "scenes/art/glyphs.h"

namespace pebblor {

class SpriteBoardObject;

/// The five contraptions, under the keys of the consumable pool.
void RegisterBoardObjects();

/// Makes a flask of a consumable's component: its body with a glyph, shadow, selection ring and collider.
void DressConsumable(Ref<SpriteBoardObject> consumable, Color color, Glyph glyph);

}  // namespace pebblor
