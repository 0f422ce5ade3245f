#pragma once

#include <string_view>

#include "runlogic/framework/singleton.h"
#include "runlogic/presentation/audio/audio_channel.h"
#include "runlogic/presentation/audio/sound_names.h"

namespace pebblor {

class AudioClip;
class AudioMixerGroup;
class AudioSource;
class Prefab;
class SettingsData;

/// The game's one sound service: it plays one-shot sounds, keeps the mixer at the player's volumes, and fades sources.
class AudioManager final : public Singleton<AudioManager> {
 public:
  static constexpr std::string_view kMasterVolumeParam = "MasterVolume";
  static constexpr std::string_view kMusicVolumeParam = "MusicVolume";
  static constexpr std::string_view kMusicLayerAParam = "MusicLayerA";
  static constexpr std::string_view kMusicLayerBParam = "MusicLayerB";
  static constexpr std::string_view kEffectsVolumeParam = "EffectsVolume";
  static constexpr std::string_view kChannel3VolumeParam = "VoiceVolume";

  /// Levels of a music layer, in decibels.
  static constexpr float kLayerOn = 0;
  static constexpr float kLayerOff = -80;

  void Awake() override;

  /// Does nothing without a clip.
  void PlaySound(AudioChannel channel, Ref<AudioClip> clip, float volume = 1, float pitch = 1,
                 SoundPriority priority = SoundPriority::Normal, float delay = 0);

  /// Volumes run from 0 to 1. Setting that of the music, alone or with the others, also switches both layers off.
  void ApplyVolumes(Ref<SettingsData> settings);
  void SetMasterVolume(float volume);
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);
  void SetChannel3Volume(float volume);
  void SetMusicLayerLevels(float decibelsA, float decibelsB);

  /// Starts the source in silence and raises it to the target. The caller runs both fades.
  static Routine FadeIn(Ref<AudioSource> source, float seconds, float target);
  /// Lowers the source to silence, then stops it.
  static Routine FadeOut(Ref<AudioSource> source, float seconds);

  /// Multiplies the volume of every one-shot sound.
  float effectsVolumeScale = 0.5f;
  Ref<Prefab> soundSourcePrefab;
  Ref<AudioMixerGroup> masterGroup;
  Ref<AudioMixerGroup> effectsGroup;
  Ref<AudioMixerGroup> ambienceGroup;
  Ref<AudioMixerGroup> musicGroup;
  Ref<AudioMixerGroup> voiceGroup;
  Ref<AudioMixerGroup> sceneryGroup;

 private:
  Ref<AudioMixerGroup> GroupOf(AudioChannel channel) const;
};

/// The usual way to make a sound: a variant of one of `sounds`, on the effects channel, at normal priority, at once.
void PlayEffect(std::string_view name, float volume = 1, float pitch = 1);
/// The same at a random pitch from 0.9 to 1.1.
void PlayVariedEffect(std::string_view name, float volume = 1);

}  // namespace pebblor
