/*
 * Files assets under the labels that the asset library loads, and brings that library up for
 * scenes that open on their own. An asset goes in finished, through RegisterAsset, or as a
 * callback that makes a list, through RegisterAssets; either way its name becomes the family's
 * prefix followed by its own name. The two routines read the data tables and then the settings
 * before they wait for the library, because assets may be made from those tables.
 */
#include "scenes/asset_catalog.h"

#include "engine/scene/resources.h"
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/ui/framework/widgets/text_entry_panel.h"
#include "scenes/art/item_icons.h"
#include "scenes/art/pad_prompts.h"
#include "scenes/audio/audio_setup.h"
#include "scenes/board/board_prefabs.h"
#include "scenes/board/die_effects.h"
#include "scenes/board/item_view.h"
#include "scenes/compendium/compendium_prefabs.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/events/event_screens.h"
#include "scenes/fight/board_screen.h"
#include "scenes/hub/codex_prefabs.h"
#include "scenes/hub/result_pages.h"
#include "scenes/identity_prompt.h"
#include "scenes/map/run_map_prefabs.h"
#include "scenes/places/place_prefabs.h"
#include "scenes/progress/progress_icons.h"
#include "scenes/rules/rule_assets.h"
#include "scenes/run/dealer_prefabs.h"
#include "scenes/theme.h"
#include "scenes/tutorial/tutorial_prefabs.h"

namespace pebblor {
namespace {

namespace keys = asset_keys;

std::string KeyOf(const AssetFamily& family, std::string_view name) {
  return std::string(family.prefix) + std::string(name);
}

// The default key is the whole name: no family prefix is put in front of it here, as RegisterAsset
// would do.
void RegisterDefaultIcon(const AssetFamily& family, const IconRecipe& recipe) {
  Resources::AddToLabel(LabelText(family.label), ComposeIcon(std::string(family.defaultKey), recipe));
}

/// What the lookups show for a name that has no picture of its own.
void RegisterDefaultIcons() {
  RegisterDefaultIcon(keys::kIcon, {Plate::Circle, theme::kMist, {Glyph::Pebble}});
  RegisterDefaultIcon(keys::kFace, {Plate::Square, theme::kCream, {Glyph::Dot}});
  RegisterDefaultIcon(keys::kDieClass, {Plate::Hexagon, theme::kMist, {Glyph::Die}});
  RegisterDefaultIcon(keys::kGearCategory, {Plate::Diamond, theme::kSand, {Glyph::Gear}});
  RegisterDefaultIcon(keys::kState, {Plate::Circle, theme::kSand, {Glyph::Question}});
  RegisterDefaultIcon(keys::kGearIcon, {Plate::Shield, theme::kSand, {Glyph::Gear}});
  RegisterDefaultIcon(keys::kRelicIcon, {Plate::Rosette, theme::kGold, {Glyph::Relic}});
  RegisterDefaultIcon(keys::kEventPortrait, {Plate::Circle, theme::kTwilight, {Glyph::Speech}});
}

}  // namespace

void RegisterAssetCatalog() {
  RegisterAudioAssets();
  RegisterDefaultIcons();
  RegisterBoardAssets();
  RegisterItemIcons();
  RegisterDieInfoAssets();
  RegisterCompendiumAssets();
  RegisterVictoryCards();
  RegisterDieEffects();
  RegisterPadPrompts();
  RegisterMapAssets();
  RegisterProgressIcons();
  RegisterRuleAssets();
  RegisterDealerPrefabs();
  RegisterFightAssets();
  RegisterEventAssets();
  RegisterCodexAssets();
  RegisterTutorialPrefabs();
  RegisterPlaceAssets();
}

Ref<AssetLibrary> BuildAssetLibrary(Ref<Transform> parent) {
  Ref<AssetLibrary> library;
  const auto build = [&] {
    // Written to the outer variable, which the lambda holds by reference; that is how the library
    // gets out to the return below.
    library = GameObject::Create("Asset library", parent)->AddComponent<AssetLibrary>();
    library->bootOverlays = {
        MakePrefab(KeyOf(keys::kOverlay, SaveManager::kIdentityPromptPrefabName), BuildIdentityPrompt)};
    library->cellItemPrefab = MakePrefab("Item", BuildItemView);
    library->anyItemSprite = GlyphSprite(Glyph::Cell);
    library->emptyCellSprite = GlyphSprite(Glyph::Cell);
    library->patternSprites = List<Glyph>{Glyph::One, Glyph::Two, Glyph::Three, Glyph::Ash}.Map(
        [](Glyph glyph) { return GlyphSprite(glyph); });
  };
  BuildThenWake(Unowned(build));
  return library;
}

Routine LoadAssetLibrary() {
  if (!FindObjectOfType<AssetLibrary>()) BuildAssetLibrary();
  const Ref<AssetLibrary> library = AssetLibrary::Instance();
  // A library that is already loaded ends the routine here, without reading the tables again.
  if (library->IsLoaded()) co_return;
  // The library runs its load itself, and whoever asks while it runs waits for that one: a gallery page that was left
  // while the assets loaded, and the page opened next, once loaded them twice over and filed every asset again.
  if (!library->IsLoading()) {
    // Both come before BeginLoading, since the callbacks filed by RegisterAssets may need the
    // tables when the labels load.
    GameDataRoot::Instance()->LoadAll();
    ConfigAssetRegistry::Reload();
    library->BeginLoading();
  }
  while (!library->IsLoaded()) co_yield Wait::NextFrame();
}

Routine ReloadDataAndAwaitAssets() {
  // Unlike LoadAssetLibrary, this reads both again even if the library is already loaded.
  GameDataRoot::Instance()->LoadAll();
  ConfigAssetRegistry::Reload();
  if (!FindObjectOfType<AssetLibrary>()) {
    // The library stands for both: where one is found, no audio manager is built either.
    BuildAudioManager();
    BuildAssetLibrary();
  }
  co_yield AssetLibrary::Instance()->WaitUntilLoaded();
}

void RegisterAsset(const AssetFamily& family, std::string_view name, Ref<Asset> asset) {
  // The asset's own name carries the key, as the label is given nothing else.
  asset->name = KeyOf(family, name);
  Resources::AddToLabel(LabelText(family.label), asset);
}

void RegisterIcon(const AssetFamily& family, std::string_view name, const IconRecipe& recipe) {
  RegisterAsset(family, name, ComposeIcon(std::string(name), recipe));
}

void RegisterAssets(const AssetFamily& family, Callback<List<Ref<Asset>>()> make) {
  // Held by value, because the callback can run after this call has returned.
  const auto makeWithPrefix = [family, make] {
    const List<Ref<Asset>> assets = make();
    // The prefix is added to whatever name the asset has, so `make` must return new assets at each
    // call: one that came back a second time would carry the prefix twice.
    for (const auto& asset : assets) asset->name = KeyOf(family, asset->name);
    return assets;
  };
  Resources::AddToLabel(LabelText(family.label), Unowned(makeWithPrefix));
}

}  // namespace pebblor
