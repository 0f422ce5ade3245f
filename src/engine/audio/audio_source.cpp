/*
 * Ties playback to the component's life: enabling may start the clip, disabling stops all its
 * sounds, and none starts while it is inaudible.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/math.h"

namespace pebblor {

// NaN is caught first, as comparisons cannot clamp it.
void AudioSource::SetVolume(float value) { volume = std::isnan(value) ? 0 : Clamp01(value); }

void AudioSource::PlayDelayed(float seconds) {
  // A new main sound replaces the old one, while one-shots play on.
  Audio::Stop(this, Audio::Role::Main);
  if (clip && IsAudible()) Audio::Start(this, clip, Audio::Role::Main, seconds, 1);
}

void AudioSource::PlayOneShot(Ref<AudioClip> shot, float volumeScale) {
  if (shot && IsAudible()) Audio::Start(this, shot, Audio::Role::OneShot, 0, volumeScale);
}

void AudioSource::Stop() {
  Audio::Stop(this, Audio::Role::Main);
  Audio::Stop(this, Audio::Role::OneShot);
}

bool AudioSource::IsPlaying() const { return Audio::IsPlaying(this); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::IsAudible() const { return IsAlive() && IsEnabled() && GetGameObject()->ActiveInHierarchy(); }

}  // namespace pebblor
