/*
 * Passes the animated values of a character's clips on to the model every frame, and the clips'
 * events as they occur. `SetCallbacks` supplies the receivers, and the receiver for the end of a
 * throw is used up when it fires, so each throw has to arm it again.
 */
#include "runlogic/board/actor/animator_bridge.h"

#include "engine/animation/animator.h"

namespace pebblor {

void AnimatorBridge::Awake() {
  if (!animator) animator = GetComponent<Animator>();
}

void AnimatorBridge::Update() { ReportProgress(); }

void AnimatorBridge::SetCallbacks(AnimationEventHandler oneShot, AnimationEventHandler cue2, AnimationEventHandler cue3,
                                  AnimationEventHandler cue4, ProgressCallback onProgress) {
  oneShotCallback = oneShot;
  cueCallback2 = cue2;
  cueCallback3 = cue3;
  cueCallback4 = cue4;
  progressCallback = onProgress;
}

void AnimatorBridge::RegisterNamedCallback(const std::string& name, AnimationEventHandler callback) {
  namedCallbacks.Set(name, callback);
}

// Reports at once, so the model does not stay at the old position until the next `Update`.
void AnimatorBridge::SetProgress(float value) {
  progress = value;
  ReportProgress();
}

void AnimatorBridge::ResetAll() {
  using namespace body_animator;
  ResetSideTriggers();
  for (const char* trigger : {kThrowTrigger, kRollTrigger, kExitTrigger, kTapTrigger}) animator->ResetTrigger(trigger);
  animator->SetInteger(kVariation, 0);
}

void AnimatorBridge::ResetSideTriggers() {
  animator->ResetTrigger(body_animator::kLeftTrigger);
  animator->ResetTrigger(body_animator::kRightTrigger);
}

void AnimatorBridge::OnThrowEnded() {
  // After a long frame the model has not yet been told that it has arrived.
  ReportProgress();
  // The slot is emptied before the call, so the callback can arm the next throw without having it
  // wiped afterwards.
  std::exchange(oneShotCallback, nullptr)();
}

void AnimatorBridge::OnNamedEvent(const std::string& name) { namedCallbacks.Get(name)(); }

}  // namespace pebblor
