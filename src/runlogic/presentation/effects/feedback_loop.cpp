/*
 * Loops by setting the repeat count before Play; End clears the count and stops the endless run
 * before playing again.
 */
#include "runlogic/presentation/effects/feedback_loop.h"

#include "engine/animation/feedback_player.h"
#include "engine/animation/tween.h"

namespace pebblor {

void FeedbackLoop::Begin(int mode) {
  if (mode != kLoopMode) return;
  player->repeats = Tween::kForever;
  player->Play();
}

void FeedbackLoop::End(int mode) {
  if (mode != kLoopMode) return;
  player->repeats = 0;
  player->Stop();
  player->Play();
}

}  // namespace pebblor
