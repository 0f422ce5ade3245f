#pragma once

#include "engine/core/event.h"
#include "runlogic/devtools/showcase/effects/curve_effects.h"

namespace pebblor {

class AudioClip;
class AudioSource;
class ParticleSystem;

/// Moves an object between two points in a fixed time, straight or in an arc, and reports its arrival.
class ProjectileMotion final : public ShowcaseEffect {
 public:
  /// The height of the arc over the point at `x`.
  static float ArcHeightAt(float x, Vec3 start, Vec3 end, float arcHeight);

  /// Set the two points first.
  void Play() override;
  void SetTarget(Ref<Transform> target) override { mover = target; }
  void Update() override;

  /// Its own transform, unless another is named.
  Ref<Transform> mover;
  Vec3 startPoint = kZero;
  Vec3 endPoint = kZero;
  float duration = 1;
  bool useArc = false;
  float arcHeight = 0;

  /// Whether it turns, by at most `maxTurn` degrees a frame, to the look target or else to the fixed rotation.
  bool orient = false;
  bool faceLookTarget = false;
  float maxTurn = 1;
  Ref<Transform> lookTarget;
  Quat fixedRotation = kIdentity;

  Event<void()> arrived;

 private:
  Vec3 PositionAt(float progress) const;

  Ref<Transform> moved;
  float startTime = 0;
  bool moving = false;
};

/// Pulls the particles of the system beside it towards a target.
class ParticleAttractor final : public ShowcaseEffect {
 public:
  void Prepare() override;
  void SetTarget(Ref<Transform> attractor) override { target = attractor; }
  void Update() override;

  Ref<Transform> target;
  /// Units a frame.
  float speed = 0;

 private:
  Ref<ParticleSystem> system;
};

/// Drops its object onto the lowest surface that it finds, and keeps looking until there is one.
class SurfaceSnap final : public ShowcaseEffect {
 public:
  void Update() override;

  int layerMask = 0;
  float maxDistance = 100;
  bool resetRotation = false;
  Vec3 offset = kZero;

 private:
  bool done = false;
};

/// Plays a clip once.
class SoundEffect final : public ShowcaseEffect {
 public:
  void Play() override;

  Ref<AudioSource> source;
  Ref<AudioClip> clip;
};

/// Destroys its object a while after it is played.
class AutoDestroyEffect final : public ShowcaseEffect {
 public:
  /// Adds one to the object and plays it.
  static void Doom(Ref<GameObject> object, float seconds);

  void Play() override;

  float delay = 0;
};

}  // namespace pebblor
