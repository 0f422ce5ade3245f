#pragma once

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/core/ref.h"

namespace pebblor {

class AudioClip;
class AudioSource;

/// Keeps the time of everything that sounds, and has the device, if there is one, play the most important of it.
class Audio {
 public:
  /// Null means silence. The device outlives the engine's reset, so its backend must take it away again.
  static void SetDevice(std::unique_ptr<AudioDevice> newDevice);
  /// Called once a frame, after the game has had its say.
  static void Update();

 private:
  friend class AudioSource;

  enum class Role { Main, OneShot };

  static void Start(Ref<AudioSource> source, Ref<AudioClip> clip, Role role, float delay, float volumeScale);
  static void Stop(const AudioSource* source, Role role);
  static bool IsPlaying(const AudioSource* source);
};

}  // namespace pebblor
