#pragma once

#include <memory>

#include "engine/audio/synth.h"

namespace pebblor {

/// A sound output with a fixed number of voices, which the engine numbers from 0 and hands out itself.
class AudioDevice {
 public:
  struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
  };

  virtual ~AudioDevice() = default;

  virtual int VoiceCount() const = 0;
  /// Starts a sound so many seconds in. False while it is still being synthesised; ask again later.
  virtual bool Start(int voice, const std::shared_ptr<const SoundRecipe>& sound, float offset,
                     const VoiceSettings& settings) = 0;
  virtual void Adjust(int voice, const VoiceSettings& settings) = 0;
  virtual void Stop(int voice) = 0;
};

}  // namespace pebblor
