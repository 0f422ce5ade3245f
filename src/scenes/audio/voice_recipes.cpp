// Pebbles do not talk; they babble in a few sliding syllables.

#include <fmt/core.h>

#include "engine/core/random.h"
#include "runlogic/framework/assets/asset_keys.h"
#include "scenes/audio/recipes.h"

namespace pebblor {
namespace {

using namespace pitches;

// Both books build their asset names from this. VoiceRecipes uses it as it stands, and
// GreetingRecipes adds a suffix to it.
constexpr std::string_view kDefaultSpeaker = "Default";
constexpr int kVariants = 9;

struct Voice {
  Timbre timbre;
  float pitch;
  /// Seconds from one syllable to the next.
  float pace;
};

constexpr Voice kCommonVoice{Timbre::Triangle, G4, 0.085f};
constexpr Voice kNarratorVoice{Timbre::Pad, G3, 0.12f};
constexpr Voice kDieVoice{Timbre::Sine, E5, 0.075f};

// The variant number is the seed, so the same voice, syllable count and variant give the same
// notes on each call. Each note draws its pitch offset first and its glide second; another draw in
// between would change the sounds that follow.
SoundRecipe Babble(const Voice& voice, int syllables, int variant) {
  RandomGenerator random(variant);
  SoundRecipe sound;
  for (int i = 0; i < syllables; ++i) {
    // A syllable fills 85 percent of its step, which leaves a short gap, and the last one rings on
    // for 1.6 steps. Four syllables at a pace of 0.085 start at 0, 0.085, 0.17 and 0.255, and the
    // last ends at 0.391 seconds.
    sound.notes.push_back({.start = voice.pace * static_cast<float>(i),
                           .length = voice.pace * (i + 1 < syllables ? 0.85f : 1.6f),
                           .pitch = voice.pitch + random.Range(-3.0f, 5.0f),
                           .timbre = voice.timbre,
                           .volume = 0.2f,
                           .glide = random.Range(-3.0f, 4.0f),
                           .attack = 0.012f,
                           .decay = 1.5f,
                           .vibrato = 0.3f});
  }
  return sound;
}

void AddVariants(RecipeBook& book, std::string_view name, const Voice& voice, int fewestSyllables) {
  for (int variant = 1; variant <= kVariants; ++variant) {
    // Odd variants get one syllable more. With a minimum of 4, variants 1, 3, 5, 7 and 9 have five
    // syllables and the others four.
    book.Add({fmt::format("{}_{}{}", name, variant, asset_keys::kVariantSuffix),
              Babble(voice, fewestSyllables + variant % 2, variant)});
  }
}

}  // namespace

RecipeBook VoiceRecipes() {
  RecipeBook book;
  AddVariants(book, kDefaultSpeaker, kCommonVoice, 4);
  AddVariants(book, asset_keys::kAliasedVoiceTarget, kNarratorVoice, 3);
  return book;
}

RecipeBook GreetingRecipes() {
  RecipeBook book;
  AddVariants(book, std::string(kDefaultSpeaker).append(asset_keys::kGreetingSuffix), kDieVoice, 2);
  return book;
}

}  // namespace pebblor
