/*
 * Stores decibel levels by name and turns them into gain factors, multiplied up the chain of
 * parent groups.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace pebblor {

void AudioMixer::SetFloat(std::string_view parameter, float decibels) { levels.Set(parameter, decibels); }

float AudioMixer::GetFloat(std::string_view parameter) const { return levels.Get(parameter); }

AudioMixerGroup::AudioMixerGroup(Ref<AudioMixer> mixer, std::string_view volumeParameter, Ref<AudioMixerGroup> parent)
    : mixer(mixer), volumeParameter(volumeParameter), parent(parent) {}

float AudioMixerGroup::Gain() const {
  const float decibels = mixer->GetFloat(volumeParameter);
  // Every 20 decibels are a factor of 10, so -20 gives 0.1.
  const float own = decibels > AudioMixer::kSilence ? std::pow(10.0f, decibels / 20) : 0;
  return parent ? own * parent->Gain() : own;
}

}  // namespace pebblor
