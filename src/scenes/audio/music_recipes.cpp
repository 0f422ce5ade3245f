// The music: a few written tunes, each arranged in several moods. All of it is quiet, and loops without a seam.

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/run_phase.h"
#include "scenes/audio/recipes.h"

namespace pebblor {
namespace {

using namespace pitches;
using enum Timbre;

constexpr int kStepsPerBar = 8;
constexpr int kOctave = 12;
constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kScaleSize = std::size(kMajorScale);

// A line of music has a character for each quaver, and a space between bars. '1' to '7' are the steps of the major
// scale and 'a' to 'g' the same an octave higher; '-' holds a note and '.' rests.

struct Tune {
  /// The step that each bar's chord stands on.
  std::string_view chords;
  std::string_view melody;
};

constexpr Tune kLullaby{"16451345 64152451",
                        "3--5a--- 6--53--- 4--6a-6- 5-----.. 3--5a-b- c--b7-5- 6-a-6-4- 5-----.. "
                        "c--ba-6- a--64--- 5-3-5-a- b-----.. 6--42-4- 6-a-c--- b--a7-5- a-----.."};
constexpr Tune kWayfarer{"14164255 41426451",
                         "1-35-.53 6-4-.... 3-5a-.a5 6-3-.... 4-6a-.a6 4-2-4-6- 5--.2-35 7---.... "
                         "a-a6-.46 5-3-.... a-ab-.a6 4-6-.... c-a-6-3- 4-6-a--- b-7-5-7- a---...."};
constexpr Tune kGambit{"66416645 24632433",
                       "6.6a-.6. 3---.... 4.4a-.6. 5-3-.... 6.6a-.c. b-a-6... a-6-4-6. 5---.... "
                       "2.46-.4. 6-a-.... c.ba-.6. 7-5-.... 6.4.2.4. 6-a-c-a. 7---5-3. ........"};
constexpr Tune kReckoning{"66446633 22664433",
                          "6--6--a- 7-6-3--- 4--4--6- a-6-4--- 6--6--c- b-a-6--- 7--5--3- 7-----.. "
                          "b--a--6- 4-6-b--- c--b--a- 6-a-c--- d--c--a- 6-a-6-4- 3-5-7-5- 3-----.."};
constexpr Tune kHaggle{"16251425 43624511",
                       "5.35.a.. 6.36.a.. 4.24.6.4 2-5-.... 5.35.a.c b.a.6... 6.4.2.4. 5---.... "
                       "a.6a.c.. 7.57.b.. a.6.3.6. 4-2-.... 4.6.a.6. 5.7.b.7. a.5.3.5. 1---...."};
constexpr Tune kStarlight{"41416425", "6---c--- 5------- ..6-a-c- b---5--- c---a--- 6------- ..4-6-a- 7---5---"};

/// One bar each of what goes under the tune. Its steps count from the root of the bar's chord.
struct Backing {
  std::string_view bass;
  std::string_view figure;
  /// 'o' is a soft drum, 'x' a wood block and 's' a shaker.
  std::string_view drums;
};

constexpr Backing kStill{"1-------", "1.5.a.5.", "........"};
constexpr Backing kStrolling{"1--.5-..", "..3.5.a5", "..s...ss"};
constexpr Backing kBouncing{"1...5...", "..3...a.", "o.x.o.xs"};
constexpr Backing kSteady{"1--1--5-", "15a.35a.", "o.s.x.s."};
constexpr Backing kDriving{"1.11.15.", "1535a535", "o.soxsos"};

struct Piece {
  Tune tune;
  Backing backing;
  /// Beats a minute.
  float tempo;
  /// The pitch of the melody's first step.
  int key;
  Timbre lead;
};

constexpr Piece kMenuPiece{kLullaby, kStill, 76, C5, Bell};
constexpr Piece kHomePiece{kStarlight, kStill, 54, G4, Pad};

struct PhasePiece {
  RunPhase phase;
  Piece piece;
};

constexpr PhasePiece kPhasePieces[] = {
    {RunPhase::Travel, {kWayfarer, kStrolling, 92, C5, Pluck}},
    {RunPhase::Fight, {kGambit, kSteady, 100, C5, Wood}},
    {RunPhase::BattleFinale, {kReckoning, kDriving, 116, G4, Triangle}},
    {RunPhase::SceneAFinale, {kReckoning, kSteady, 104, C5, Pluck}},
    {RunPhase::SceneAClimax, {kReckoning, kDriving, 132, C5, Square}},
    {RunPhase::Shop, {kHaggle, kBouncing, 104, F4, Wood}},
    {RunPhase::Rest, {kLullaby, kStill, 62, G4, Pluck}},
    {RunPhase::Tutorial, {kWayfarer, kStill, 80, C5, Wood}},
    {RunPhase::SceneBFinale, {kGambit, kDriving, 120, G4, Triangle}},
    {RunPhase::Results, {kLullaby, kStrolling, 84, C5, Pluck}},
    {RunPhase::Dealer, {kGambit, kBouncing, 84, F4, Pluck}},
    {RunPhase::Event, {kStarlight, kStrolling, 78, G4, Pluck}},
    {RunPhase::Story, {kStarlight, kStill, 60, C5, Bell}},
    {RunPhase::Danger, {kReckoning, kStill, 72, C4, Pad}},
    {RunPhase::Calm, {kStarlight, kStill, 54, G4, Sine}},
    {RunPhase::RareShop, {kHaggle, kStrolling, 88, C5, Bell}},
    {RunPhase::CupGame, {kHaggle, kBouncing, 132, C5, Wood}},
    {RunPhase::MarkedFight, {kGambit, kDriving, 108, C5, Pluck}},
    {RunPhase::SpecialFight, {kReckoning, kSteady, 110, F4, Bell}},
    {RunPhase::Ending, {kLullaby, kStrolling, 70, C5, Bell}},
};

int StepOf(char symbol) { return symbol >= 'a' ? symbol - 'a' + kScaleSize : symbol - '1'; }

/// Writes a piece out as notes.
class Arranger {
 public:
  explicit Arranger(const Piece& piece) : piece(piece), quaver(30 / piece.tempo) {}

  SoundRecipe Arrange() {
    const std::string chords = Replace(piece.tune.chords, " ", "");
    for (int bar = 0; bar < std::ssize(chords); ++bar) AddBacking(bar * kStepsPerBar, StepOf(chords[bar]));
    AddLine(Replace(piece.tune.melody, " ", ""), 0, 0, piece.key,
            {.length = 0.45f, .timbre = piece.lead, .volume = 0.1f, .attack = 0.008f, .decay = 3.5f});
    sound.loopLength = quaver * static_cast<float>(kStepsPerBar * chords.size());
    sound.echoDelay = 3 * quaver;
    sound.echoLevel = 0.22f;
    return sound;
  }

 private:
  void AddBacking(int start, int root) {
    // The higher chords are taken an octave down, to keep the backing in one range.
    const int key = piece.key - (root >= kScaleSize - 2 ? 2 : 1) * kOctave;
    for (const std::string_view chordNote : {"1-------", "3-------", "5-------"}) {
      AddLine(chordNote, start, root, key,
              {.length = 0.7f, .timbre = Pad, .volume = 0.022f, .attack = 0.6f, .decay = 0});
    }
    AddLine(piece.backing.figure, start, root, key, {.length = 0.4f, .timbre = Pluck, .volume = 0.045f});
    AddLine(piece.backing.bass, start, root, key - kOctave,
            {.length = 0.1f, .timbre = Triangle, .volume = 0.085f, .attack = 0.015f, .decay = 2});
    for (int i = 0; i < kStepsPerBar; ++i) AddDrum(piece.backing.drums[i], TimeOf(start + i));
  }

  /// The model gives the notes their sound; its length is how long each rings on past its written end.
  void AddLine(std::string_view line, int start, int root, int key, const Note& model) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '-' || line[i] == '.') continue;
      const int step = root + StepOf(line[i]);
      const std::size_t end = std::min(line.find_first_not_of('-', i + 1), line.size());
      Note note = model;
      note.start = TimeOf(start + static_cast<int>(i));
      note.length += TimeOf(static_cast<int>(end - i));
      note.pitch = static_cast<float>(key + step / kScaleSize * kOctave + kMajorScale[step % kScaleSize]);
      sound.notes.push_back(note);
    }
  }

  void AddDrum(char symbol, float time) {
    if (symbol == 'o') sound.notes.push_back({time, 0.18f, A2, Sine, 0.11f, -12});
    if (symbol == 'x') sound.notes.push_back({time, 0.06f, G5, Wood, 0.04f});
    if (symbol == 's') sound.notes.push_back({time, 0.07f, G8, Noise, 0.014f, 0, 0.015f});
  }

  float TimeOf(int quavers) const { return quaver * static_cast<float>(quavers); }

  Piece piece;
  float quaver;
  SoundRecipe sound;
};

}  // namespace

RecipeBook MusicRecipes() {
  RecipeBook book;
  const auto add = [&book](std::string_view name, const Piece& piece) { book.Add({name, Arranger(piece).Arrange()}); };
  add(music::kMenu, kMenuPiece);
  add(music::kHome, kHomePiece);
  for (const auto& [phase, piece] : kPhasePieces) add(EnumName(phase), piece);
  return book;
}

}  // namespace pebblor
