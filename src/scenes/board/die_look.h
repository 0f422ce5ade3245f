#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"

namespace pebblor {

class Mesh;
class Sprite;

enum class Eyes { Round, Wide, Sleepy, Angry, Worried, Happy, Wink, Cyclops, Three, Shades, Masked, Glasses };
enum class Mouth { Smile, Grin, Flat, Frown, Open, Fangs, Tongue, Moustache, Beak, None };
/// What grows on a pebble's back and sides. Its top stays free for the face that it rolled.
enum class Crest { None, Ears, Horns, Antenna, Sprout, Crown, Wings, Flame, Spikes, Halo };

/// How one kind of die looks: `{0xE8845C, Eyes::Angry, Mouth::Fangs, Crest::Horns}`.
struct DieLook {
  std::uint32_t color = 0xB9B4C9;
  Eyes eyes = Eyes::Round;
  Mouth mouth = Mouth::Smile;
  Crest crest = Crest::None;
  std::uint32_t accent = 0xFFE9B8;  ///< The crest's colour.
};

/// The look of the die with this definition name, from the table in die_looks.cpp. A die that is not listed gets one
/// that is made up from its name.
DieLook LookOf(const std::string& dieName);

/// The side of the pebble that looks at the player.
Ref<Sprite> DrawVisage(const DieLook& look);
/// The whole pebble from the front, for badges and cards.
Ref<Sprite> DrawPortrait(std::string name, const DieLook& look);
/// The crest, round a cube of edge 1 at the origin. It is white, to be painted in the accent, but for the outer
/// tongues of a flame, which are orange.
Ref<Mesh> ModelCrest(Crest crest);
/// How brightly a crest shines in its own colour, as the material's glow: a flame gives light, the others do not.
float CrestGlow(Crest crest);

}  // namespace pebblor
