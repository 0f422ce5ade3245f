#include "engine/audio/synth.h"

#include <array>
#include <cmath>

#include "engine/core/random.h"

namespace pebblor {
namespace {

constexpr int kEchoes = 3;
constexpr float kVibratoRate = 6;
/// Every note ends with a fade this long, or it would click. One that holds takes a share of its length.
constexpr float kRelease = 0.012f;
constexpr float kHeldReleaseShare = 0.3f;
/// Pitch and loudness are worked out once for so many samples.
constexpr int kBlock = 32;
constexpr float kHighestFrequency = 0.45f * kSampleRate;

/// One of the sine waves that a timbre is the sum of.
struct Overtone {
  float ratio = 1;
  float level = 1;
  /// How much faster than the note it dies away.
  float decay = 0;
};

std::vector<Overtone> OvertonesOf(Timbre timbre) {
  switch (timbre) {
    case Timbre::Triangle: return {{1, 0.85f}, {3, -0.1f}, {5, 0.035f}};
    case Timbre::Square: return {{1, 0.7f}, {3, 0.23f}, {5, 0.12f}, {7, 0.06f}};
    case Timbre::Saw: return {{1, 0.5f}, {2, 0.25f}, {3, 0.16f}, {4, 0.11f}, {5, 0.07f}, {6, 0.04f}};
    case Timbre::Pluck: return {{1, 0.65f}, {2, 0.3f, 3}, {3, 0.16f, 7}, {4, 0.08f, 12}};
    case Timbre::Bell: return {{1, 0.7f}, {2.01f, 0.16f, 2}, {2.76f, 0.12f, 5}, {5.4f, 0.06f, 12}};
    case Timbre::Wood: return {{1, 0.8f}, {3.93f, 0.22f, 14}, {9.2f, 0.06f, 40}};
    case Timbre::Pad: return {{0.9975f, 0.42f}, {1.0025f, 0.42f}, {2.002f, 0.12f}};
    default: return {{}};
  }
}

/// A sine of a phase that wraps with its 32 bits.
float Sine(std::uint32_t phase) {
  constexpr int kBits = 13;
  static const auto table = [] {
    std::array<float, 1 << kBits> values;
    for (std::size_t i = 0; i < values.size(); ++i)
      values[i] = std::sin(2 * kPi * static_cast<float>(i) / (1 << kBits));
    return values;
  }();
  return table[phase >> (32 - kBits)];
}

int ToSamples(float seconds) { return std::max(RoundToInt(seconds * kSampleRate), 0); }
float ToSeconds(int samples) { return static_cast<float>(samples) / kSampleRate; }

float FrequencyAt(const Note& note, float time) {
  const float pitch =
      note.pitch + note.glide * time / note.length + note.vibrato * std::sin(2 * kPi * kVibratoRate * time);
  return 440 * std::exp2((pitch - 69) / 12);
}

float LoudnessAt(const Note& note, float extraDecay, float time) {
  const float release = note.decay > 0 ? kRelease : note.length * kHeldReleaseShare;
  const float rise = note.attack > 0 ? Clamp01(time / note.attack) : 1;
  const float fall = Clamp01((note.length - time) / release);
  const float aged = std::max(time - note.attack, 0.0f) / note.length;
  return note.volume * rise * fall * std::exp(-(note.decay + extraDecay) * aged);
}

/// Adds one strand of a note. `tune(frequency)` gives the function that makes the samples of the next block.
template <class Tune>
void AddStrand(std::vector<float>& samples, const Note& note, const Overtone& overtone, Tune tune) {
  const int first = ToSamples(note.start);
  const int count = ToSamples(note.length);
  samples.resize(std::max<std::size_t>(samples.size(), first + count));
  for (int block = 0; block < count; block += kBlock) {
    const int size = std::min(kBlock, count - block);
    const float frequency = FrequencyAt(note, ToSeconds(block)) * overtone.ratio;
    if (frequency > kHighestFrequency) continue;
    float level = overtone.level * LoudnessAt(note, overtone.decay, ToSeconds(block));
    const float slope = (overtone.level * LoudnessAt(note, overtone.decay, ToSeconds(block + size)) - level) / size;
    auto next = tune(frequency);
    float* out = samples.data() + first + block;
    for (int i = 0; i < size; ++i, level += slope) out[i] += level * next();
  }
}

void AddTone(std::vector<float>& samples, const Note& note) {
  for (const Overtone& overtone : OvertonesOf(note.timbre)) {
    std::uint32_t phase = 0;
    AddStrand(samples, note, overtone, [&phase](float frequency) {
      const auto step = static_cast<std::uint32_t>(frequency / kSampleRate * 0x1p32f);
      return [&phase, step] { return Sine(phase += step); };
    });
  }
}

/// White noise through a state-variable band-pass filter.
void AddNoise(std::vector<float>& samples, const Note& note, RandomGenerator& random) {
  constexpr float kHighestStableRate = 0.9f;
  float low = 0;
  float band = 0;
  AddStrand(samples, note, {}, [&](float frequency) {
    const float rate = std::min(2 * std::sin(kPi * frequency / kSampleRate), kHighestStableRate);
    // A narrow band lets less through; this keeps low and high noises equally loud.
    const float makeUp = 0.8f / std::sqrt(rate);
    return [&, rate, makeUp] {
      low += rate * band;
      band += rate * (random.Range(-1.0f, 1.0f) - low - band);
      return band * makeUp;
    };
  });
}

/// Leaves quiet samples alone, and bends loud ones so that they never pass 1.
float Limit(float sample) {
  constexpr float kKnee = 0.7f;
  const float excess = std::abs(sample) - kKnee;
  return excess <= 0 ? sample : Sign(sample) * (kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)));
}

}  // namespace

float SoundRecipe::Length() const {
  if (loopLength > 0) return loopLength;
  float end = 0;
  for (const Note& note : notes) end = std::max(end, note.start + note.length);
  return end + (echoLevel > 0 ? kEchoes * echoDelay : 0);
}

std::vector<float> Synthesize(const SoundRecipe& recipe) {
  std::vector<float> dry;
  RandomGenerator random;
  for (const Note& note : recipe.notes) {
    if (note.timbre == Timbre::Noise) {
      AddNoise(dry, note, random);
    } else {
      AddTone(dry, note);
    }
  }

  std::vector<float> samples(std::max(ToSamples(recipe.Length()), 1));
  float level = 1;
  for (int echo = 0; echo <= kEchoes && level > 0; ++echo, level *= recipe.echoLevel) {
    const std::size_t offset = echo * ToSamples(recipe.echoDelay);
    for (std::size_t i = 0; i < dry.size(); ++i) samples[(offset + i) % samples.size()] += level * dry[i];
  }
  for (float& sample : samples) sample = Limit(sample);
  return samples;
}

}  // namespace pebblor
