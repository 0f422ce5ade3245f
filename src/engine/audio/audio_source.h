#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace pebblor {

/// Plays clips, on unscaled time, and for just as long without a sound device. Disabling it stops them.
class AudioSource : public Component {
 public:
  static constexpr int kDefaultPriority = 128;

  /// A change takes effect at the next Play.
  Ref<AudioClip> clip;
  /// Without a group, no mixer level applies.
  Ref<AudioMixerGroup> outputGroup;
  /// A factor on the speed, and so on the pitch.
  float pitch = 1;
  /// When the device runs out of voices, the lowest numbers are heard.
  int priority = kDefaultPriority;
  bool loop = false;
  /// Plays whenever it is enabled.
  bool playOnAwake = false;

  float GetVolume() const { return volume; }
  /// Kept within [0, 1].
  void SetVolume(float value);

  /// From the start. Does nothing without a clip, or while disabled.
  void Play() { PlayDelayed(0); }
  /// It counts as playing during the delay.
  void PlayDelayed(float seconds);
  /// Plays a clip over whatever else is playing.
  void PlayOneShot(Ref<AudioClip> shot, float volumeScale = 1);
  void Stop();
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsAudible() const;

  float volume = 1;
};

}  // namespace pebblor
