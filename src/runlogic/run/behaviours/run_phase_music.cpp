/*
 * Listens for changes of the run's phase and crosses from one track to the next on a single audio
 * source. The track is swapped at zero volume, between a fade out and a fade in.
 */
#include "runlogic/run/behaviours/run_phase_music.h"

#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/core/enum_names.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {
namespace {

constexpr float kFirstFadeSeconds = 1.0f;
/// Out, and again in.
constexpr float kChangeFadeSeconds = 0.5f;

}  // namespace

void RunPhaseMusic::Subscribe() {
  // Removing the handler first keeps a repeated Subscribe from registering it twice.
  Unsubscribe();
  if (RunManager::HasInstance()) RunManager::Instance()->runPhaseChanged.Add({this, &RunPhaseMusic::PlayForPhase});
}

void RunPhaseMusic::Unsubscribe() {
  if (RunManager::HasInstance()) RunManager::Instance()->runPhaseChanged.Remove({this, &RunPhaseMusic::PlayForPhase});
}

void RunPhaseMusic::PlayForPhase(RunPhase phase) {
  // The phase starts as Silence, so a first report of Silence does nothing either.
  if (phase == currentPhase) return;
  currentPhase = phase;
  source->SetEnabled(true);
  const Ref<AudioClip> track =
      phase == RunPhase::Silence ? nullptr : AssetLibrary::Instance()->GetClip28(EnumName(phase));

  // A phase may change in mid-fade; the old sequence must end, or two would drive the volume at
  // once.
  if (fade) fade->Kill();
  fade = Tweens::NewSequence();
  if (hasPlayed) {
    fade->Append(Tweens::Volume(source, 0, kChangeFadeSeconds));
    fade->AppendCallback({this, [this, track] { SwapTrack(track); }});
  } else {
    SwapTrack(track);
  }
  // The first track only fades in, over 1 second; later ones take 0.5 out and 0.5 in. The flag is
  // set after this line because the line still reads it.
  fade->Append(Tweens::Volume(source, 1, hasPlayed ? kChangeFadeSeconds : kFirstFadeSeconds));
  hasPlayed = true;
}

void RunPhaseMusic::SwapTrack(Ref<AudioClip> track) {
  source->SetVolume(0);
  source->clip = track;
  source->Play();
}

}  // namespace pebblor
