#include "runlogic/encounter/ambient_sound_loop.h"

#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/run/random_pick.h"

namespace pebblor {

void AmbientSoundLoop::Start() { loop = CoroutineScheduler::RunCoroutine(Loop()); }

// The scheduler outlives the scene: left running, the loop would go on playing the old scene's ambience.
void AmbientSoundLoop::OnDestroy() {
  if (loop.IsValid()) CoroutineScheduler::Kill(loop);
}

FloatCoroutine AmbientSoundLoop::Loop() {
  while (true) {
    co_yield CoroutineScheduler::WaitForSeconds(Random::Range(minDelay, maxDelay));
    AudioManager::Instance()->PlaySound(AudioChannel::Ambience, PickOrNone(clips));
  }
}

}  // namespace pebblor
