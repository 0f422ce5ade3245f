#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/ui/text/fonts.h"

/// The game's look in numbers: a night-blue ground, cream panels, one gold accent. Lengths are in canvas units, of
/// which the screen has 1920 by 1080.
namespace pebblor::theme {

inline constexpr Color kNight = Color::Hex(0x0E1230);
inline constexpr Color kDusk = Color::Hex(0x20265A);
inline constexpr Color kTwilight = Color::Hex(0x3B4488);
inline constexpr Color kMist = Color::Hex(0xAEB5E4);
inline constexpr Color kCream = Color::Hex(0xFBF1DC);
inline constexpr Color kPaper = Color::Hex(0xFFFCF4);
inline constexpr Color kSand = Color::Hex(0xEADBBC);
inline constexpr Color kInk = Color::Hex(0x2B2650);
inline constexpr Color kFadedInk = Color::Hex(0x6F6788);
inline constexpr Color kGold = Color::Hex(0xFFC445);

// These three can be read on cream and on night alike.
inline constexpr Color kKeyword = Color::Hex(0xCF7408);
inline constexpr Color kGood = Color::Hex(0x359E5E);
inline constexpr Color kBad = Color::Hex(0xE2544E);

inline constexpr Color kEmber = Color::Hex(0xF2603F);
inline constexpr Color kDew = Color::Hex(0x3FA4F0);
inline constexpr Color kMoss = Color::Hex(0x5DBB57);
inline constexpr Color kSpark = Color::Hex(0xFFCB33);
inline constexpr Color kTar = Color::Hex(0x46365F);
inline constexpr Color kAsh = Color::Hex(0xA3A1AE);

/// Whether dark ink reads better on a colour than light ink does.
constexpr bool IsLight(Color color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.62f; }

inline constexpr float kSmallGap = 8;
inline constexpr float kGap = 16;
inline constexpr float kLargeGap = 32;
/// Between the edge of the screen and what stands on it.
inline constexpr float kMargin = 40;
/// How far the run's bar of counters and buttons stands below the screen's top edge.
inline constexpr float kBarTop = 28;

inline constexpr float kPanelRadius = 32;
inline constexpr float kCardRadius = 20;
/// Makes a pill, or a disc, of any shape.
inline constexpr float kRound = 10000;

inline constexpr float kSmallIcon = 36;
inline constexpr float kIcon = 64;
inline constexpr float kLargeIcon = 112;
inline constexpr float kPortrait = 200;
inline constexpr float kControlHeight = 64;
inline constexpr float kTooltipWidth = 440;
inline constexpr Vec2 kSlotSize{260, 340};

/// The round typeface: each character comes from the round Latin font, else the Korean one, else one for symbols.
/// The regular Korean font is too thin to stand beside the Latin one, so both cuts are bold.
inline const List<FontFiles> kFonts{{"quicksand", "Quicksand-Medium.ttf", "Quicksand-Bold.ttf"},
                                    {"nanum", "NanumSquareRoundB.ttf", "NanumSquareRoundB.ttf"},
                                    {"dejavu", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}};

/// Which colour a text takes from the surface that it stands on.
enum class Tone { Plain, Faded, Accent };

/// A named style of text.
struct Type {
  float size;
  bool bold;
  Tone tone = Tone::Plain;
};

inline constexpr Type kDisplay{104, true, Tone::Accent};
inline constexpr Type kTitle{52, true};
inline constexpr Type kHeading{34, true};
inline constexpr Type kBody{27, false};
inline constexpr Type kStrong{27, true};
inline constexpr Type kAccent{27, true, Tone::Accent};
inline constexpr Type kCaption{22, true, Tone::Faded};
inline constexpr Type kNumber{42, true};

/// A text that overflows its room shrinks, down to this share of its type's size.
inline constexpr float kSmallestTextScale = 0.6f;
/// The smallest that words are drawn, in the units that the screens are laid out in: the caption's type shrunk as far
/// as a text may shrink. Smaller words lose parts of their letters at 1280x720.
inline constexpr float kSmallestReadable = kCaption.size * kSmallestTextScale;

/// The sorting orders of the screen's canvases.
inline constexpr int kHudOrder = 0;
/// The dice's speech bubbles, over the interface that they would otherwise fall behind.
inline constexpr int kSpeechOrder = 50;
/// A die's face picker, over the bubbles and portraits of the dice around it.
inline constexpr int kPickerOrder = 60;
inline constexpr int kDialogueOrder = 100;
inline constexpr int kTutorialOrder = 200;
inline constexpr int kMenuOrder = 300;
inline constexpr int kTransitionOrder = 400;

}  // namespace pebblor::theme
