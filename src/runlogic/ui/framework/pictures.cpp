/*
 * Finds sprites in the asset library by a row's name or key or an enumerator's name, and puts
 * pictures, texts and tints on widgets, switching the widget on where it sets a picture or text.
 */
#include "runlogic/ui/framework/pictures.h"

#include <utility>

#include "engine/core/enum_names.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {

Ref<Sprite> PictureOf(Ref<DieDefinition> die) { return AssetLibrary::Instance()->GetSpriteOrDefault(die->name); }

// The enumerator's own name is the lookup key, so renaming one changes which sprite is asked for.
Ref<Sprite> PictureOf(DieClass dieClass) { return AssetLibrary::Instance()->GetSpriteD(EnumName(dieClass)); }

Ref<Sprite> PictureOf(Ref<GearDefinition> gear) { return AssetLibrary::Instance()->GetSpriteI(gear->key); }

Ref<Sprite> PictureOf(Ref<ConsumableDefinition> consumable) {
  return AssetLibrary::Instance()->GetSpriteA(consumable->key);
}

void ShowPicture(Ref<Image> image, Ref<Sprite> sprite) {
  image->sprite = sprite;
  image->SetEnabled(true);
}

void ShowText(Ref<TextLabel> label, std::string text) {
  label->SetText(std::move(text));
  label->SetEnabled(true);
}

void ShowGearCategory(Ref<Image> badge, GearCategory category) {
  ShowPicture(badge, AssetLibrary::Instance()->GetSpriteE(EnumName(category)));
  TintKeepingAlpha(badge, GameUtils::GetColorPalette()->GetCategoryColor(category));
}

// A graphic at alpha 0.5 given an opaque red ends up red at 0.5, so a faded badge stays faded.
void TintKeepingAlpha(Ref<Graphic> graphic, Color color) { graphic->color = color.WithAlpha(graphic->color.a); }

// A null marker is skipped; the other helpers here need a widget that exists.
void ShowIfPresent(Ref<GameObject> marker, bool shown) {
  if (marker) marker->SetActive(shown);
}

}  // namespace pebblor
