#pragma once

#include <string>
#include <string_view>

#include "engine/core/coroutine.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/items/gear_table.h"

namespace pebblor {

class ConsumableDefinition;
class DieDefinition;
class GameObject;
class Graphic;
class Image;
class Sprite;
class TextLabel;

/// The animator flag that plays a panel's entrance.
inline constexpr std::string_view kShownParameter = "Shown";

// The pictures that panels show for the rows of the tables.
Ref<Sprite> PictureOf(Ref<DieDefinition> die);
Ref<Sprite> PictureOf(DieClass dieClass);
Ref<Sprite> PictureOf(Ref<GearDefinition> gear);
Ref<Sprite> PictureOf(Ref<ConsumableDefinition> consumable);

/// Gives an image a sprite and switches it on.
void ShowPicture(Ref<Image> image, Ref<Sprite> sprite);
/// The same for a text.
void ShowText(Ref<TextLabel> label, std::string text);
/// Shows a category's badge in that category's colour.
void ShowGearCategory(Ref<Image> badge, GearCategory category);
/// Gives a graphic a colour, but leaves it its own alpha.
void TintKeepingAlpha(Ref<Graphic> graphic, Color color);

/// Switches a marker that a prefab may leave out.
void ShowIfPresent(Ref<GameObject> marker, bool shown);

}  // namespace pebblor
