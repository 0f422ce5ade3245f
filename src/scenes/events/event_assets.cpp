/*
 * Files one icon for each picture of the event places and portraits: a single glyph on a coloured
 * plate. Two tables in RegisterEventAssets drive it. A place row goes through RegisterPlace and
 * yields four icons, one for the place and three for its corners; a portrait row yields one. The
 * table's key supplies the icon's name, so it has to agree with the name the picture is looked up
 * by.
 */
#include <string>
#include <string_view>

#include "runlogic/framework/assets/asset_keys.h"
#include "scenes/art/glyphs.h"
#include "scenes/asset_catalog.h"
#include "scenes/events/event_screens.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

namespace keys = asset_keys;

/// An event place: its art key, and a glyph for each of its corners after the first, which is the place itself.
struct EventPlaceArt {
  // Stem of the icon names: changing it renames all four icons of the place.
  std::string_view key;
  Color color;
  Glyph place;
  // Needs at least kCorners glyphs, because RegisterPlace indexes that many without looking at the
  // length. A fourth glyph would be left out.
  List<Glyph> corners;
};

struct PortraitArt {
  std::string_view key;
  Color color;
  Glyph glyph;
};

constexpr int kCorners = 3;

void RegisterPlace(const EventPlaceArt& art) {
  RegisterIcon(keys::kPlacePicture, std::string(art.key) + std::string(keys::kMainPictureSuffix),
               {Plate::Circle, art.color, {art.place}});
  for (int corner = 1; corner <= kCorners; ++corner) {
    // Names count from 1 with two digits, while the list counts from 0: for WishingPond, corner 1
    // gives WishingPond_01 and draws corners[0], the coin.
    const std::string name = std::string(art.key) + (corner < 10 ? "_0" : "_") + std::to_string(corner);
    RegisterIcon(keys::kPlacePicture, name, {Plate::Square, art.color, {art.corners[corner - 1]}});
  }
}

}  // namespace

void RegisterEventAssets() {
  const List<EventPlaceArt> places = {
      {"WishingPond", theme::kDew, Glyph::Wave, {Glyph::Coin, Glyph::Flower, Glyph::Anchor}},
      {"NightMarket", theme::kTwilight, Glyph::Lantern, {Glyph::Bag, Glyph::Cup, Glyph::Mask}},
      {"Observatory", theme::kDusk, Glyph::Moon, {Glyph::Eye, Glyph::Book, Glyph::Clock}},
      {"CometHarbour", theme::kEmber, Glyph::Rocket, {Glyph::Anchor, Glyph::Sparkle, Glyph::Chest}},
      {"Thornwell", theme::kMoss, Glyph::Spiral, {Glyph::Mushroom, Glyph::Bell, Glyph::Sprout}},
      {"Inkwell", theme::kFadedInk, Glyph::Scroll, {Glyph::Feather, Glyph::Book, Glyph::Gift}},
  };
  for (const EventPlaceArt& art : places) RegisterPlace(art);

  const List<PortraitArt> portraits = {
      {"Pedlar", theme::kSand, Glyph::Bag},      {"Comet", theme::kEmber, Glyph::Rocket},
      {"Well", theme::kDew, Glyph::Wave},        {"Garden", theme::kMoss, Glyph::Flower},
      {"Owl", theme::kTwilight, Glyph::Feather}, {"Lantern", theme::kGold, Glyph::Lantern},
      {"Shrine", theme::kMist, Glyph::Bell},     {"Mushroom", theme::kBad, Glyph::Mushroom},
      {"Moon", theme::kDusk, Glyph::Moon},       {"Gift", theme::kGood, Glyph::Gift},
      {"Map", theme::kSand, Glyph::Map},         {"Cup", theme::kKeyword, Glyph::Cup},
      {"Crown", theme::kGold, Glyph::Crown},     {"Storm", theme::kTar, Glyph::Bolt},
      {"Key", theme::kSpark, Glyph::Key},        {"Snow", theme::kMist, Glyph::Snow},
  };
  for (const PortraitArt& art : portraits) {
    // Unlike a place's icons, a portrait is filed under its bare key, without a suffix or number.
    RegisterIcon(keys::kEventPortrait, art.key, {Plate::Circle, art.color, {art.glyph}});
  }
}

}  // namespace pebblor
