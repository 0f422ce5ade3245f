#pragma once

#include <memory>
#include <string>

#include "engine/audio/synth.h"
#include "engine/scene/asset.h"

namespace pebblor {

/// A named sound. It is only a recipe until a device plays it, so clips cost next to nothing without one.
class AudioClip : public Asset {
 public:
  AudioClip(std::string clipName, SoundRecipe sound);

  /// In seconds.
  float Length() const { return length; }
  const std::shared_ptr<const SoundRecipe>& Recipe() const { return recipe; }

 private:
  std::shared_ptr<const SoundRecipe> recipe;
  float length;
};

}  // namespace pebblor
