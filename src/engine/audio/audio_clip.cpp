/*
 * Moves a recipe into shared, constant storage, then takes its length from there.
 */
#include "engine/audio/audio_clip.h"

namespace pebblor {

AudioClip::AudioClip(std::string clipName, SoundRecipe sound)
    : Asset(std::move(clipName)),
      recipe(std::make_shared<const SoundRecipe>(std::move(sound))),
      length(recipe->Length()) {}

}  // namespace pebblor
