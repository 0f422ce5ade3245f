/*
 * Plays synthesised sounds through OpenAL, with a fixed set of sources as voices. Starting a voice
 * looks up its recipe's sound, which is rendered at most once while it is remembered, and attaches
 * the resulting buffer to the source. Long sounds are rendered on another thread, and until they
 * are ready Start returns false and leaves the voice alone. OpenAL itself is called only from the
 * device's own methods, never from the rendering thread.
 */
#include "engine/backend/desktop/openal_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <future>
#include <list>

#include "engine/core/log.h"

namespace pebblor {
namespace {

constexpr int kVoices = 48;
/// Anything longer, in seconds, is synthesised on another thread, so that no frame waits for it.
constexpr float kLongestInstantSound = 2;

using Pcm = std::vector<ALshort>;

Pcm Render(const std::shared_ptr<const SoundRecipe>& recipe) {
  constexpr float kFullScale = 32767;
  Pcm pcm;
  // Samples must lie between -1 and 1, as nothing clips them: 1 becomes 32767 and -1 becomes
  // -32767.
  for (const float sample : Synthesize(*recipe)) pcm.push_back(static_cast<ALshort>(sample * kFullScale));
  return pcm;
}

class OpenAlDevice final : public AudioDevice {
 public:
  OpenAlDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
    alcMakeContextCurrent(context);
    for (ALuint source = 0; voices.size() < kVoices; voices.push_back(source)) {
      alGenSources(1, &source);
      // A device may offer fewer sources than asked for. The voices made so far are kept, and
      // VoiceCount reports them.
      if (alGetError() != AL_NO_ERROR) break;
    }
  }

  ~OpenAlDevice() override {
    // The order matters: a buffer cannot be deleted while a source holds it, and both need the
    // context, which must go before its device.
    alDeleteSources(VoiceCount(), voices.data());
    for (const Sound& sound : sounds) alDeleteBuffers(1, &sound.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  int VoiceCount() const override { return static_cast<int>(voices.size()); }

  bool Start(int voice, const std::shared_ptr<const SoundRecipe>& recipe, float offset,
             const VoiceSettings& settings) override {
    const ALuint buffer = BufferOf(recipe);
    if (buffer == AL_NONE) return false;
    const ALuint source = voices.at(voice);
    // OpenAL refuses a new buffer on a source that is playing, so the voice must have stopped.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_SEC_OFFSET, offset);
    Adjust(voice, settings);
    alSourcePlay(source);
    return true;
  }

  void Adjust(int voice, const VoiceSettings& settings) override {
    const ALuint source = voices.at(voice);
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
  }

  void Stop(int voice) override {
    alSourceStop(voices.at(voice));
    // Lets go of the buffer, which could not be deleted later while still attached.
    alSourcei(voices.at(voice), AL_BUFFER, AL_NONE);
  }

 private:
  struct Sound {
    std::shared_ptr<const SoundRecipe> recipe;
    std::future<Pcm> rendering;
    ALuint buffer = AL_NONE;
  };

  /// None while the sound is being synthesised.
  ALuint BufferOf(const std::shared_ptr<const SoundRecipe>& recipe) {
    Sound& sound = SoundOf(recipe);
    // A deferred sound reports neither ready nor timeout, so it passes here and is rendered inside
    // get. Afterwards the future is no longer valid, so the buffer is filled only once.
    if (sound.rendering.valid() && sound.rendering.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
      const Pcm pcm = sound.rendering.get();
      alGenBuffers(1, &sound.buffer);
      alBufferData(sound.buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(ALshort)),
                   kSampleRate);
    }
    return sound.buffer;
  }

  // Sounds are told apart by the recipe's address, not its contents. The list keeps references
  // valid while other sounds come and go.
  Sound& SoundOf(const std::shared_ptr<const SoundRecipe>& recipe) {
    for (Sound& sound : sounds) {
      if (sound.recipe == recipe) return sound;
    }
    ForgetUnusedSounds();
    const auto policy = recipe->Length() > kLongestInstantSound ? std::launch::async : std::launch::deferred;
    sounds.push_back({recipe, std::async(policy, Render, recipe)});
    return sounds.back();
  }

  /// A recipe that only this device still holds has lost its clip, and so cannot be playing.
  void ForgetUnusedSounds() {
    sounds.remove_if([](const Sound& sound) {
      // The copy held by a running Render counts as well, so a sound still being synthesised is
      // kept and its thread is not waited for.
      if (sound.recipe.use_count() > 1) return false;
      alDeleteBuffers(1, &sound.buffer);
      return true;
    });
  }

  ALCdevice* device;
  ALCcontext* context;
  std::vector<ALuint> voices;
  std::list<Sound> sounds;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSystemAudioDevice() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr) {
    return std::make_unique<OpenAlDevice>(device, context);
  }
  if (device) alcCloseDevice(device);
  Log::Info("No sound device was found; the game plays in silence.");
  return nullptr;
}

}  // namespace pebblor
