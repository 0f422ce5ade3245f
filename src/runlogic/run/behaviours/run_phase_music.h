#pragma once

#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/run/run_phase.h"

namespace pebblor {

class AudioClip;
class AudioSource;
class Sequence;

/// Plays the track of the run's phase, and fades from one to the next.
class RunPhaseMusic final : public CachedBehaviour {
 public:
  void Start() override { Subscribe(); }
  void OnDestroy() override { Unsubscribe(); }

  void Subscribe();
  void Unsubscribe();
  void PlayForPhase(RunPhase phase);

  Ref<AudioSource> source;
  RunPhase currentPhase = RunPhase::Silence;

 private:
  void SwapTrack(Ref<AudioClip> track);

  Ref<Sequence> fade;
  bool hasPlayed = false;
};

}  // namespace pebblor
