#pragma once

#include <string_view>

#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/presentation/audio/audio_channel.h"

namespace pebblor {

class AudioClip;

/// Lets animation events and scene bindings make a sound.
class SoundPlayer final : public CachedBehaviour {
 public:
  void PlayClip(int index);
  /// A variant of one of `sounds`.
  void PlayNamed(std::string_view name);

  List<Ref<AudioClip>> clips;
  AudioChannel channel = AudioChannel::Effects;
};

}  // namespace pebblor
