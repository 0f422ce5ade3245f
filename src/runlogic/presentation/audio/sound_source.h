#pragma once

#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/presentation/audio/audio_channel.h"

namespace pebblor {

class AudioClip;
class AudioMixerGroup;
class AudioSource;

/// One sound effect on an object of its own, which it removes when the sound has ended.
class SoundSource final : public CachedBehaviour {
 public:
  /// Does nothing without a clip. An unknown priority leaves the source's own.
  void Play(Ref<AudioClip> clip, float volume, float pitch, Ref<AudioMixerGroup> group, SoundPriority priority,
            float delay);

  Ref<AudioSource> source;

 private:
  Routine AwaitEndThenDestroy();
};

}  // namespace pebblor
