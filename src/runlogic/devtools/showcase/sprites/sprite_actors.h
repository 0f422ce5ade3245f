#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/devtools/showcase/sprites/sprite_shaders.h"

namespace pebblor {

class BoxCollider;
class Material;
class Sprite;
class SpriteRenderer;

/// A sprite that swings between two points, glows under the mouse and can be dragged. It needs a collider.
class HoverDragSprite final : public Component, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  void Start() override;
  void Update() override;
  void OnPointerEnter(PointerEvent&) override { hovered = true; }
  void OnPointerExit(PointerEvent&) override { hovered = false; }

  Vec3 pointA = kZero;
  Vec3 pointB = kZero;
  float speed = 1;
  float phase = 0;

 private:
  void FollowMouse();
  void Drift();
  void WriteGlow();

  Ref<SpriteRenderer> spriteRenderer;
  /// 1 at rest, 0 while the mouse has it.
  float idle = 1;
  float glow = 0;
  bool hovered = false;
  bool dragging = false;
};

/// A character that runs and jumps by the keyboard, and flips through a list of frames for each thing it does.
class SpriteCharacterController final : public Component {
 public:
  static constexpr std::string_view kSpriteChild = "Sprite";

  enum class Motion { None, Idle, Run, Jump, Land };

  void Start() override;
  void Update() override;
  /// Shows the next frame, and arranges its own next call.
  void AdvanceFrame();

  float runSpeed = 5;
  float acceleration = 8;
  float jumpSpeed = 5;
  List<Ref<Sprite>> idleFrames;
  List<Ref<Sprite>> runFrames;
  List<Ref<Sprite>> jumpFrames;
  List<Ref<Sprite>> landFrames;
  Motion motion = Motion::None;

 private:
  void Move();
  void TestGround();
  void ChooseMotion();
  void SetMotion(Motion next);
  const List<Ref<Sprite>>& Frames() const;

  Ref<SpriteRenderer> spriteRenderer;
  Ref<Rigidbody> body;
  Ref<SphereCollider> shape;
  float input = 0;
  bool grounded = false;
  float lastJumpTime = 0;
  float lastAirTime = 0;
  int frameIndex = 0;
};

/// A plant that bends away from the bodies that pass through its trigger, and springs back.
class ContactBendSprite final : public Component, public ITriggerHandler {
 public:
  static constexpr std::string_view kBendProperty = "bend";

  static void ConfigureTrigger(BoxCollider& trigger);

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override { touching.Remove(other); }
  void ApplyBend();

  float bendScale = 1.5f;
  float followRate = 8;
  float releaseRate = 8;
  /// Otherwise it bends only for a body that moves faster than the threshold.
  bool snapToContact = true;
  float moveThreshold = 1;
  /// At rest it draws with one material that all plants share: the assigned one, or a new one of the shader.
  bool swapMaterial = false;
  bool useAssignedMaterial = false;
  Ref<Material> assignedMaterial;
  std::string shaderName{sprite_shaders::kBend};
  bool randomDepth = true;

 private:
  std::optional<float> ContactOffset() const;
  void Relax();
  void Yield(float offset);
  void TrackMovement(float offset, float amount);

  Ref<SpriteRenderer> spriteRenderer;
  Ref<Material> material;
  Ref<BoxCollider> box;
  List<Ref<Collider>> touching;
  float bend = 0;
  float direction = 0;
  float lastOffset = 0;
  float peakAmount = 0;
  float targetAmount = 0;
  bool active = false;
  /// The next contact decides the direction anew.
  bool fresh = false;
  bool tracking = false;
};

}  // namespace pebblor
