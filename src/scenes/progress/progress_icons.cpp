/*
 * Fills the asset catalog with small pictures, each a recipe of a plate shape, a plate colour and
 * one or two glyphs. Three tables pair a key with its look, and a loop over each registers the
 * rows under an asset kind. Lookups elsewhere must use the same kind and key, so a changed key
 * here has to change there too.
 */
#include "scenes/progress/progress_icons.h"

#include <utility>

#include "engine/core/enum_names.h"
#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/data/progress/unlock_keys.h"
#include "scenes/art/glyphs.h"
#include "scenes/asset_catalog.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

// The two plate tints tell apart what helps from what harms, on hexagons and circles alike; rows
// that are neither take a theme colour.
constexpr Color kFriendly = Color::Hex(0xD5EFC9);
constexpr Color kHarmful = Color::Hex(0xF8CFC8);

/// The ground of a planet has a hexagon, and whoever lives there a circle.
void RegisterUnlockIcons() {
  using enum Glyph;
  using namespace unlock_key;
  // A nest repeats its dweller's plate and colour and puts Home before the dweller's glyph:
  // kStoker is {Ember}, kStokerNest {Home, Ember}. Keep both rows in step when one changes.
  const std::pair<std::string_view, IconRecipe> icons[] = {
      {kDefault, {Plate::Hexagon, theme::kSand, {Mountain}}},
      {kHomeDefault, {Plate::Hexagon, theme::kGold, {Home}}},
      {kBramble, {Plate::Hexagon, kHarmful, {Chain}}},
      {kBlossom, {Plate::Hexagon, kFriendly, {Flower}}},
      {kCrystal, {Plate::Hexagon, theme::kMist, {Gem}}},
      {kCinder, {Plate::Hexagon, kHarmful, {Ash}}},
      {kGardener, {Plate::Circle, kFriendly, {Sprout}}},
      {kPedlar, {Plate::Circle, theme::kGold, {Bag}}},
      {kStoker, {Plate::Circle, kHarmful, {Ember}}},
      {kStokerNest, {Plate::Circle, kHarmful, {Home, Ember}}},
      {kCreeper, {Plate::Circle, kHarmful, {Spiral}}},
      {kCreeperNest, {Plate::Circle, kHarmful, {Home, Spiral}}},
      {kGrazer, {Plate::Circle, kFriendly, {Clover}}},
      {kBeekeeper, {Plate::Circle, kFriendly, {Hat}}},
      {kDigger, {Plate::Circle, theme::kSand, {Hammer}}},
      {kDiggerNest, {Plate::Circle, theme::kSand, {Home, Hammer}}},
      {kWanderer, {Plate::Circle, theme::kMist, {Boot}}},
      {kLantern, {Plate::Circle, theme::kGold, {Lantern}}},
  };
  for (const auto& [key, recipe] : icons) {
    RegisterIcon(asset_keys::kUnlockIcon, key, recipe);
    // The same recipe serves a second asset kind under the same key, so the 18 rows make 36
    // registrations and the icon and the picture can't drift apart.
    RegisterIcon(asset_keys::kUnlockPicture, key, recipe);
  }
}

void RegisterMilestoneIcons() {
  using enum MilestoneCategory;
  // Glyphs are written with their enum's name here because both enums have names such as Gear,
  // Relic and Shop, and the using line above brings in the categories. A new category needs its
  // own row, since no glyph is derived from its name.
  constexpr std::pair<MilestoneCategory, Glyph> kGlyphs[] = {
      {Win, Glyph::Trophy},       {Gear, Glyph::Gear},        {Perk, Glyph::Sparkle},       {Place, Glyph::Planet},
      {Dweller, Glyph::Home},     {Bonus, Glyph::Gift},       {Relic, Glyph::Relic},        {Consumable, Glyph::Potion},
      {Character, Glyph::Mask},   {Story, Glyph::Scroll},     {Twist, Glyph::Spiral},       {Shop, Glyph::Shop},
      {Event, Glyph::Exclaim},    {Coins, Glyph::Coin},       {Upgrade, Glyph::Upgrade},    {Codex, Glyph::Book},
      {Companion, Glyph::Heart},  {MetPedlar, Glyph::Bag},    {MetGardener, Glyph::Sprout}, {MetStoker, Glyph::Ember},
      {MetDigger, Glyph::Hammer}, {MetWanderer, Glyph::Boot}, {Ending, Glyph::Crown},       {Dice, Glyph::Die},
      {Flint, Glyph::Bolt},       {Slate, Glyph::Wave},       {Quartz, Glyph::Gem},         {Amber, Glyph::Sun},
  };
  for (const auto& [category, glyph] : kGlyphs) {
    // The key is the category's enumerator name, so Win is registered under "Win" with a trophy.
    // Renaming an enumerator renames its icon's key as well.
    RegisterIcon(asset_keys::kMilestoneIcon, EnumName(category), {Plate::Diamond, theme::kCream, {glyph}});
  }
}

/// By the keys of the keywords that explain them.
void RegisterItemMarkBadges() {
  // These keys are plain strings that no enum or constant ties to the keywords, so the compiler
  // won't notice when the two part ways.
  constexpr std::pair<std::string_view, Glyph> kGlyphs[] = {
      {"lasting", Glyph::Infinity}, {"timed", Glyph::Hourglass}, {"reserved", Glyph::Seal}, {"spent", Glyph::Ash}};
  for (const auto& [key, glyph] : kGlyphs)
    RegisterIcon(asset_keys::kBadge, key, {Plate::Circle, theme::kMist, {glyph}});
}

}  // namespace

void RegisterProgressIcons() {
  RegisterUnlockIcons();
  RegisterMilestoneIcons();
  RegisterItemMarkBadges();
}

}  // namespace pebblor
