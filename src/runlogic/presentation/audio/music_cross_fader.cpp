/*
 * Both music sources are driven from one stored level. The three fades differ in target and length
 * and all go through FadeTo, whose tween reads GetLevel and writes through SetLevel, which passes
 * each step on to both sources.
 */
#include "runlogic/presentation/audio/music_cross_fader.h"

#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"

namespace pebblor {
namespace {

constexpr float kHalfLevel = 0.5f;
constexpr float kLowLevel = 0.4f;
constexpr float kQuickFade = 0.5f;
constexpr float kSlowFade = 5;

}  // namespace

void MusicCrossFader::SetLevel(float value) {
  level = value;
  SetVolumes(value);
}

void MusicCrossFader::SetVolumes(float volume) {
  firstSource->SetVolume(volume);
  secondSource->SetVolume(volume);
}

void MusicCrossFader::PlaySecond() { secondSource->Play(); }

void MusicCrossFader::FadeToHalf() { FadeTo(kHalfLevel, kQuickFade); }
void MusicCrossFader::FadeToLow() { FadeTo(kLowLevel, kSlowFade); }
void MusicCrossFader::FadeOut() { FadeTo(0, kQuickFade); }

void MusicCrossFader::FadeTo(float target, float seconds) {
  // Two live fades would both write the level, so the old one has to end first.
  if (fade) fade->Kill();
  fade = Tweens::NewSequence();
  fade->SetTarget(this);
  fade->Append(Tweens::Float({this, &MusicCrossFader::GetLevel}, {this, &MusicCrossFader::SetLevel}, target, seconds));
}

}  // namespace pebblor
