#pragma once

#include <string>
#include <string_view>

#include "engine/input/devices.h"
#include "runlogic/devtools/showcase/effects/effect_utilities.h"

namespace pebblor {

class Animator;

/// Hears that an `EffectSpawner` has made it.
class ISpawnNotified {
 public:
  virtual ~ISpawnNotified() = default;
  virtual void OnSpawned() = 0;
};

/// A kept effect that can be told to end.
class IStoppableEffect {
 public:
  virtual ~IStoppableEffect() = default;
  virtual void StopPersistent() = 0;
};

/// An effect that is told who casts it and at what, and is launched in the same frame.
class ITargetedEffect {
 public:
  virtual ~ITargetedEffect() = default;
  virtual void Launch() = 0;

  /// The middle of the target's collider, or else its position; without a target, the target point.
  Vec3 ResolvedTarget() const;

  Ref<Transform> owner;
  Vec3 targetPoint = kZero;
  Ref<Transform> target;
};

/// An effect that simply appears on its target.
class PointFollower final : public Component, public ITargetedEffect {
 public:
  void Launch() override { GetTransform()->SetPosition(ResolvedTarget()); }
};

struct SpawnableEffect {
  std::string effectName;
  Ref<Prefab> prefab;
  Vec3 offset = kZero;
  Ref<AudioClip> sound;
};

/// Makes effects by name at a point.
class EffectSpawner final : public Component {
 public:
  void Spawn(std::string_view name, Vec3 position);

  List<SpawnableEffect> effects;
};

struct AttackEffectDefinition {
  std::string effectName;
  Ref<Prefab> prefab;
  std::string animationState;
  /// Remembered until `StopEffect`.
  bool keepActive = false;
  bool attachToBone = false;
  std::string boneName;
  bool useBoneRotation = false;
  Vec3 rotationOffset = kZero;
};

class AimAndFireController;

/// Plays a character's attacks by name. Their clips call back for the effects.
class AttackEffectPlayer final : public Component {
 public:
  void Start() override;

  void PlayAnimation(std::string_view name);
  void PlayEffect(std::string_view name);
  void StopEffect(std::string_view name);

  List<AttackEffectDefinition> definitions;
  OrderedMap<std::string, Ref<GameObject>> activeEffects;

 private:
  const AttackEffectDefinition* Find(std::string_view name) const;
  void PlaceAtBone(Transform& effect, const AttackEffectDefinition& definition) const;
  void Launch(ITargetedEffect& effect) const;

  Ref<AimAndFireController> aim;
  Ref<Animator> animator;
};

enum class TargetMode { HitPoint = 0, NearbyCollider = 1 };

/// Aims while one mouse button is held, and casts its effect when another is pressed.
class AimAndFireController final : public Component {
 public:
  void Start() override;
  void Update() override;

  void SetAiming(bool on);
  void UpdateCursor();
  void Aim();
  void Fire();

  MouseButton aimButton = MouseButton::Left;
  MouseButton fireButton = MouseButton::Left;
  Ref<Prefab> cursorPrefab;
  Vec3 cursorOffset = kZero;
  int layerMask = 0;
  TargetMode targetMode = TargetMode::HitPoint;
  TargetQuery targetQuery;
  bool faceTarget = false;
  Vec3 lookOffset = kZero;
  Ref<EffectSpawner> spawner;
  Ref<AttackEffectPlayer> player;
  std::string effectName;

  /// What the last `Aim` found.
  bool hasTarget = false;
  Vec3 targetPoint = kZero;
  List<Ref<Collider>> targets;

 private:
  Ref<GameObject> cursor;
  bool aiming = false;
};

}  // namespace pebblor
