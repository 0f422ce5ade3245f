/*
 * Moves the scene's camera onto a prop and back, and passes poses, cues and idle callbacks to the
 * prop's animator through its relay. The camera is looked up at each move, so there is no order to
 * keep between props beyond the last one winning.
 */
#include "runlogic/presentation/props/animated_prop.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/error.h"
#include "engine/graphics/camera.h"
#include "runlogic/presentation/camera/camera_rig.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {
namespace {

Ref<CameraRig> SceneRig() {
  const auto rig = FindObjectOfType<CameraRig>();
  if (!rig) throw Error("The scene has no camera rig");
  return rig;
}

// Dropping the world pose and clearing the local one makes the camera snap exactly onto its new
// parent.
void ParentCamera(Ref<Transform> parent) {
  const Ref<Transform> camera = SceneRig()->camera->GetTransform();
  camera->SetParent(parent, /*keepWorldPose=*/false);
  camera->SetLocalPosition(kZero);
  camera->SetLocalRotation(kIdentity);
}

}  // namespace

void AnimatedProp::MountCamera() {
  AttachCamera();
  PlayState(kGreetingPose);
}

void AnimatedProp::AttachCamera() { ParentCamera(cameraMount); }

// The camera goes to the rig's shake transform, whatever its parent was before it was attached.
void AnimatedProp::ReleaseCamera() { ParentCamera(SceneRig()->shakeTransform); }

void AnimatedProp::PlayState(int pose) { relay->animator->Play(fmt::format("{}{}", kPoseStatePrefix, pose)); }

void AnimatedProp::PlayCueA() { relay->animator->SetTrigger(kCueA); }

void AnimatedProp::PlayCueB() { relay->animator->SetTrigger(kCueB); }

void AnimatedProp::WhenIdle(Callback<void()> callback) { relay->SetCallback(callback, /*checkNow=*/true); }

void AnimatedProp::AnnounceTutorialPhase() { RunManager::Instance()->RaiseRunPhaseChanged(RunPhase::Tutorial); }

}  // namespace pebblor
