#pragma once

#include <vector>

namespace pebblor {

/// What a note is played on.
enum class Timbre {
  Sine,
  Triangle,
  /// Hollow and reedy.
  Square,
  /// Bright and brassy.
  Saw,
  /// A string whose brightness dies before its tone.
  Pluck,
  /// Glassy, with overtones that are out of tune.
  Bell,
  /// A struck wooden bar.
  Wood,
  /// Two soft voices slightly apart.
  Pad,
  /// Hiss in a band around the pitch.
  Noise,
};

/// One note of a recipe. Times are in seconds; a pitch counts semitones, with middle C at 60.
struct Note {
  float start = 0;
  float length = 0.2f;
  float pitch = 60;
  Timbre timbre = Timbre::Sine;
  float volume = 0.5f;
  /// Semitones by which the pitch slides over the length.
  float glide = 0;
  float attack = 0.004f;
  /// How quickly it dies away after the attack: 0 holds, 5 leaves next to nothing at the end.
  float decay = 5;
  /// The depth, in semitones, of a wobble in the pitch.
  float vibrato = 0;
};

/// A sound or a piece of music, as notes and an echo.
struct SoundRecipe {
  std::vector<Note> notes;
  float echoDelay = 0;
  /// The share of the sound that each echo repeats.
  float echoLevel = 0;
  /// When above zero, the exact length; whatever rings past it wraps round to the start, so it loops without a seam.
  float loopLength = 0;

  /// In seconds, echoes included.
  float Length() const;
};

inline constexpr int kSampleRate = 32000;

/// Mono samples within [-1, 1], the same every time. Safe to call on any thread.
std::vector<float> Synthesize(const SoundRecipe& recipe);

}  // namespace pebblor
