#include <string_view>

#include "engine/core/random.h"
#include "scenes/board/die_look.h"

namespace pebblor {
namespace {

struct NamedLook {
  std::string_view dieName;
  DieLook look;
};

// In the order of the names.
constexpr NamedLook kLooks[] = {
    {"DieKind005", {0xA9B4DC}},
    {"DieKind007", {0xF4B6C2, Eyes::Round, Mouth::Open, Crest::Ears, 0xF7D6DC}},
    {"DieKind008", {0xEE8560, Eyes::Round, Mouth::Grin, Crest::Flame, 0xFFC445}},
    {"DieKind009", {0x74B9EE, Eyes::Sleepy, Mouth::Smile, Crest::Antenna, 0xD4ECFF}},
    {"DieKind010", {0x8CC97C, Eyes::Happy, Mouth::Smile, Crest::Sprout, 0x3F9B4B}},
    {"DieKind077", {0x8FA3B8, Eyes::Glasses, Mouth::Flat}},
    {"DieKind080", {0xB08968, Eyes::Round, Mouth::Moustache}},
    {"DieKind101", {0x9C8FB0, Eyes::Angry, Mouth::Frown, Crest::Spikes, 0x5B4F78}},
    {"DieKind103", {0xF2A65A, Eyes::Wink, Mouth::Tongue}},
    {"DieKind105", {0x7FB7A8, Eyes::Worried, Mouth::Open}},
    {"DieKind106", {0xA39B8B, Eyes::Three, Mouth::Smile}},
};

DieLook MadeUpLook(const std::string& dieName) {
  constexpr std::uint32_t kStoneColors[] = {0xE8907A, 0xE9C46A, 0x9BCB8A, 0x7FC4C0,
                                            0x85B3EA, 0xB39DE0, 0xE6A4C4, 0xB5A795};
  std::uint32_t seed = 0;
  for (const unsigned char letter : dieName) seed = seed * 31 + letter;
  RandomGenerator random(seed);

  DieLook look;
  look.color = kStoneColors[random.Range(0, static_cast<int>(std::size(kStoneColors)))];
  look.eyes = static_cast<Eyes>(random.Range(0, static_cast<int>(Eyes::Glasses) + 1));
  look.mouth = static_cast<Mouth>(random.Range(0, static_cast<int>(Mouth::None)));
  look.crest = static_cast<Crest>(random.Range(0, static_cast<int>(Crest::Halo) + 1));
  return look;
}

}  // namespace

DieLook LookOf(const std::string& dieName) {
  for (const NamedLook& row : kLooks) {
    if (row.dieName == dieName) return row.look;
  }
  return MadeUpLook(dieName);
}

}  // namespace pebblor
