/*
 * Plays one-shot sounds by spawning a SoundSource for each, and turns volumes into mixer levels in
 * decibels. Volume changes go through the mixer of the matching group, while the fades work on a
 * single source's own volume. The free functions at the end pick a clip by name and pass it to
 * PlaySound.
 */
#include "runlogic/presentation/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/prefab.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/presentation/audio/sound_source.h"
#include "runlogic/save/settings_data.h"

namespace pebblor {
namespace {

constexpr float kShortestFade = 0.01f;
constexpr float kLowestVariedPitch = 0.9f;
constexpr float kHighestVariedPitch = 1.1f;

/// The natural logarithm makes the sliders steeper than true decibels would; players' stored volumes depend on it.
void SetVolume(Ref<AudioMixerGroup> group, std::string_view parameter, float volume) {
  // A volume of 1 gives 0 dB, and 0.5 gives about -13.9 dB, where a base-10 logarithm would give
  // about -6.
  group->mixer->SetFloat(parameter, 20 * std::log(volume));
}

}  // namespace

void AudioManager::Awake() { KeepAcrossScenes(GetGameObject()); }

void AudioManager::PlaySound(AudioChannel channel, Ref<AudioClip> clip, float volume, float pitch,
                             SoundPriority priority, float delay) {
  if (!clip) return;
  // The scale applies on top of the caller's volume: at the default 0.5, a volume of 0.8 plays at
  // 0.4.
  Instantiate<SoundSource>(soundSourcePrefab, CachedTransform())
      ->Play(clip, volume * effectsVolumeScale, pitch, GroupOf(channel), priority, delay);
}

void AudioManager::ApplyVolumes(Ref<SettingsData> settings) {
  SetMasterVolume(settings->masterVolume);
  SetMusicVolume(settings->musicVolume);
  SetEffectsVolume(settings->effectsVolume);
  SetChannel3Volume(settings->channel3Volume);
}

void AudioManager::SetMasterVolume(float volume) { SetVolume(masterGroup, kMasterVolumeParam, volume); }

void AudioManager::SetMusicVolume(float volume) {
  // Both layers drop to -80 dB on each volume change, so a layer that should be heard needs
  // SetMusicLayerLevels again afterwards.
  SetMusicLayerLevels(kLayerOff, kLayerOff);
  SetVolume(musicGroup, kMusicVolumeParam, volume);
}

void AudioManager::SetEffectsVolume(float volume) {
  SetVolume(effectsGroup, kEffectsVolumeParam, volume);
  // Scenery has its own group but follows the same parameter, so it is set through that group's
  // mixer too.
  SetVolume(sceneryGroup, kEffectsVolumeParam, volume);
}

void AudioManager::SetChannel3Volume(float volume) { SetVolume(voiceGroup, kChannel3VolumeParam, volume); }

void AudioManager::SetMusicLayerLevels(float decibelsA, float decibelsB) {
  musicGroup->mixer->SetFloat(kMusicLayerAParam, decibelsA);
  musicGroup->mixer->SetFloat(kMusicLayerBParam, decibelsB);
}

Routine AudioManager::FadeIn(Ref<AudioSource> source, float seconds, float target) {
  source->Play();
  // A very short fade starts at the target, so the loop is skipped and a zero `seconds` is never
  // divided by.
  source->SetVolume(seconds < kShortestFade ? target : 0);
  // A source never gets louder than 1, so a higher target would never be reached.
  while (source->GetVolume() < std::min(target, 1.0f)) {
    // A target of 0.8 over 2 seconds adds 0.4 per second. With a target of 2 the source reaches 1
    // in half the time.
    source->SetVolume(source->GetVolume() + Time::DeltaTime() * target / seconds);
    co_yield Wait::NextFrame();
  }
}

Routine AudioManager::FadeOut(Ref<AudioSource> source, float seconds) {
  const float startVolume = source->GetVolume();
  while (source->GetVolume() > 0) {
    // The step is a share of the starting volume, so the fade lasts about `seconds` from any
    // level: 0.5 over 2 seconds loses 0.25 per second. Zero seconds silences the source at once.
    source->SetVolume(seconds > 0 ? source->GetVolume() - Time::DeltaTime() * startVolume / seconds : 0);
    co_yield Wait::NextFrame();
  }
  source->Stop();
}

Ref<AudioMixerGroup> AudioManager::GroupOf(AudioChannel channel) const {
  switch (channel) {
    case AudioChannel::Effects: return effectsGroup;
    case AudioChannel::Ambience: return ambienceGroup;
    case AudioChannel::Voice: return voiceGroup;
    case AudioChannel::Scenery: return sceneryGroup;
  }
  // Reached by a number outside the enumeration, for which the sound gets no mixer group.
  return nullptr;
}

void PlayEffect(std::string_view name, float volume, float pitch) {
  const Ref<AudioClip> clip = AssetLibrary::Instance()->GetRandomSound(name);
  AudioManager::Instance()->PlaySound(AudioChannel::Effects, clip, volume, pitch);
}

void PlayVariedEffect(std::string_view name, float volume) {
  const Ref<AudioClip> clip = AssetLibrary::Instance()->GetRandomSound(name);
  // The pitch is drawn anew for each call, so repeats of one clip do not sound identical.
  const float pitch = Random::Range(kLowestVariedPitch, kHighestVariedPitch);
  AudioManager::Instance()->PlaySound(AudioChannel::Effects, clip, volume, pitch);
}

}  // namespace pebblor
