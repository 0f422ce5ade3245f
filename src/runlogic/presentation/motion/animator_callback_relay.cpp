#include "runlogic/presentation/motion/animator_callback_relay.h"

#include <utility>

#include "engine/animation/animator.h"

namespace pebblor {

void AnimatorCallbackRelay::SetCallback(Callback<void()> callback, bool checkNow, std::string_view stateName) {
  pending = callback;
  if (checkNow && (animator->IsInState(kIdleState) || animator->IsInState(stateName))) OnAnimationFinished();
}

void AnimatorCallbackRelay::OnAnimationFinished() {
  // Taken out before it runs: what it opens may wait on the same clip, and setting that wait must not be undone here.
  const Callback<void()> finished = std::exchange(pending, nullptr);
  finished();
}

}  // namespace pebblor
