#pragma once

#include "engine/core/coroutine.h"
#include "runlogic/board/actor/face_display_data.h"
#include "runlogic/framework/movement/movable_object.h"

namespace pebblor {

class AnimatorBridge;
class AnimatorCallbackRelay;
class Collider;
class Material;
class Renderer;
class RendererGroup;
class ThrowGesture;

/// Where on a model an effect attaches. The first four agree with `Side`.
enum class AnchorType { None = 0, Right = 1, Down = 2, Left = 3, Up = 4, Default = 5 };

/// An animated six-faced body: the base of the dice's bodies and of the battle characters. A throw is played by the
/// animator, whose clip calls back through the `AnimatorBridge` to turn the face, move the model and end the throw.
class CharacterModel : public MovableObject {
 public:
  /// The body's local rotation that turns this face up. 0 counts as 1; other numbers are an error.
  static Quat FaceUpRotation(int faceNumber);

  /// Binds the animator's callbacks. Whoever spawns the model calls it.
  virtual void Setup();
  virtual void ShowFaces(const CharacterFaceDisplayData& data);
  /// Called once the target face has been turned up.
  virtual void OnRollValueShown();
  /// Called by the clip when a throw is over. Overrides apply the face and set `settled`.
  virtual void OnRollAnimationEnded();
  virtual void PlaySoundCueA();
  virtual void PlaySoundCueB();
  /// Draws a face and throws the model. The base only keeps the record.
  virtual void Roll(Ref<ThrowGesture> record);
  /// Moves the model along the gesture, ending on this face.
  virtual void PresentRoll(int value, Ref<ThrowGesture> gesture);
  /// Starts the throw animation toward this face. Without a gesture nothing is played.
  virtual void ShowRolledFace(int value, Ref<ThrowGesture> gesture);
  /// Shows this face at once, without a throw.
  virtual void OnRollAnimationEndedWith(int value);
  virtual void RollInPlace(Ref<ThrowGesture> record);
  virtual void SetLifted(bool value);

  Ref<Transform> GetAnchor(AnchorType type) const;
  void MarkSettled() { settled = true; }
  /// Shows a random face at once and returns its number.
  int ShowRandomFace();
  void ShowShownFace();
  void ShowTargetFace();
  void FollowThrowPath(float progress, float sideOffset, float tiltBlend);
  void SetFaceTexture(Ref<Texture> texture, int faceIndex);
  void AnimateFaceMarks(const List<int>& faceIndices);

  Ref<Transform> body;            ///< Turned to show a face.
  Ref<Component> spareReference;  ///< The model's shadow.
  Ref<AnimatorCallbackRelay> callbackRelay;
  Ref<GameObject> selectionMarker;
  Ref<Renderer> bodyRenderer;
  Ref<Collider> bodyCollider;
  Ref<AnimatorBridge> animatorBridge;
  Ref<Transform> effectPointA;  ///< Where effects play, and where items leave and enter the body.
  Ref<Transform> effectPointB;  ///< Overhead.
  Ref<Transform> defaultAnchor;
  Ref<Transform> anchor1;
  Ref<Transform> anchor2;
  Ref<Transform> anchor3;
  Ref<Transform> anchor4;
  Ref<GameObject> modelRoot;
  Ref<RendererGroup> faceQuads;  ///< Index i shows face i + 1.

  bool selected = false;
  /// Set at the end of a throw. Whoever waits for it clears it.
  bool settled = false;
  int shownValue = 0;
  int targetValue = 0;
  Ref<ThrowGesture> rollRecord;
  Ref<ThrowGesture> currentGesture;  ///< The throw being animated.

 protected:
  Ref<AnimatorCallbackRelay> FindCallbackRelay();

 private:
  Ref<Material> BodyMaterial();
  void TurnFaceUp(int value);
  void RestOnFace(int value);
  FloatCoroutine FaceMarkRoutine(List<int> faceIndices);

  Ref<Material> bodyMaterial;
};

}  // namespace pebblor
