#pragma once

#include <string>
#include <string_view>

#include "engine/audio/synth.h"
#include "engine/core/list.h"

namespace pebblor {

/// A recipe under its asset name, less the prefix of its family.
struct NamedRecipe {
  NamedRecipe(std::string_view name, SoundRecipe sound) : name(name), sound(std::move(sound)) {}

  std::string name;
  SoundRecipe sound;
};

using RecipeBook = List<NamedRecipe>;

/// One for each of `sounds`.
RecipeBook SoundRecipes();
/// The babble that goes with a spoken line, and the chirp of a die whose card is shown.
RecipeBook VoiceRecipes();
RecipeBook GreetingRecipes();
/// The menu's piece, and one for each phase of a run.
RecipeBook MusicRecipes();

/// Pitches by name.
namespace pitches {
// clang-format off
enum Pitch {
  C2 = 36, D2 = 38, E2 = 40, F2 = 41, G2 = 43, A2 = 45, B2 = 47,
  C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59,
  C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71,
  C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83,
  C6 = 84, D6 = 86, E6 = 88, F6 = 89, G6 = 91, A6 = 93, B6 = 95,
  C7 = 96, E7 = 100, G7 = 103, C8 = 108, G8 = 115,
};
// clang-format on
}  // namespace pitches

}  // namespace pebblor
