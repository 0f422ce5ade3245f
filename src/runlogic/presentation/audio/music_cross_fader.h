#pragma once

#include "engine/scene/component.h"

namespace pebblor {

class AudioSource;
class Sequence;

/// Moves the volume of a scene's two music sources together.
class MusicCrossFader final : public Component {
 public:
  float GetLevel() const { return level; }
  void SetLevel(float value);
  /// These two leave the level alone, so the next fade starts from it and not from the volumes.
  void SetVolumes(float volume);
  void Silence() { SetVolumes(0); }
  void PlaySecond();

  void FadeToHalf();
  void FadeToLow();
  void FadeOut();

  Ref<AudioSource> firstSource;
  Ref<AudioSource> secondSource;

 private:
  void FadeTo(float target, float seconds);

  float level = 0;
  Ref<Sequence> fade;
};

}  // namespace pebblor
