#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/list.h"
#include "engine/graphics/sprite.h"

namespace pebblor {

class ParticleSystem;
class Transform;
struct ParticleSettings;

// clang-format off
/// The white pictograms of assets/art/glyphs, where each is named in snake case. The gallery shows them all.
enum class Glyph {
  Ember, Dew, Moss, Spark, Tar, Ash, Coin, ArrowUp, ArrowRight, ArrowDown, ArrowLeft, ArrowUpRight, ArrowDownRight,
  ArrowDownLeft, ArrowUpLeft, ArrowSides, ArrowVertical, ArrowAround, ChevronUp, ChevronRight, ChevronDown,
  ChevronLeft, Seal, Die, Pebble, Gear, Relic, Plus, Minus, Cross, Check, Equal, Question, Exclaim, Info, Swap,
  Reroll, Cycle, Back, Toss, Push, Pull, Jump, Copy, Split, Merge, Shuffle, Target, Burst, Sparkle, Bolt, Heart,
  Shield, Sword, Hammer, Bomb, Skull, Crown, Trophy, Flag, Key, Lock, Unlock, Eye, Clock, Hourglass, Chain, Magnet,
  Potion, Bag, Chest, Gift, Shop, Book, Scroll, Map, Pin, Planet, Rocket, Moon, Sun, Cloud, Snow, Wind, Wave,
  Mountain, Sprout, Flower, Clover, Mushroom, Gem, Feather, Bell, Lantern, Anchor, Boot, Hand, Hat, Mask, Ring, Wand,
  Cup, Scales, Spiral, Infinity, Trash, Ban, Sleep, Speech, Music, Speaker, Screen, Gamepad, Mouse, Home, Door, Menu,
  Play, Pause, Skip, Search, Upgrade, Cell, Row, Column, Grid, Stack, Dot, One, Two, Three, Four, PadNorth, PadEast,
  PadSouth, PadWest, PadLeftShoulder, PadRightShoulder, PadLeftTrigger, PadRightTrigger, PadLeftStick, PadRightStick,
  Count
};
// clang-format on

/// The mark of a sealed face wherever one is drawn, the same that the texts' seal tag shows, so that the words that
/// speak of it and the dice that bear it agree.
inline constexpr Glyph kSealMark = Glyph::Seal;

/// The shape behind an icon's glyphs. Faces are square, gear is a shield, relics are rosettes, consumables are round.
enum class Plate { None, Square, Circle, Hexagon, Diamond, Shield, Rosette };

/// An icon in a few words: `{Plate::Square, theme::kCream, {Glyph::Ember, Glyph::ArrowLeft}}`.
struct IconRecipe {
  /// Reads a recipe from data: the plate, the colour, then the glyphs, as in "square #FBF1DC ember arrow_left".
  static IconRecipe Parse(std::string_view text);

  Plate plate = Plate::Square;
  /// Of the plate or, without one, of the glyphs.
  Color color = Color::kWhite;
  /// One to three; the first is the largest. Items and coins keep their own colours, the rest contrast with the plate.
  List<Glyph> glyphs;
};

/// A new sprite, which is rasterised only when it is first drawn.
Ref<Sprite> ComposeIcon(std::string name, const IconRecipe& recipe);

/// The glyph in white, for tinting.
Ref<Sprite> GlyphSprite(Glyph glyph);
/// An item or the coin in its own colour, with a rim that sets it off from any ground. Other glyphs stay white.
Ref<Sprite> ColoredGlyphSprite(Glyph glyph);
/// The colour of an item or the coin.
std::optional<Color> NaturalColor(Glyph glyph);

/// An emitter, named for the glyph, of the glyph in that colour.
Ref<ParticleSystem> GlyphParticles(Ref<Transform> parent, const ParticleSettings& settings, Glyph glyph, Color color);

/// The snake-case name, as files and <icon=name> tags spell it.
std::string GlyphName(Glyph glyph);
std::optional<Glyph> GlyphNamed(std::string_view name);

}  // namespace pebblor
