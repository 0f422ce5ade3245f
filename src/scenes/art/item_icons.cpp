/*
 * Registers one function for gear and one for relics, each of which, when called, draws an icon
 * for every table row that has an icon text.
 */
#include "scenes/art/item_icons.h"

#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "scenes/asset_catalog.h"

namespace pebblor {
namespace {

template <class Row>
List<Ref<Asset>> DrawIcons(const RowMap<Row>& rows, const std::string& plate) {
  List<Ref<Asset>> icons;
  for (Ref<Row> row : rows) {
    // The row's text supplies the colour and the glyphs, so only the plate goes before it.
    if (!row->icon.empty()) icons.Add(ComposeIcon(row->key, IconRecipe::Parse(plate + " " + row->icon)));
  }
  return icons;
}

}  // namespace

void RegisterItemIcons() {
  RegisterAssets(asset_keys::kGearIcon, [] { return DrawIcons(GearTable::definitions, "shield"); });
  RegisterAssets(asset_keys::kRelicIcon, [] { return DrawIcons(RelicTable::relics, "rosette"); });
}

}  // namespace pebblor
