/*
 * Builds the cameras and the sun of a scene. Both camera builders start from `BuildSkyCamera`, so
 * they share one field of view and have a skybox. The rig hangs its camera under a dolly and a
 * shake transform, so that the close-up, the shaking and the rig's own travel each have a
 * transform to themselves and add up instead of overwriting one another.
 */
#include "scenes/world/stage_set.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/render_pipeline.h"
#include "engine/graphics/skybox.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runlogic/presentation/camera/camera_rig.h"
#include "runlogic/presentation/camera/letterbox.h"

namespace pebblor {
namespace {

constexpr float kFieldOfView = 33.5f;
constexpr Vec3 kSunAngles{56, 32, 0};
constexpr Vec3 kCloseUpOffset{0, 0, 0.12f};
constexpr float kCloseUpSeconds = 0.8f;

Ref<Camera> BuildSkyCamera(Ref<Transform> parent) {
  const Ref<GameObject> object = GameObject::Create("Camera", parent);
  object->AddComponent<Skybox>();
  const Ref<Camera> camera = object->AddComponent<Camera>();
  camera->fieldOfView = kFieldOfView;
  return camera;
}

/// Leans the camera in while a character speaks.
Ref<Animator> AddCloseUp(Ref<Transform> dolly) {
  const auto glide = [dolly](Vec3 from, Vec3 to) {
    return AnimationClip(kCloseUpSeconds).Position(dolly, {{0, from}, {kCloseUpSeconds, to}});
  };
  const Ref<Animator> animator = dolly->GetGameObject()->AddComponent<Animator>();
  animator->AddState("Rest");
  animator->AddState("Lean in", glide(kZero, kCloseUpOffset));
  animator->AddState("Lean back", glide(kCloseUpOffset, kZero));
  animator->AddTransition("Rest", "Lean in", When::Bool(CameraRig::kCloseUpParameter, true));
  // Both conditions have to hold. The way back starts at the full offset, so leaving before the
  // way in has ended would make the camera jump. Even a very short close-up therefore takes its
  // whole 0.8 seconds to lean in.
  animator->AddTransition("Lean in", "Lean back", {When::Bool(CameraRig::kCloseUpParameter, false), When::ClipEnded()});
  // The parameter is not looked at on the way back: a close-up asked for meanwhile waits for the
  // rest position, where the way in starts.
  animator->AddTransition("Lean back", "Rest", When::ClipEnded());
  return animator;
}

}  // namespace

Ref<Camera> BuildCamera(Ref<Transform> parent) {
  const Ref<Camera> camera = BuildSkyCamera(parent);
  camera->GetGameObject()->AddComponent<Letterbox>();
  return camera;
}

Ref<CameraRig> BuildCameraRig(Ref<Transform> parent) {
  const Ref<GameObject> object = GameObject::Create("Camera rig", parent);
  const Ref<Transform> dolly = GameObject::Create("Dolly", object->GetTransform())->GetTransform();
  const Ref<CameraRig> rig = object->AddComponent<CameraRig>();
  rig->animator = AddCloseUp(dolly);
  rig->shakeTransform = GameObject::Create("Shake", dolly)->GetTransform();
  rig->camera = BuildSkyCamera(rig->shakeTransform);
  rig->skybox = rig->camera->GetComponent<Skybox>();
  rig->volume = object->AddComponent<PostProcessVolume>();
  rig->volume->depthOfField = New<DepthOfField>();
  return rig;
}

Ref<Light> BuildSun(Vec3 center, float shadowRange) {
  const Ref<Light> sun = GameObject::Create("Sun")->AddComponent<Light>();
  // The light is placed at the centre because its shadow range is counted from there.
  sun->GetTransform()->SetPositionAndRotation(center, Euler(kSunAngles));
  sun->range = shadowRange;
  return sun;
}

}  // namespace pebblor
