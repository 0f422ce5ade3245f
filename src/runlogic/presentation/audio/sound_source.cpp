/*
 * Sets up an audio source for one clip, starts it after an optional delay, and destroys the whole
 * game object once the source stops playing.
 */
#include "runlogic/presentation/audio/sound_source.h"

#include "engine/audio/audio_source.h"

namespace pebblor {
namespace {

int SourcePriority(SoundPriority priority, int fallback) {
  switch (priority) {
    case SoundPriority::High: return 100;
    case SoundPriority::Normal: return 128;
    case SoundPriority::Low: return 150;
  }
  return fallback;
}

}  // namespace

void SoundSource::Play(Ref<AudioClip> clip, float volume, float pitch, Ref<AudioMixerGroup> group,
                       SoundPriority priority, float delay) {
  if (!clip) return;
  source->clip = clip;
  source->SetVolume(volume);
  source->pitch = pitch;
  source->outputGroup = group;
  source->priority = SourcePriority(priority, source->priority);
  source->PlayDelayed(std::max(delay, 0.0f));
  // An earlier call's wait is dropped, and the new one starts only after PlayDelayed, because it
  // takes a silent source as finished.
  StopAllCoroutines();
  StartCoroutine(AwaitEndThenDestroy());
}

Routine SoundSource::AwaitEndThenDestroy() {
  while (source->IsPlaying()) co_yield Wait::NextFrame();
  Destroy(GetGameObject());
}

}  // namespace pebblor
