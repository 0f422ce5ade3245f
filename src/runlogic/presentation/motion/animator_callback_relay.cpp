#include "runlogic/presentation/motion/animator_callback_relay.h"

#include "engine/animation/animator.h"

namespace pebblor {

void AnimatorCallbackRelay::SetCallback(Callback<void()> callback, bool checkNow, std::string_view stateName) {
  pending = callback;
  if (checkNow && (animator->IsInState(kIdleState) || animator->IsInState(stateName))) OnAnimationFinished();
}

void AnimatorCallbackRelay::OnAnimationFinished() {
  pending();
  ClearCallback();
}

}  // namespace pebblor
