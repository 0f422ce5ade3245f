/*
 * Keeps a reference to each loaded configuration asset in shared static slots, which Reload fills
 * and the getters return. Loading goes through the resources, which hand back an asset they still
 * keep, so Reload unloads first to have the files read anew. The getters load nothing themselves.
 */
#include "runlogic/data/config/config_asset_registry.h"

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/core/reset.h"
#include "engine/scene/asset.h"
#include "engine/scene/resources.h"
#include "runlogic/data/config/actor_animation_config.h"
#include "runlogic/data/config/board_configs.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/config/config_asset.h"
#include "runlogic/data/config/progression_config.h"
#include "runlogic/data/config/ui_configs.h"

namespace pebblor {

namespace {

struct Slots {
  Ref<BoardConfig> board;
  Ref<BoardObjectAnimationConfig> boardObjectAnimation;
  Ref<DieConfig> die;
  Ref<AbilityConfig> ability;
  Ref<ColorPalette> colorPalette;
  Ref<ActorAnimationConfig> actorAnimation;
  Ref<ProgressionConfig> progression;
  Ref<UiTweenConfig> uiTween;
  Ref<PanelConfig> panel;
};

Resettable<Slots> slots;

template <class Config>
void LoadInto(Ref<Config>& slot) {
  // Overwrites the slot even with null, so a file that has gone missing empties it.
  slot = ConfigAsset::Load<Config>();
}

}  // namespace

// The slots are not cleared, so the getters go on returning the old assets until Reload replaces
// them.
void ConfigAssetRegistry::UnloadAll() {
  // With uiTween left out, the resources still keep it, and the next Reload gets the same asset
  // back.
  const List<Ref<Asset>> assets = {
      slots->die,          slots->ability,        slots->board,       slots->boardObjectAnimation,
      slots->colorPalette, slots->actorAnimation, slots->progression, slots->panel};
  for (const auto& asset : assets) {
    // A slot is null before the first Reload, or when its file was missing.
    if (asset) Resources::Unload(asset);
  }
}

void ConfigAssetRegistry::Reload() {
  UnloadAll();
  LoadInto(slots->die);
  LoadInto(slots->ability);
  LoadInto(slots->board);
  LoadInto(slots->boardObjectAnimation);
  LoadInto(slots->actorAnimation);
  LoadInto(slots->colorPalette);
  LoadInto(slots->progression);
  LoadInto(slots->uiTween);
  LoadInto(slots->panel);
}

Ref<BoardConfig> ConfigAssetRegistry::BoardConfig() { return slots->board; }
Ref<BoardObjectAnimationConfig> ConfigAssetRegistry::BoardObjectAnimationConfig() {
  return slots->boardObjectAnimation;
}
Ref<DieConfig> ConfigAssetRegistry::DieConfig() { return slots->die; }
Ref<AbilityConfig> ConfigAssetRegistry::AbilityConfig() { return slots->ability; }
Ref<ColorPalette> ConfigAssetRegistry::ColorPalette() { return slots->colorPalette; }
Ref<ActorAnimationConfig> ConfigAssetRegistry::ActorAnimationConfig() { return slots->actorAnimation; }
Ref<ProgressionConfig> ConfigAssetRegistry::ProgressionConfig() { return slots->progression; }
Ref<UiTweenConfig> ConfigAssetRegistry::UiTweenConfig() { return slots->uiTween; }
Ref<PanelConfig> ConfigAssetRegistry::PanelConfig() { return slots->panel; }

}  // namespace pebblor
