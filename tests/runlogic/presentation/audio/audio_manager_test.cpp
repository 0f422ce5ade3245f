/*
 * Exercises sound by running the engine for set times and reading what is left. One-shots and
 * ambience are counted as children of the manager, volumes are read as gains of its mixer groups,
 * and music is followed through fades, a cross-fader and the phase music. The fixture builds the
 * manager before each of its tests; those that look clips up must also register the assets and
 * wait until the library has loaded. The recipes are tested without a manager, on their
 * synthesized samples.
 */
#include "runlogic/presentation/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/enum_names.h"
#include "runlogic/encounter/ambient_sound_loop.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/presentation/audio/music_cross_fader.h"
#include "runlogic/run/behaviours/run_phase_music.h"
#include "runlogic/run/run_phase.h"
#include "runlogic/save/settings_data.h"
#include "scenes/audio/audio_setup.h"
#include "scenes/audio/recipes.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

class Sound : public testing::Test {
 protected:
  static Ref<AudioSource> Music(MusicLayer layer = MusicLayer::Base) {
    return AddMusicSource(GameObject::Create("Music"), MusicClip(music::kMenu), layer);
  }

  Ref<AudioManager> manager = BuildAudioManager();
};

TEST_F(Sound, AOneShotTakesItsSettingsAndRemovesItself) {
  // A null clip must leave no source behind: the single child counted below belongs to the next
  // call.
  manager->PlaySound(AudioChannel::Effects, nullptr);
  manager->PlaySound(AudioChannel::Voice, SoundClip(sounds::kCoin), 0.8f, 1.1f, SoundPriority::Low, 1);
  ASSERT_EQ(manager->GetTransform()->ChildCount(), 1);
  const auto source = manager->GetComponentInChildren<AudioSource>();
  // Half of the 0.8 that was asked for.
  EXPECT_FLOAT_EQ(source->GetVolume(), 0.4f);
  EXPECT_EQ(source->priority, 150);
  EXPECT_TRUE(source->outputGroup == manager->voiceGroup);

  RunSeconds(1.1f);
  EXPECT_TRUE(source);
  RunSeconds(1);
  EXPECT_EQ(manager->GetTransform()->ChildCount(), 0);
}

TEST_F(Sound, AnAmbienceWaitsItsPauseBeforeEachClipAndStopsWithItsObject) {
  const auto ambience = GameObject::Create("Ambience")->AddComponent<AmbientSoundLoop>();
  // Equal bounds take the chance out of the pause, so the times below can be exact.
  ambience->minDelay = ambience->maxDelay = 10;
  ambience->clips = {SoundClip(sounds::kCoin)};
  const auto sounds = [this] { return manager->GetTransform()->ChildCount(); };
  RunSeconds(9.9f);
  EXPECT_EQ(sounds(), 0);
  RunSeconds(0.2f);
  ASSERT_EQ(sounds(), 1);
  EXPECT_TRUE(manager->GetComponentInChildren<AudioSource>()->outputGroup == manager->ambienceGroup);
  // The checks fall at 9.9, 10.1, 13.1 and 20.1 seconds. With a pause of 10, one clip begins just
  // before the second check and another just before the fourth, and the first has gone in between.
  RunSeconds(3);
  EXPECT_EQ(sounds(), 0);
  RunSeconds(7);
  EXPECT_EQ(sounds(), 1);
  // The sound already playing hangs under the manager, so it outlives the ambience and removes
  // itself. A loop still alive would have started a third clip by the next check.
  Destroy(ambience->GetGameObject());
  RunSeconds(10);
  EXPECT_EQ(sounds(), 0);
}

TEST_F(Sound, VolumesReachTheirGroupsAndSwitchTheLayersOff) {
  const auto layer = Music(MusicLayer::A);
  manager->SetMusicLayerLevels(AudioManager::kLayerOn, AudioManager::kLayerOff);
  EXPECT_EQ(layer->outputGroup->Gain(), 1);

  const auto settings = New<SettingsData>();
  settings->musicVolume = 0.5f;
  settings->effectsVolume = 0;
  manager->ApplyVolumes(settings);
  // The level is 20 times the natural logarithm of the volume: 20 * ln(0.5) = -13.86. With the
  // logarithm to base ten it would be -6.02.
  EXPECT_NEAR(manager->musicGroup->mixer->GetFloat(AudioManager::kMusicVolumeParam), -13.86f, 0.01f);
  // The layer was switched on above and the music volume is not zero, yet applying the volumes
  // silences it.
  EXPECT_EQ(layer->outputGroup->Gain(), 0);
  // Ambience and scenery follow the effects volume, which is 0 here, while the voice group keeps
  // its full gain.
  EXPECT_EQ(manager->ambienceGroup->Gain() + manager->sceneryGroup->Gain(), 0);
  EXPECT_EQ(manager->voiceGroup->Gain(), 1);
}

TEST_F(Sound, FadesRiseToTheTargetAndEndInAStop) {
  const auto source = Music();
  RunFrame();
  manager->StartCoroutine(AudioManager::FadeIn(source, 2, 0.5f));
  RunSeconds(1);
  // Half of the two seconds has passed, so a linear rise to 0.5 stands at 0.25.
  EXPECT_NEAR(source->GetVolume(), 0.25f, 0.02f);
  RunSeconds(2);
  EXPECT_NEAR(source->GetVolume(), 0.5f, 0.01f);
  manager->StartCoroutine(AudioManager::FadeOut(source, 1));
  // The fade lasts one second. The source must still play at 0.9 and be stopped at 1.1, not merely
  // silent.
  RunSeconds(0.9f);
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sound, ANewCrossFadeTakesOverFromTheLevel) {
  const auto fader = GameObject::Create("Fader")->AddComponent<MusicCrossFader>();
  fader->firstSource = Music();
  fader->secondSource = Music();
  fader->FadeToLow();
  RunSeconds(1);
  EXPECT_NEAR(fader->secondSource->GetVolume(), 0.144f, 0.005f);
  fader->Silence();
  fader->FadeOut();
  RunFrame();
  // One frame into the fade the volume is still well above zero, so the fade starts from the level
  // reached and does not cut the music off.
  EXPECT_GT(fader->firstSource->GetVolume(), 0.1f);
  RunSeconds(0.6f);
  EXPECT_EQ(fader->firstSource->GetVolume(), 0);
}

TEST_F(Sound, TheLibraryFindsEveryKindOfClip) {
  RegisterAudioAssets();
  const auto library = AssetLibrary::Instance();
  library->BeginLoading();
  ASSERT_TRUE(RunUntil([&] { return library->IsLoaded(); }));

  EXPECT_TRUE(library->GetRandomSound(sounds::kClick));
  EXPECT_TRUE(library->GetVoice("Nobody", 0));
  EXPECT_TRUE(library->GetClip27("Nobody"));
  // Looks clips up by the name of the enum value, so a phase added without a clip fails here and
  // is named in the message.
  for (const RunPhase phase : EnumValues<RunPhase>()) {
    EXPECT_EQ(library->GetClip28(EnumName(phase)).Exists(), phase != RunPhase::Silence) << EnumName(phase);
  }
}

TEST_F(Sound, ThePhaseMusicFadesInOnceAndThenThroughSilenceAtEveryChange) {
  RegisterAudioAssets();
  const auto library = AssetLibrary::Instance();
  library->BeginLoading();
  ASSERT_TRUE(RunUntil([&] { return library->IsLoaded(); }));
  const auto music = GameObject::Create("Phase music")->AddComponent<RunPhaseMusic>();
  const Ref<AudioSource> source = music->source = AddMusicSource(GameObject::Create("Music"));

  music->PlayForPhase(RunPhase::Silence);
  EXPECT_FALSE(source->IsPlaying()) << "The music starts silent";
  music->PlayForPhase(RunPhase::Travel);
  const Ref<AudioClip> travel = source->clip;
  ASSERT_TRUE(travel);
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.5f);
  EXPECT_GT(source->GetVolume(), 0.1f);
  EXPECT_LT(source->GetVolume(), 0.9f) << "The first track fades in over a second";
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(source->GetVolume(), 1);

  // Asking for the same phase again must not disturb the track; the change to Silence then starts
  // the fade.
  music->PlayForPhase(RunPhase::Travel);
  music->PlayForPhase(RunPhase::Silence);
  RunSeconds(0.3f);
  EXPECT_LT(source->GetVolume(), 0.9f);
  EXPECT_EQ(source->clip, travel) << "The old track fades out before it goes";
  // At 0.6 seconds the clip has been taken away, and by 1.1 the volume is back at 1 with no clip
  // to play.
  RunSeconds(0.3f);
  EXPECT_FALSE(source->clip);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(source->GetVolume(), 1);
}

TEST(Recipes, EveryEffectIsAudibleAndUndistorted) {
  for (const auto& [name, sound] : SoundRecipes()) {
    float peak = 0;
    // The peak is taken over absolute values, so a negative swing counts too. Below 0.05 an effect
    // would hardly be heard, and close to 1 it would risk clipping.
    for (const float sample : Synthesize(sound)) peak = std::max(peak, std::abs(sample));
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.05f), testing::Lt(0.98f))) << name;
  }
}

}  // namespace
}  // namespace pebblor
