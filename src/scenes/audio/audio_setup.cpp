/*
 * Turns the recipe books into audio clips and wires sources to one shared mixer. A clip is made on
 * first demand, by a label's callback or by FindClip, and is kept in `clips` under its prefixed
 * name, so both ways lead to the same object. The manager and the scenes' sources take their
 * groups from TheMixer, which makes the mixer at its first call, so they share the same levels.
 */
#include "scenes/audio/audio_setup.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reset.h"
#include "engine/scene/prefab.h"
#include "engine/scene/resources.h"
#include "runlogic/framework/assets/asset_keys.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_source.h"
#include "scenes/audio/recipes.h"

namespace pebblor {
namespace {

/// Music and speech must never lose their voices to effects.
constexpr int kTopPriority = 0;

/// The game's one mixer, shared by the manager and the scenes' own sources.
struct Mixer {
  Ref<AudioMixer> levels = New<AudioMixer>();
  // Each group takes `levels` and its parent from members above it, and members are initialised in
  // the order of declaration, so a group must stay below its parent.
  Ref<AudioMixerGroup> master = New<AudioMixerGroup>(levels, AudioManager::kMasterVolumeParam);
  Ref<AudioMixerGroup> effects = New<AudioMixerGroup>(levels, AudioManager::kEffectsVolumeParam, master);
  Ref<AudioMixerGroup> ambience = New<AudioMixerGroup>(levels, "", effects);
  // Has the same volume parameter as the effects but hangs from the master, so it is not part of
  // the effects group, as the ambience is.
  Ref<AudioMixerGroup> scenery = New<AudioMixerGroup>(levels, AudioManager::kEffectsVolumeParam, master);
  Ref<AudioMixerGroup> voice = New<AudioMixerGroup>(levels, AudioManager::kChannel3VolumeParam, master);
  Ref<AudioMixerGroup> music = New<AudioMixerGroup>(levels, AudioManager::kMusicVolumeParam, master);
  Ref<AudioMixerGroup> layerA = New<AudioMixerGroup>(levels, AudioManager::kMusicLayerAParam, music);
  Ref<AudioMixerGroup> layerB = New<AudioMixerGroup>(levels, AudioManager::kMusicLayerBParam, music);
};

Resettable<std::optional<Mixer>> mixer;
/// Kept, so that a device synthesises each clip only once.
Resettable<OrderedMap<std::string, Ref<AudioClip>>> clips;

// The first star reaches the optional and the second the mixer in it; an empty optional is filled
// on the spot.
const Mixer& TheMixer() { return *mixer ? **mixer : mixer->emplace(); }

Ref<SoundSource> BuildSoundSource(Ref<Transform> parent) {
  const auto object = GameObject::Create("Sound", parent);
  const auto sound = object->AddComponent<SoundSource>();
  sound->source = object->AddComponent<AudioSource>();
  return sound;
}

Ref<AudioSource> AddSource(Ref<GameObject> object, Ref<AudioMixerGroup> group, Ref<AudioClip> clip, bool loop) {
  const auto source = object->AddComponent<AudioSource>();
  source->outputGroup = group;
  source->clip = clip;
  source->loop = loop;
  source->priority = kTopPriority;
  return source;
}

Ref<AudioClip> ClipOf(const AssetFamily& family, const NamedRecipe& recipe) {
  const std::string name = std::string(family.prefix) + recipe.name;
  // A name not seen before gets an empty entry, and the reference lets the next line fill it in
  // place.
  Ref<AudioClip>& clip = (*clips)[name];
  if (!clip) clip = New<AudioClip>(name, recipe.sound);
  return clip;
}

Ref<AudioClip> FindClip(const AssetFamily& family, RecipeBook (*book)(), std::string_view name) {
  // Looked up first, because book() writes out all its recipes anew at each call.
  if (const Ref<AudioClip> clip = clips->Get(std::string(family.prefix).append(name))) return clip;
  for (const NamedRecipe& recipe : book()) {
    if (recipe.name == name) return ClipOf(family, recipe);
  }
  throw Error("There is no recipe for the clip " + std::string(name));
}

void Register(const AssetFamily& family, RecipeBook (*book)()) {
  // Only the function is filed, so no recipe is written out until it is called.
  Resources::AddToLabel(LabelText(family.label), Unowned([family, book] {
                          return book().Map([&](const auto& recipe) -> Ref<Asset> { return ClipOf(family, recipe); });
                        }));
}

}  // namespace

Ref<AudioManager> BuildAudioManager(Ref<Transform> parent) {
  const Mixer& groups = TheMixer();
  const auto manager = GameObject::Create("Audio manager", parent)->AddComponent<AudioManager>();
  manager->soundSourcePrefab = MakePrefab("Sound", BuildSoundSource);
  manager->masterGroup = groups.master;
  manager->effectsGroup = groups.effects;
  manager->ambienceGroup = groups.ambience;
  manager->musicGroup = groups.music;
  manager->voiceGroup = groups.voice;
  manager->sceneryGroup = groups.scenery;
  return manager;
}

void RegisterAudioAssets() {
  Register(asset_keys::kSound, SoundRecipes);
  Register(asset_keys::kVoice, VoiceRecipes);
  Register(asset_keys::kGreeting, GreetingRecipes);
  Register(asset_keys::kMusic, MusicRecipes);
}

Ref<AudioClip> SoundClip(std::string_view name) { return FindClip(asset_keys::kSound, SoundRecipes, name); }
Ref<AudioClip> MusicClip(std::string_view name) { return FindClip(asset_keys::kMusic, MusicRecipes, name); }

Ref<AudioSource> AddMusicSource(Ref<GameObject> object, Ref<AudioClip> clip, MusicLayer layer) {
  const Mixer& groups = TheMixer();
  // A and B are children of the music group, so the music volume governs them as well as the base.
  const auto group = layer == MusicLayer::A ? groups.layerA : layer == MusicLayer::B ? groups.layerB : groups.music;
  return AddSource(object, group, clip, /*loop=*/true);
}

Ref<AudioSource> AddAmbienceSource(Ref<GameObject> object, Ref<AudioClip> clip) {
  return AddSource(object, TheMixer().ambience, clip, /*loop=*/true);
}

Ref<AudioSource> AddVoiceSource(Ref<GameObject> object) {
  // The source starts with no clip, so the caller has to set one before it can be heard.
  return AddSource(object, TheMixer().voice, nullptr, /*loop=*/false);
}

}  // namespace pebblor
