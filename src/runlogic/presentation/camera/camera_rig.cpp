/*
 * Runs the camera of a scene: viewport, sky, field of view, focus blur and shake. Start registers
 * the rig with the display settings and the run manager and picks up the depth of field, which
 * PlayPostEffect later needs. Update moves the rig and refits the viewport after a change of
 * screen size. The shake works on a separate transform, so it does not disturb the movement.
 */
#include "runlogic/presentation/camera/camera_rig.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_pipeline.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/skybox.h"
#include "runlogic/platform/display_settings.h"
#include "runlogic/presentation/camera/letterbox.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {
namespace {

struct FocusPull {
  PostEffectPreset preset;
  float delay;
  float focusDistance;
  float duration;
};

// Each row waits for its delay and then moves the focus distance for its duration. Clear, for
// example, waits 0.3 seconds, takes 0.5 to reach 3.0, and is done after 0.8.
constexpr FocusPull kFocusPulls[] = {
    {PostEffectPreset::Clear, 0.3f, 3.0f, 0.5f},     {PostEffectPreset::SlowBlur, 0.5f, 1.0f, 1.0f},
    {PostEffectPreset::LightBlur, 0.1f, 1.7f, 0.3f}, {PostEffectPreset::Blur, 0.1f, 1.3f, 0.3f},
    {PostEffectPreset::FaintBlur, 0.2f, 2.0f, 0.3f}, {PostEffectPreset::HeavyBlur, 0.2f, 0.7f, 0.5f},
};

constexpr float kLeastExposure = 0.8f;
constexpr float kMostExposure = 1.2f;
/// The lowest hue, saturation and value of a sky's tint.
constexpr float kLeastTint = 0.7f;

void PullFocus(Ref<DepthOfField> blur, const FocusPull& pull) {
  const Ref<Sequence> sequence = Tweens::NewSequence()->AppendInterval(pull.delay);
  sequence->Append(Tweens::Float(Unowned([blur] { return blur->focusDistance; }),
                                 Unowned([blur](float distance) { blur->focusDistance = distance; }),
                                 pull.focusDistance, pull.duration));
  if (pull.preset == PostEffectPreset::Clear) {
    // The effect stays on until the focus has moved all the way out, as switching it off earlier
    // would make the blur vanish with a jump.
    sequence->OnComplete(Unowned([blur] { blur->active = false; }));
  } else {
    // Runs at once and not as part of the sequence, so the effect is already on while the delay
    // passes.
    blur->active = true;
  }
}

}  // namespace

void CameraRig::Start() {
  DisplaySettings::Instance()->SetCameraRig(this);
  RunManager::Instance()->cameraRig = this;
  // Read once, here. Without a volume depthOfField stays null and PlayPostEffect does nothing.
  if (volume) depthOfField = volume->depthOfField;
  UpdateViewport();
}

void CameraRig::Update() {
  // This override replaces the base update, so the movement stops if the call is left out.
  MovableObject::Update();
  UpdateViewport();
}

void CameraRig::UpdateViewport() {
  if (Screen::Width() == lastScreenWidth && Screen::Height() == lastScreenHeight) return;
  camera->rect = Letterbox::ViewportFor(Screen::Size());
  lastScreenWidth = Screen::Width();
  lastScreenHeight = Screen::Height();
}

void CameraRig::ApplySettings() {
  if (applySettingsFieldOfView) SetFieldOfView(DisplaySettings::Instance()->settings->fieldOfView);
  // RandomizeSkybox writes to the material itself. Working on a clone keeps those changes out of
  // the material that the scene was set up with, so this has to run first.
  if (skybox) skybox->material = skybox->material->Clone();
}

void CameraRig::RandomizeSkybox() {
  const Ref<Material> sky = skybox->material;
  sky->SetFloat(property::kRotation, static_cast<float>(Random::Range(0, 360)));
  sky->SetFloat(property::kExposure, Random::Range(kLeastExposure, kMostExposure));
  // The three values are drawn in separate statements because C++ does not fix the order in which
  // a call's arguments are evaluated.
  const float hue = Random::Range(kLeastTint, 1.0f);
  const float saturation = Random::Range(kLeastTint, 1.0f);
  const float value = Random::Range(kLeastTint, 1.0f);
  sky->SetColor(property::kTint, Color::FromHsv(hue, saturation, value));
}

float CameraRig::GetFieldOfView() const { return camera->fieldOfView; }

void CameraRig::SetFieldOfView(float degrees) { camera->fieldOfView = degrees; }

void CameraRig::SetAnimatorFlag(bool flag) { animator->SetBool(kCloseUpParameter, flag); }

void CameraRig::PlayPostEffect(PostEffectPreset preset) {
  if (!depthOfField) return;
  for (const FocusPull& pull : kFocusPulls) {
    if (pull.preset == preset) PullFocus(depthOfField, pull);
  }
}

void CameraRig::Shake(float duration, float magnitude) {
  StopShake();
  if (!DisplaySettings::Instance()->screenShakeEnabled) return;
  shakeHandle = CoroutineScheduler::RunCoroutine(ShakeRoutine(duration, magnitude));
}

void CameraRig::StopShake() {
  // A killed routine never gets to its own reset, so the pose is put back here.
  CoroutineScheduler::Kill(shakeHandle);
  ResetShakeTransform();
}

FloatCoroutine CameraRig::ShakeRoutine(float duration, float magnitude) {
  // With a duration of 0.1 and frames of 0.04 seconds, offsets are set at 0, 0.04 and 0.08, and
  // the next resumption resets the pose. A duration of 0 goes straight to the reset.
  for (float elapsed = 0; elapsed < duration;) {
    Vec3 offset;
    // Each axis gets its own value between minus and plus magnitude. The offset replaces the last
    // one instead of adding to it, so the camera cannot drift.
    for (int axis = 0; axis < 3; ++axis) offset[axis] = magnitude * Random::Range(-1.0f, 1.0f);
    shakeTransform->SetLocalPosition(offset);
    elapsed += Time::DeltaTime();
    co_yield CoroutineScheduler::kWaitForOneFrame;
    // The scheduler outlives the scene.
    if (!shakeTransform) co_return;
  }
  ResetShakeTransform();
}

void CameraRig::ResetShakeTransform() {
  shakeTransform->SetLocalPosition(kZero);
  shakeTransform->SetLocalRotation(kIdentity);
}

}  // namespace pebblor
