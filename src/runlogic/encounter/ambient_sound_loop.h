#pragma once

#include "engine/core/list.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"

namespace pebblor {

class AudioClip;

/// Plays a random clip of a scene's ambience after every random pause, for as long as its object lives.
class AmbientSoundLoop final : public CachedBehaviour {
 public:
  void Start() override;
  void OnDestroy() override;

  /// The pause, in seconds.
  float minDelay = 0;
  float maxDelay = 0;
  List<Ref<AudioClip>> clips;

 private:
  FloatCoroutine Loop();

  CoroutineHandle loop;
};

}  // namespace pebblor
