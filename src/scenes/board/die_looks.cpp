/*
 * Settles how a die looks from its name alone: LookOf tries a fixed table first and falls back on
 * a look drawn from a generator that is seeded with the name. Both ways hand back a DieLook by
 * value, so a caller can change its copy without touching the table. Nothing here keeps state
 * between calls, and no call has to come before another. Editing a row restyles that one die,
 * while a change to the fallback's colours, to its draws or to the enumerations behind them can
 * restyle many unlisted dice at once.
 */
#include <string_view>

#include "engine/core/random.h"
#include "scenes/board/die_look.h"

namespace pebblor {
namespace {

// One row of the table, filled by position: the name to match, then in inner braces the fields of
// DieLook in the order colour, eyes, mouth, crest, accent. A new field in the middle of DieLook
// would shift what the rows mean, so it is better added at the end with a default. Both parts have
// to stay usable in constant expressions, since the table is constexpr.
struct NamedLook {
  // Views a string literal, which lives as long as the program, so the row owns no text. A view of
  // a temporary string would be left dangling.
  std::string_view dieName;
  // A row that stops early keeps DieLook's defaults for the rest. DieKind005 gives only 0xA9B4DC,
  // and so has round eyes, a smile, no crest and the accent 0xFFE9B8. Only fields at the end can
  // be left out in this way: DieKind007 has to spell out its round eyes, though they are the
  // default, because a mouth and a crest follow them.
  DieLook look;
};

// In the order of the names.
constexpr NamedLook kLooks[] = {
    {"DieKind001", {0x71ABD1, Eyes::Cyclops, Mouth::Flat, Crest::Antenna, 0xBFD3FF}},
    {"DieKind002", {0xF3E3C3, Eyes::Wide, Mouth::Smile, Crest::Antenna, 0xFFD35C}},
    {"DieKind003", {0x689E81, Eyes::Masked, Mouth::Grin, Crest::Ears, 0xBFFFF0}},
    {"DieKind004", {0xED8880, Eyes::Glasses, Mouth::Flat, Crest::Flame, 0xFFC445}},
    {"DieKind005", {0xA9B4DC}},
    {"DieKind006", {0xF7E2A3, Eyes::Sleepy, Mouth::Flat, Crest::Spikes, 0xFCFFBF}},
    {"DieKind007", {0xF4B6C2, Eyes::Round, Mouth::Open, Crest::Ears, 0xF7D6DC}},
    {"DieKind008", {0xEE8560, Eyes::Round, Mouth::Grin, Crest::Flame, 0xFFC445}},
    {"DieKind009", {0x74B9EE, Eyes::Sleepy, Mouth::Smile, Crest::Antenna, 0xD4ECFF}},
    {"DieKind010", {0x8CC97C, Eyes::Happy, Mouth::Smile, Crest::Sprout, 0x3F9B4B}},
    {"DieKind011", {0x429A9E, Eyes::Angry, Mouth::Frown, Crest::Sprout, 0x3F9B4B}},
    {"DieKind012", {0x68709E, Eyes::Three, Mouth::Fangs, Crest::Antenna, 0xCABFFF}},
    {"DieKind013", {0x87559E, Eyes::Shades, Mouth::Grin, Crest::Crown, 0xFFD35C}},
    {"DieKind014", {0x9E4270, Eyes::Angry, Mouth::Fangs, Crest::Crown, 0xFFD35C}},
    {"DieKind015", {0x9E7A68, Eyes::Cyclops, Mouth::Frown, Crest::Horns, 0xFFE7BF}},
    {"DieKind016", {0x939E55, Eyes::Angry, Mouth::Tongue, Crest::Ears, 0xE2FFBF}},
    {"DieKind017", {0x459E42, Eyes::Masked, Mouth::None, Crest::Wings, 0xBFFFD1}},
    {"DieKind018", {0x689E93, Eyes::Worried, Mouth::Open, Crest::Horns, 0xBFF9FF}},
    {"DieKind019", {0x55719E, Eyes::Wide, Mouth::Flat, Crest::Spikes, 0xBFC4FF}},
    {"DieKind020", {0x6B429E, Eyes::Glasses, Mouth::Frown, Crest::Antenna, 0xEEBFFF}},
    {"DieKind021", {0x9E6890, Eyes::Cyclops, Mouth::Open, Crest::Flame, 0xFFC445}},
    {"DieKind022", {0x9E5B55, Eyes::Sleepy, Mouth::Fangs, Crest::Wings, 0xFFD8BF}},
    {"DieKind023", {0x9E9542, Eyes::Three, Mouth::Tongue, Crest::Spikes, 0xF2FFBF}},
    {"DieKind024", {0x779E68, Eyes::Angry, Mouth::Beak}},
    {"DieKind025", {0x559E7D, Eyes::Masked, Mouth::Fangs, Crest::Horns, 0xBFFFF5}},
    {"DieKind026", {0x427C9E, Eyes::Wink, Mouth::Tongue, Crest::Antenna, 0xBFD4FF}},
    {"DieKind027", {0x82BBC4, Eyes::Round, Mouth::Beak, Crest::Wings, 0xBFE3FF}},
    {"DieKind028", {0xED80C5, Eyes::Glasses, Mouth::Frown}},
    {"DieKind029", {0xD15958, Eyes::Wide, Mouth::Smile, Crest::Wings, 0xFFD3BF}},
    {"DieKind030", {0xF7B3A3, Eyes::Happy, Mouth::Smile, Crest::Halo, 0xFFDFBF}},
    {"DieKind031", {0xC4AA6A, Eyes::Happy, Mouth::Moustache, Crest::Crown, 0xFFD35C}},
    {"DieKind032", {0xEDE964, Eyes::Wide, Mouth::Beak, Crest::Sprout, 0x3F9B4B}},
    {"DieKind033", {0x9BD18A, Eyes::Sleepy, Mouth::Moustache, Crest::Ears, 0xBFFFC3}},
    {"DieKind034", {0xF1F786, Eyes::Round, Mouth::Grin, Crest::Sprout, 0x3F9B4B}},
    {"DieKind035", {0xC4AB52, Eyes::Wink, Mouth::Smile, Crest::Halo, 0xFAFFBF}},
    {"DieKind036", {0xED9DA4, Eyes::Wink, Mouth::Grin, Crest::Horns, 0xFFCCBF}},
    {"DieKind037", {0x71ABD1, Eyes::Happy, Mouth::Moustache}},
    {"DieKind038", {0x68D7F7, Eyes::Wide, Mouth::Beak, Crest::Antenna, 0xBFDDFF}},
    {"DieKind039", {0xAA82C4, Eyes::Happy, Mouth::Open, Crest::Halo, 0xF9BFFF}},
    {"DieKind040", {0x80CBED, Eyes::Sleepy, Mouth::Open, Crest::Ears, 0xBFD8FF}},
    {"DieKind041", {0xD17358, Eyes::Wide, Mouth::Grin, Crest::Flame, 0xFFC445}},
    {"DieKind042", {0xF7A3E7, Eyes::Glasses, Mouth::Moustache, Crest::Antenna, 0xFFBFDF}},
    {"DieKind043", {0xC4BD6A, Eyes::Sleepy, Mouth::Smile, Crest::Flame, 0xFFC445}},
    {"DieKind044", {0x64BCED, Eyes::Sleepy, Mouth::Smile, Crest::Spikes, 0xBFD5FF}},
    {"DieKind045", {0xD18A8C, Eyes::Happy, Mouth::Flat, Crest::Sprout, 0x3F9B4B}},
    {"DieKind046", {0xF7E186, Eyes::Wide, Mouth::Tongue, Crest::Antenna, 0xF8FFBF}},
    {"DieKind047", {0xC452C1, Eyes::Glasses, Mouth::Flat, Crest::Crown, 0xFFD35C}},
    {"DieKind048", {0xEDBD9D, Eyes::Shades, Mouth::Flat}},
    {"DieKind049", {0x71B5D1, Eyes::Wide, Mouth::Open, Crest::Spikes, 0xBFDAFF}},
    {"DieKind050", {0x688EF7, Eyes::Angry, Mouth::Grin, Crest::Ears, 0xC1BFFF}},
    {"DieKind051", {0xC48C82, Eyes::Shades, Mouth::Grin, Crest::Flame, 0xFFC445}},
    {"DieKind052", {0x80B6ED, Eyes::Wink, Mouth::Moustache, Crest::Crown, 0xFFD35C}},
    {"DieKind053", {0x8D58D1, Eyes::Three, Mouth::Tongue}},
    {"DieKind054", {0xA3E5F7, Eyes::Happy, Mouth::Smile, Crest::Wings, 0xBFDEFF}},
    {"DieKind055", {0x996AC4, Eyes::Round, Mouth::Open, Crest::Ears, 0xF4BFFF}},
    {"DieKind056", {0x64CAED, Eyes::Happy, Mouth::Grin, Crest::Halo, 0xBFDCFF}},
    {"DieKind057", {0xD1A78A, Eyes::Shades, Mouth::Frown, Crest::Spikes, 0xFFECBF}},
    {"DieKind058", {0x9E556D, Eyes::Angry, Mouth::Beak, Crest::Horns, 0xFFBFC1}},
    {"DieKind059", {0x8D8A94, Eyes::Sleepy, Mouth::None}},
    {"DieKind060", {0xEDD09D, Eyes::Wink, Mouth::Moustache, Crest::Sprout, 0x3F9B4B}},
    {"DieKind061", {0xA67ED9, Eyes::Happy, Mouth::Moustache, Crest::Crown, 0xFFD35C}},
    {"DieKind062", {0x7458BF, Eyes::Angry, Mouth::Flat, Crest::Antenna, 0xE4BFFF}},
    {"DieKind063", {0xE6BBA1, Eyes::Glasses, Mouth::Smile, Crest::Flame, 0xFFC445}},
    {"DieKind064", {0x8DC3F2, Eyes::Sleepy, Mouth::Open, Crest::Halo, 0xBFCEFF}},
    {"DieKind065", {0xD9C364, Eyes::Masked, Mouth::Beak, Crest::Wings, 0xF8FFBF}},
    {"DieKind066", {0x9A86BF, Eyes::Three, Mouth::Flat, Crest::Halo, 0xE9BFFF}},
    {"DieKind067", {0x9785E6, Eyes::Wide, Mouth::Open, Crest::Spikes, 0xDEBFFF}},
    {"DieKind068", {0xD56FF2, Eyes::Cyclops, Mouth::Fangs}},
    {"DieKind069", {0xBF98D9, Eyes::Sleepy, Mouth::Smile}},
    {"DieKind070", {0xBFAE6F, Eyes::Wide, Mouth::Grin, Crest::Flame, 0xFFC445}},
    {"DieKind071", {0x8B6AE6, Eyes::Happy, Mouth::Grin, Crest::Spikes, 0xE4BFFF}},
    {"DieKind072", {0xC3F2AA, Eyes::Shades, Mouth::Grin, Crest::Wings, 0xC2FFBF}},
    {"DieKind073", {0x86D97E, Eyes::Round, Mouth::Open, Crest::Sprout, 0x3F9B4B}},
    {"DieKind074", {0x5885BF, Eyes::Masked, Mouth::Frown}},
    {"DieKind075", {0x79AD90, Eyes::Cyclops, Mouth::Flat, Crest::Antenna, 0xBFFFEE}},
    {"DieKind076", {0x65AD78, Eyes::Angry, Mouth::Grin, Crest::Horns, 0xBFFFE3}},
    {"DieKind077", {0x8FA3B8, Eyes::Glasses, Mouth::Flat}},
    {"DieKind078", {0x80AD79, Eyes::Wide, Mouth::Smile, Crest::Sprout, 0x3F9B4B}},
    {"DieKind079", {0x65AD8A, Eyes::Sleepy, Mouth::Moustache, Crest::Ears, 0xBFFFF4}},
    {"DieKind080", {0xB08968, Eyes::Round, Mouth::Moustache}},
    {"DieKind081", {0xD9B198, Eyes::Worried, Mouth::Smile, Crest::Antenna, 0xFFEBBF}},
    {"DieKind082", {0x65AD9D, Eyes::Glasses, Mouth::Moustache, Crest::Halo, 0xBFFAFF}},
    {"DieKind083", {0x50AD88, Eyes::Angry, Mouth::Frown, Crest::Horns, 0xBFFFF9}},
    {"DieKind084", {0x79AD90, Eyes::Wink, Mouth::Fangs, Crest::Horns, 0xBFFFEE}},
    {"DieKind085", {0x9AD97E, Eyes::Happy, Mouth::Smile, Crest::Sprout, 0x3F9B4B}},
    {"DieKind086", {0xB9BF58, Eyes::Round, Mouth::Beak}},
    {"DieKind087", {0xA1B9E6, Eyes::Worried, Mouth::Open, Crest::Antenna, 0xBFC3FF}},
    {"DieKind088", {0xF2D68D, Eyes::Round, Mouth::Flat, Crest::Crown, 0xFFD35C}},
    {"DieKind089", {0xD9B764, Eyes::Sleepy, Mouth::Flat, Crest::Sprout, 0x3F9B4B}},
    {"DieKind090", {0x86B7BF, Eyes::Happy, Mouth::Tongue, Crest::Ears, 0xBFE3FF}},
    {"DieKind091", {0xE69B85, Eyes::Wink, Mouth::Smile, Crest::Ears, 0xFFE1BF}},
    {"DieKind092", {0xF2DA6F, Eyes::Wide, Mouth::Smile, Crest::Flame, 0xFFC445}},
    {"DieKind093", {0x98BFD9, Eyes::Three, Mouth::Tongue, Crest::Spikes, 0xBFD3FF}},
    {"DieKind094", {0xBF6F70, Eyes::Round, Mouth::Grin, Crest::Ears, 0xFFD2BF}},
    {"DieKind095", {0xE6B16A, Eyes::Shades, Mouth::Flat}},
    {"DieKind096", {0xF2C7AA, Eyes::Sleepy, Mouth::Moustache}},
    {"DieKind097", {0x7EB8D9, Eyes::Happy, Mouth::Flat, Crest::Wings, 0xBFD5FF}},
    {"DieKind098", {0xBF5F58, Eyes::Masked, Mouth::Grin}},
    {"DieKind099", {0xB8E6A1, Eyes::Angry, Mouth::Moustache, Crest::Spikes, 0xC2FFBF}},
    {"DieKind100", {0xF2BF8D, Eyes::Worried, Mouth::Frown, Crest::Wings, 0xFFF2BF}},
    {"DieKind101", {0x9C8FB0, Eyes::Angry, Mouth::Frown, Crest::Spikes, 0x5B4F78}},
    {"DieKind102", {0x86A9BF, Eyes::Sleepy, Mouth::Smile, Crest::Antenna, 0xBFD3FF}},
    {"DieKind103", {0xF2A65A, Eyes::Wink, Mouth::Tongue}},
    {"DieKind104", {0x6F88F2, Eyes::Angry, Mouth::Tongue}},
    {"DieKind105", {0x7FB7A8, Eyes::Worried, Mouth::Open}},
    {"DieKind106", {0xA39B8B, Eyes::Three, Mouth::Smile}},
    {"DieKind107", {0xE6726A, Eyes::Round, Mouth::Smile, Crest::Crown, 0xFFD35C}},
    {"DieKind108", {0xF2AAB1, Eyes::Glasses, Mouth::Grin, Crest::Crown, 0xFFD35C}},
    {"DieKind109", {0xD9AB7E, Eyes::Happy, Mouth::Open, Crest::Crown, 0xFFD35C}},
    {"DieKind110", {0x69BF58, Eyes::Wide, Mouth::Beak, Crest::Wings, 0xBFFFC8}},
    {"DieKind111", {0xA1CFE6, Eyes::Glasses, Mouth::Smile, Crest::Halo, 0xBFD7FF}},
    {"DieKind112", {0xF2BC8D, Eyes::Glasses, Mouth::Flat, Crest::Antenna, 0xFFF0BF}},
    {"DieKind113", {0xD96491, Eyes::Wink, Mouth::Grin}},
    {"DieKind114", {0xBF86A6, Eyes::Happy, Mouth::Grin, Crest::Ears, 0xFFBFCF}},
    {"DieKind115", {0xE685CB, Eyes::Round, Mouth::Open, Crest::Crown, 0xFFD35C}},
    {"DieKind116", {0xF26FE4, Eyes::Wide, Mouth::Flat, Crest::Halo, 0xFFBFE5}},
    {"DieKind117", {0xD598D9, Eyes::Round, Mouth::Smile, Crest::Wings, 0xFFBFEF}},
    {"DieKind118", {0xBF6F95, Eyes::Glasses, Mouth::Moustache}},
    {"DieKind119", {0xE66AB8, Eyes::Wink, Mouth::Open, Crest::Antenna, 0xFFBFD5}},
    {"DieKind120", {0xAADBF2, Eyes::Round, Mouth::Smile, Crest::Halo, 0xBFD7FF}},
    {"DieKind121", {0xD97ED6, Eyes::Shades, Mouth::Smile, Crest::Crown, 0xFFD35C}},
    {"DieKind122", {0xBF7358, Eyes::Happy, Mouth::Smile, Crest::Flame, 0xFFC445}},
    {"DieKind123", {0xA1B9E6, Eyes::Angry, Mouth::Fangs, Crest::Spikes, 0xBFC3FF}},
    {"DieKind124", {0xA1F28D, Eyes::Cyclops, Mouth::Grin, Crest::Antenna, 0xBFFFC6}},
    {"DieKind125", {0xD964CC, Eyes::Glasses, Mouth::Flat}},
    {"DieKind126", {0xBC86BF, Eyes::Shades, Mouth::Flat, Crest::Halo, 0xFFBFEF}},
    {"DieKind127", {0x85B8E6, Eyes::Sleepy, Mouth::Smile, Crest::Wings, 0xBFCEFF}},
    {"DieKind128", {0xF26FC3, Eyes::Angry, Mouth::Open}},
    {"DieKind129", {0xD998CC, Eyes::Wink, Mouth::Tongue, Crest::Crown, 0xFFD35C}},
    {"DieKind130", {0x88BF6F, Eyes::Sleepy, Mouth::Flat, Crest::Sprout, 0x3F9B4B}},
    {"DieKind131", {0x6AA7E6, Eyes::Wink, Mouth::Smile, Crest::Halo, 0xBFCCFF}},
    {"DieKind132", {0xAAC3F2, Eyes::Angry, Mouth::Fangs, Crest::Crown, 0xFFD35C}},
    {"DieKind133", {0xD9C57E, Eyes::Masked, Mouth::Flat, Crest::Horns, 0xFAFFBF}},
    {"DieKind134", {0x589FBF, Eyes::Round, Mouth::Tongue, Crest::Spikes, 0xBFD8FF}},
    {"DieKind135", {0xE6A1A2, Eyes::Happy, Mouth::Open, Crest::Sprout, 0x3F9B4B}},
    {"DieKind136", {0x65AD9D, Eyes::Happy, Mouth::Moustache, Crest::Halo, 0xBFFAFF}},
    {"DieKind137", {0x50AD88, Eyes::Three, Mouth::Grin, Crest::Wings, 0xBFFFF9}},
    {"DieKind138", {0x79AD90, Eyes::Angry, Mouth::Frown}},
    {"DieKind139", {0x85D0E6, Eyes::Cyclops, Mouth::Fangs, Crest::Crown, 0xFFD35C}},
    {"DieKind140", {0xF2926F, Eyes::Round, Mouth::Grin, Crest::Flame, 0xFFC445}},
    {"DieKind141", {0xD9A498, Eyes::Sleepy, Mouth::Moustache, Crest::Ears, 0xFFDFBF}},
    {"DieKind142", {0x6FA2BF, Eyes::Wide, Mouth::Smile}},
    {"DieKind143", {0xE6726A, Eyes::Round, Mouth::Smile, Crest::Ears, 0xFFD7BF}},
    {"DieKind144", {0xF2AAB1, Eyes::Round, Mouth::Grin, Crest::Ears, 0xFFCCBF}},
    {"DieKind145", {0xD9AB7E, Eyes::Round, Mouth::Flat}},
    {"DieKind146", {0x5885BF, Eyes::Three, Mouth::Smile}},
    {"DieKind147", {0xE6ABA1, Eyes::Wink, Mouth::Smile}},
    {"DieKind148", {0xACF28D, Eyes::Worried, Mouth::Smile, Crest::Sprout, 0x3F9B4B}},
    {"DieKind149", {0xD9A764, Eyes::Round, Mouth::Open}},
    {"DieKind150", {0xBF9186, Eyes::Shades, Mouth::Grin}},
    {"DieKind151", {0x85B7E6, Eyes::Worried, Mouth::Grin}},
    {"DieKind152", {0xF2796F, Eyes::Wide, Mouth::Smile, Crest::Ears, 0xFFD7BF}},
    {"DieKind153", {0xD9989E, Eyes::Glasses, Mouth::Smile}},
    {"DieKind154", {0xBF966F, Eyes::Wide, Mouth::Grin, Crest::Antenna, 0xFFF2BF}},
    {"DieKind155", {0x6AA0E6, Eyes::Wink, Mouth::Open, Crest::Ears, 0xBFC8FF}},
    {"DieKind156", {0xAADBF2, Eyes::Happy, Mouth::Tongue, Crest::Antenna, 0xBFD7FF}},
    {"DieKind157", {0xD97E7F, Eyes::Sleepy, Mouth::Smile, Crest::Crown, 0xFFD35C}},
    {"DieKind158", {0x586BBF, Eyes::Angry, Mouth::Grin, Crest::Spikes, 0xC7BFFF}},
    {"DieKind159", {0xA1B9E6, Eyes::Wide, Mouth::Fangs, Crest::Horns, 0xBFC3FF}},
    {"DieKind160", {0xF2D68D, Eyes::Happy, Mouth::Grin, Crest::Halo, 0xFEFFBF}},
    {"DieKind161", {0xD96964, Eyes::Round, Mouth::Smile, Crest::Flame, 0xFFC445}},
    {"DieKind162", {0x9ABF86, Eyes::Happy, Mouth::Smile}},
    {"DieKind163", {0x85B8E6, Eyes::Sleepy, Mouth::Open}},
    {"DieKind164", {0xF29A6F, Eyes::Angry, Mouth::Smile, Crest::Ears, 0xFFE7BF}},
};

// Hashes the name into a seed, then draws colour, eyes, mouth and crest in turn from a generator
// of its own. As the seed depends on nothing but the name, neither the moment of the call nor the
// dice looked up before it have a say in the result. Two names may still end up alike, through
// equal seeds or through equal draws. The accent is not drawn.
DieLook MadeUpLook(const std::string& dieName) {
  // Eight colours to pick from. The draw below takes its bound from the size of this array, so a
  // colour can be added or removed here alone, but doing so, or changing the order, can give
  // unlisted dice another colour than they had.
  constexpr std::uint32_t kStoneColors[] = {0xE8907A, 0xE9C46A, 0x9BCB8A, 0x7FC4C0,
                                            0x85B3EA, 0xB39DE0, 0xE6A4C4, 0xB5A795};
  // Has to be unsigned: a long name overflows 32 bits, which wraps round for an unsigned number
  // but is undefined for a signed one. An empty name leaves the seed at 0 and still gets a look.
  std::uint32_t seed = 0;
  // Multiplying before each letter is added makes the order of the letters count: "ab" gives 97 *
  // 31 + 98 = 3105, and "ba" gives 98 * 31 + 97 = 3135, where a bare sum would give 195 for both.
  // The letters are read as unsigned char because plain char is signed on some platforms, and
  // there a byte above 127, as in UTF-8 text, would be added as a negative number and lead to
  // another seed.
  for (const unsigned char letter : dieName) seed = seed * 31 + letter;
  // Local to this call, so drawing a look does not use up numbers of a generator that other code
  // draws from.
  RandomGenerator random(seed);

  // Starts from the defaults, and the accent keeps its own, 0xFFE9B8, whichever crest is drawn.
  // The rows of the table, in contrast, can pair a crest with a colour of its own, such as
  // 0x3F9B4B for a sprout.
  DieLook look;
  // The draws share one generator, so their order is part of the result: swapping two of these
  // lines, or putting a new draw between them, changes the looks of unlisted dice. A new draw
  // belongs after the last one. The upper bound of Range is taken as exclusive, here as below:
  // with 8 colours the index runs from 0 to 7.
  look.color = kStoneColors[random.Range(0, static_cast<int>(std::size(kStoneColors)))];
  // The enumerators count up from 0 without gaps, so a number can be cast straight to one. Glasses
  // is the last, with the value 11, and the 1 added to it lets it be drawn too. Eyes added after
  // Glasses would not be drawn until this bound names the new last one.
  look.eyes = static_cast<Eyes>(random.Range(0, static_cast<int>(Eyes::Glasses) + 1));
  // No 1 is added here, so None, with the value 9, is left out and the draw ends at Beak, with 8:
  // a made-up die has a mouth, while a listed one may go without. This holds only as long as None
  // stays the last of the enumeration.
  look.mouth = static_cast<Mouth>(random.Range(0, static_cast<int>(Mouth::None)));
  // Here None is the first value, 0, and Halo the last, 9, and both can be drawn, so a made-up die
  // may have no crest at all.
  look.crest = static_cast<Crest>(random.Range(0, static_cast<int>(Crest::Halo) + 1));
  return look;
}

}  // namespace

// Takes the first row whose name fits, and makes up a look only after the whole table has failed
// to match. It has no way to report an unknown name: a misspelt one quietly gets a made-up look.
DieLook LookOf(const std::string& dieName) {
  // Goes through the rows one by one, so the search does not depend on their being sorted. Should
  // a name stand in the table twice, the upper row wins and the lower one is never reached.
  for (const NamedLook& row : kLooks) {
    // Compares the whole text, with upper and lower case told apart: "diekind001" does not find
    // DieKind001.
    if (row.dieName == dieName) return row.look;
  }
  // Worked out anew on each call, as nothing is stored.
  return MadeUpLook(dieName);
}

}  // namespace pebblor
