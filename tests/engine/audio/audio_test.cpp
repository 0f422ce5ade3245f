/*
 * Checks how long sources play, which one gets a scarce voice and how loud it is, then opens the
 * system device and measures a synthesized note. The mixing test swaps in a device with a single
 * voice that writes its gain into the test's own variable. Sounds are built from recipes, so no
 * audio files are needed.
 */
#include "engine/audio/audio.h"

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/backend/desktop/openal_device.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

// Pitch 69 is the MIDI number of A4, 440 Hz, which the synthesizer test counts.
SoundRecipe Beep(float seconds) { return {{{.length = seconds, .pitch = 69, .decay = 0}}}; }

Ref<AudioSource> SourceOf(float seconds) {
  const auto source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  source->clip = New<AudioClip>("Beep", Beep(seconds));
  return source;
}

/// Shows the gain of its only voice; -1 while that is free.
class OneVoice final : public AudioDevice {
 public:
  explicit OneVoice(float& gain) : gain(gain) {}

  int VoiceCount() const override { return 1; }
  // True tells the caller that the voice has taken the sound.
  bool Start(int voice, const std::shared_ptr<const SoundRecipe>&, float, const VoiceSettings& settings) override {
    Adjust(voice, settings);
    return true;
  }
  void Adjust(int, const VoiceSettings& settings) override { gain = settings.gain; }
  void Stop(int) override { gain = -1; }

 private:
  float& gain;
};

TEST(Audio, AClipLastsItsDelayAndItsLengthAtItsPitchEvenInAPause) {
  Time::SetScale(0);
  const auto source = SourceOf(1);
  source->pitch = 2;
  source->PlayDelayed(0.5f);
  EXPECT_TRUE(source->IsPlaying());
  ASSERT_TRUE(RunUntil([&] { return !source->IsPlaying(); }));
  // The delay of 0.5 s is not sped up, while the clip's 1 s at pitch 2 takes 0.5 s.
  EXPECT_NEAR(Time::UnscaledNow(), 1, 0.06f);
}

TEST(Audio, TheMostImportantSourceIsHeardThroughItsGroups) {
  float gain = -1;
  Audio::SetDevice(std::make_unique<OneVoice>(gain));
  const auto mixer = New<AudioMixer>();
  const auto music = SourceOf(1);
  music->outputGroup = New<AudioMixerGroup>(mixer, "Music", New<AudioMixerGroup>(mixer, "Master"));
  music->loop = true;
  mixer->SetFloat("Master", -20);
  music->Play();
  const auto alarm = SourceOf(0.5f);
  alarm->priority = 1;
  alarm->Play();

  RunFrame();
  // The alarm holds the only voice at full gain, since its lower priority number ranks higher.
  EXPECT_EQ(gain, 1);
  RunSeconds(2);
  // The alarm is over after 0.5 s and the looping music is heard again: -20 dB on Master, the
  // parent of its group, is a factor of 0.1.
  EXPECT_FLOAT_EQ(gain, 0.1f);
  mixer->SetFloat("Music", -kInfinity);
  RunFrame();
  // Silent is not free: the music keeps its voice at gain 0 until its object is switched off,
  // which frees it without waiting for a frame.
  EXPECT_EQ(gain, 0);
  music->GetGameObject()->SetActive(false);
  EXPECT_EQ(gain, -1);
  // The device refers to the local gain, so it must go before this function returns.
  Audio::SetDevice(nullptr);
}

TEST(Audio, TheSystemDeviceTakesShortSoundsAtOnceAndLongOnesLater) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  const auto device = OpenSystemAudioDevice();
  ASSERT_TRUE(device);
  EXPECT_TRUE(device->Start(0, std::make_shared<SoundRecipe>(Beep(0.1f)), 0, {}));
  const auto music = std::make_shared<const SoundRecipe>(Beep(5));
  while (!device->Start(1, music, 1, {.loop = true})) continue;
}

TEST(Synth, ANoteHasItsPitchAndEndsWithoutAClick) {
  const std::vector<float> samples = Synthesize(Beep(1));
  ASSERT_EQ(std::ssize(samples), kSampleRate);
  int cycles = 0;
  // Counts rises through zero, one for each cycle.
  for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
  EXPECT_NEAR(cycles, 440, 1);
  EXPECT_NEAR(samples.back(), 0, 1e-3f);
}

}  // namespace
}  // namespace pebblor
