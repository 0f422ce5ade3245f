/*
 * Plays the throw of a six-faced body and tracks which face is up. Setup binds the clip's
 * callbacks; ShowRolledFace then stores the gesture and the target face and sets the animator's
 * triggers, and the clip calls back to turn the body, move it and end the throw. The current
 * gesture is shared by these steps: the path callback moves the model only while it is set, and
 * the end of the throw drops it.
 */
#include "runlogic/board/actor/character_model.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/transform.h"
#include "runlogic/board/actor/animator_bridge.h"
#include "runlogic/board/actor/renderer_group.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"

namespace pebblor {
namespace {

constexpr int kThrowVariations = 3;

/// How far a throw of this length swerves to the side.
float SwerveScale(float distance) { return GameUtils::Remap(distance, 0.29f, 1, 0.03f, 0.15f); }

}  // namespace

Quat CharacterModel::FaceUpRotation(int faceNumber) {
  // Indexed by face number. Entry 0 repeats entry 1, so a fresh model, whose shown value is 0,
  // turns up face 1. The index is not checked here; TurnFaceUp checks it first.
  static const List<Vec3> kAngles = {{90, 180, 0}, {90, 180, 0}, {-180, 90, -90}, {-180, 180, 0},
                                     {0, 0, 0},    {-90, 0, 0},  {180, -90, 90}};
  return Euler(kAngles[faceNumber]);
}

void CharacterModel::Setup() {
  // Calls through member pointers dispatch virtually, so a subclass's OnRollAnimationEnded is the
  // one that ends its throws.
  animatorBridge->SetCallbacks({this, &CharacterModel::OnRollAnimationEnded}, {this, &CharacterModel::PlaySoundCueA},
                               {this, &CharacterModel::ShowShownFace}, {this, &CharacterModel::ShowTargetFace},
                               {this, &CharacterModel::FollowThrowPath});
}

Ref<Material> CharacterModel::BodyMaterial() {
  if (!bodyMaterial) bodyMaterial = bodyRenderer->GetMaterial();
  return bodyMaterial;
}

Ref<AnimatorCallbackRelay> CharacterModel::FindCallbackRelay() {
  if (!callbackRelay) callbackRelay = GetComponent<AnimatorCallbackRelay>();
  return callbackRelay;
}

Ref<Transform> CharacterModel::GetAnchor(AnchorType type) const {
  switch (type) {
    case AnchorType::None: return nullptr;
    case AnchorType::Right: return anchor1;
    case AnchorType::Down: return anchor2;
    case AnchorType::Left: return anchor3;
    case AnchorType::Up: return anchor4;
    default: return defaultAnchor;
  }
}

void CharacterModel::SetLifted(bool value) {
  if (!selectionMarker) return;
  selected = value;
  selectionMarker->SetActive(value);
}

void CharacterModel::ShowFaces(const CharacterFaceDisplayData& data) {
  for (int i = 0; i < data.icons.Count(); ++i) {
    faceQuads->controllers[i]->SwapFaceTexture(data.icons[i]);
    if (data.firstShow) faceQuads->controllers[i]->SetBlend(1);
  }
}

void CharacterModel::SetFaceTexture(Ref<Texture> texture, int faceIndex) {
  // The index counts from 0 and the property name from 1: index 2 sets "face3". FaceMarkRoutine
  // puts its indices into the names unchanged.
  BodyMaterial()->SetTexture(fmt::format("face{}", faceIndex + 1), texture);
}

void CharacterModel::AnimateFaceMarks(const List<int>& faceIndices) {
  // An empty list returns before the kill, so it leaves a running fade alone.
  if (faceIndices.IsEmpty()) return;
  CoroutineScheduler::KillTagged(MaterialController::kFadeTag);
  CoroutineScheduler::RunCoroutineTagged(FaceMarkRoutine(faceIndices), MaterialController::kFadeTag);
}

FloatCoroutine CharacterModel::FaceMarkRoutine(List<int> faceIndices) {
  const Ref<Material> material = BodyMaterial();
  for (float progress = 0; progress <= 1;) {
    for (int index : faceIndices) material->SetFloat(fmt::format("markProgress{}", index), progress);
    progress += Time::DeltaTime();
    co_yield CoroutineScheduler::kWaitForOneFrame;
  }
  for (int index : faceIndices) material->SetFloat(fmt::format("marked{}", index), 1);
}

void CharacterModel::PlaySoundCueA() { PlayVariedEffect(sounds::kLanding); }

void CharacterModel::PlaySoundCueB() { PlayVariedEffect(sounds::kThrow); }

void CharacterModel::Roll(Ref<ThrowGesture> record) { rollRecord = record; }

void CharacterModel::RollInPlace(Ref<ThrowGesture> record) {}

void CharacterModel::PresentRoll(int value, Ref<ThrowGesture> gesture) { ShowRolledFace(value, gesture); }

void CharacterModel::ShowRolledFace(int value, Ref<ThrowGesture> gesture) {
  using namespace body_animator;
  FindCallbackRelay();
  currentGesture = gesture;
  targetValue = value;
  settled = false;
  // The state above is set even without a bridge or a gesture; just the throw is skipped.
  if (!animatorBridge) return;
  animatorBridge->ResetAll();
  if (!gesture) return;

  // FollowThrowPath interpolates from this point, so it has to be set before the clip starts.
  gesture->SetStart(CachedTransform()->Position());
  animatorBridge->SetProgress(0);
  const Ref<Animator> animator = animatorBridge->animator;
  if ((gesture->hasEnd && gesture->lineupThrow) || gesture->forceJump) {
    animator->SetTrigger(kThrowTrigger);
    animator->SetTrigger(gesture->IsLeftward() ? kLeftTrigger : kRightTrigger);
    animator->SetInteger(kVariation, Random::Range(1, kThrowVariations + 1));
  }
  animator->SetTrigger(kRollTrigger);
  animatorBridge->SetOneShotCallback({this, &CharacterModel::OnRollAnimationEnded});
}

void CharacterModel::FollowThrowPath(float progress, float sideOffset, float tiltBlend) {
  const Ref<ThrowGesture> gesture = currentGesture;
  if (!gesture || !(gesture->hasEnd || gesture->forceJump) || gesture->noFaceEffect) return;

  const Vec3 direction = Normalized(gesture->end - gesture->start);
  // The sign makes throws to both sides bow the same way: for direction +x the cross product
  // points to +z, and for -x it points to -z and is flipped back to +z.
  const Vec3 swerve = Cross(direction, kUp) * sideOffset * SwerveScale(gesture->distance) * Sign(direction.x);
  const Vec3 position = Lerp(gesture->start, gesture->end, progress) + swerve;
  // Measured from where the last call left the model, so it has to come before the move. Dropping
  // its height keeps the model from pitching.
  const Vec3 step = position - CachedTransform()->Position();
  CachedTransform()->SetPositionAndRotation(position, Lerp(kIdentity, LookRotation({step.x, 0, step.z}), tiltBlend));
}

void CharacterModel::TurnFaceUp(int value) {
  if (value >= 0 && value <= kFaceCount) body->SetLocalRotation(FaceUpRotation(value));
}

void CharacterModel::ShowShownFace() { TurnFaceUp(shownValue); }

void CharacterModel::ShowTargetFace() {
  TurnFaceUp(targetValue);
  OnRollValueShown();
}

void CharacterModel::OnRollValueShown() {
  if (currentGesture) shownValue = currentGesture->value;
}

void CharacterModel::OnRollAnimationEnded() {
  currentGesture = nullptr;
  if (animatorBridge) animatorBridge->SetProgress(0);
}

void CharacterModel::RestOnFace(int value) {
  shownValue = targetValue = value;
  ShowTargetFace();
  // The qualified call skips overrides, so no face is applied and `settled` is left as it was.
  CharacterModel::OnRollAnimationEnded();
  if (animatorBridge) animatorBridge->animator->Play(body_animator::kRollState, 1);
}

void CharacterModel::OnRollAnimationEndedWith(int value) {
  RestOnFace(value);
  // A roll trigger that is still pending could otherwise start the animation after the face is
  // shown.
  if (animatorBridge) animatorBridge->animator->ResetTrigger(body_animator::kRollTrigger);
}

int CharacterModel::ShowRandomFace() {
  const int value = Random::Range(1, kFaceCount + 1);
  RestOnFace(value);
  return value;
}

}  // namespace pebblor
