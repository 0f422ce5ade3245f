/*
 * Tracks every sound from its start to its end and lends the device's limited voices to the most
 * important ones. AudioSource adds and removes playbacks; once a frame Update advances them, drops
 * those that are over and then shares out the voices. Time runs on without a voice, so a sound
 * that gets one late comes in at its current position. A voice is either in freeVoices or held by
 * one playback, and Mute hands it back.
 */
#include "engine/audio/audio.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/reset.h"
#include "engine/core/time.h"

namespace pebblor {
namespace {

constexpr int kNoVoice = -1;
// Keeps the position moving forward, so that a clip that does not loop comes to an end.
constexpr float kLowestPitch = 0.01f;

/// One clip that is sounding, or waiting to.
struct Playback {
  Ref<AudioSource> source;
  Ref<AudioClip> clip;
  bool oneShot = false;
  float volumeScale = 1;
  float delay = 0;
  /// Seconds into the clip.
  float position = 0;
  bool fresh = true;
  int voice = kNoVoice;

  AudioDevice::VoiceSettings Settings() const {
    const float mixerGain = source->outputGroup ? source->outputGroup->Gain() : 1;
    return {source->GetVolume() * volumeScale * mixerGain, std::max(source->pitch, kLowestPitch),
            source->loop && !oneShot};
  }

  /// False once it is over. Its time starts with the first update, which is when a device first hears of it.
  bool Advance(float seconds) {
    if (!source) return false;
    if (std::exchange(fresh, false)) return true;
    if (delay > 0) {
      delay -= seconds;
      return true;
    }
    const AudioDevice::VoiceSettings settings = Settings();
    position += seconds * settings.pitch;
    // A 2 second loop at 2.1 goes on from 0.1. A clip of no length is left out, as fmod by 0 gives
    // no number, and ends below.
    if (settings.loop && clip->Length() > 0) position = std::fmod(position, clip->Length());
    return position < clip->Length();
  }
};

std::unique_ptr<AudioDevice> device;
List<int> freeVoices;
List<Playback> playbacks;

void Mute(Playback& playback) {
  // Also what makes this work without a device, since no playback holds a voice then.
  if (playback.voice == kNoVoice) return;
  device->Stop(playback.voice);
  freeVoices.Add(std::exchange(playback.voice, kNoVoice));
}

template <class Test>
void EndIf(Test test) {
  playbacks.RemoveIf([&](Playback& playback) {
    const bool ends = test(playback);
    if (ends) Mute(playback);
    return ends;
  });
}

const OnReset silence([] { EndIf([](Playback&) { return true; }); });

void Sound(Playback& playback) {
  if (playback.voice != kNoVoice) return device->Adjust(playback.voice, playback.Settings());
  // The voice leaves the free list only if the device accepts the sound; otherwise the next update
  // tries again.
  if (device->Start(freeVoices.Last(), playback.clip->Recipe(), playback.position, playback.Settings())) {
    playback.voice = freeVoices.RemoveAt(freeVoices.Count() - 1);
  }
}

/// Gives the voices to the most important playbacks; among equals, loops come first, and then the newest.
void AssignVoices() {
  List<Playback*> due;
  for (Playback& playback : playbacks) {
    if (playback.delay <= 0) due.Add(&playback);
  }
  due.Reverse();
  // Lower priority numbers come first. False sorts before true, hence the negated loop.
  due.SortBy([](const Playback* playback) { return std::pair(playback->source->priority, !playback->source->loop); });

  const int heard = std::min(due.Count(), device->VoiceCount());
  // Muting comes first, as it frees the voices that Sound may take from the list.
  for (int i = heard; i < due.Count(); ++i) Mute(*due[i]);
  for (int i = 0; i < heard; ++i) Sound(*due[i]);
}

}  // namespace

void Audio::SetDevice(std::unique_ptr<AudioDevice> newDevice) {
  // The old device must still be there to stop its voices. The playbacks stay, and sound on the
  // new one after the next update.
  for (Playback& playback : playbacks) Mute(playback);
  device = std::move(newDevice);
  freeVoices.Clear();
  for (int voice = 0; device && voice < device->VoiceCount(); ++voice) freeVoices.Add(voice);
}

void Audio::Update() {
  EndIf([](Playback& playback) { return !playback.Advance(Time::UnscaledDeltaTime()); });
  if (device) AssignVoices();
}

void Audio::Start(Ref<AudioSource> source, Ref<AudioClip> clip, Role role, float delay, float volumeScale) {
  playbacks.Add({source, clip, role == Role::OneShot, volumeScale, delay});
}

void Audio::Stop(const AudioSource* source, Role role) {
  EndIf([&](const Playback& playback) {
    return playback.source == source && playback.oneShot == (role == Role::OneShot);
  });
}

bool Audio::IsPlaying(const AudioSource* source) {
  return playbacks.Any([&](const Playback& playback) { return playback.source == source; });
}

}  // namespace pebblor
