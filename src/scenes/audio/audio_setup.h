#pragma once

#include <string_view>

#include "engine/core/ref.h"

namespace pebblor {

class AudioClip;
class AudioManager;
class AudioSource;
class GameObject;
class Transform;

/// The audio manager, with its mixer and the prefab of its one-shot sounds.
Ref<AudioManager> BuildAudioManager(Ref<Transform> parent = nullptr);

/// Files the sounds, voices, greetings and music under their asset labels.
void RegisterAudioAssets();

/// One of `sounds` or `music`, for a scene to put into a field. These need no loaded asset library, and throw for an
/// unknown name.
Ref<AudioClip> SoundClip(std::string_view name);
Ref<AudioClip> MusicClip(std::string_view name);

/// The layers are parts of the music that the game switches on for some encounters.
enum class MusicLayer { Base, A, B };

/// These add a source that follows the player's volume for its kind of sound. None of them starts by itself.
Ref<AudioSource> AddMusicSource(Ref<GameObject> object, Ref<AudioClip> clip = nullptr,
                                MusicLayer layer = MusicLayer::Base);
Ref<AudioSource> AddAmbienceSource(Ref<GameObject> object, Ref<AudioClip> clip);
Ref<AudioSource> AddVoiceSource(Ref<GameObject> object);

}  // namespace pebblor
