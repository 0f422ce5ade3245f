#pragma once

#include <string>

#include "runlogic/devtools/showcase/demos/casting.h"

namespace pebblor {

class LineRenderer;
class ParticleSystem;
class ProjectileMotion;

/// A beam's control points, from its origin to its end.
using BeamPath = List<Ref<Transform>>;

/// What the two beam effects share: curved lines, drawn to the target point.
class BeamDemo : public Component, public ITargetedEffect {
 public:
  void Update() override { follower.Follow(); }

  Ref<Prefab> linePrefab;
  List<BeamPath> paths;
  int segmentsPerCurve = 0;
  Ref<AudioSource> audioSource;
  Ref<AudioClip> clip;
  /// The beams drawn so far.
  List<Ref<LineRenderer>> lines;

 protected:
  /// All of the path but its origin is moved so that it ends on `end`, and stays there.
  void DrawBeam(const BeamPath& path, Vec3 end);

  AnchorFollower follower;
};

/// Throws something from its owner's hand to a marker, from where it fires one beam after another.
class BeamVolleyDemo final : public BeamDemo {
 public:
  void Awake() override;
  void Launch() override;
  void Release();
  void OnArrive();

  Ref<Transform> stage;
  Ref<Transform> projectile;
  std::string anchorName;
  Ref<ProjectileMotion> motion;
  Ref<Transform> marker;
  /// Without this, nothing follows the arrival.
  Ref<Prefab> arrivalEffectPrefab;
  Ref<Transform> startPoint;
  Ref<Prefab> startEffectPrefab;
  Ref<Prefab> impactEffectPrefab;
  float startEffectDelay = 0;
  float impactEffectDelay = 0;
  float beamInterval = 0;
  /// One sound for the volley, rather than one for each beam.
  bool soundAtStart = false;
  Vec3 hitNormal = kZero;

 private:
  /// The volley goes on to the point it was fired at, wherever the target point is moved meanwhile.
  Routine BeamSequence(Vec3 hitPoint);
  void PlayStartEffect();

  Ref<ParticleSystem> startEffect;
  Ref<ParticleSystem> impactEffect;
  Ref<ParticleSystem> arrivalEffect;
};

/// Gathers on its owner, strikes with all its beams at once, and may fell what it strikes.
class BeamBurstDemo final : public BeamDemo {
 public:
  void Launch() override;
  void Strike();
  void ClearBeams();

  Ref<Prefab> sourceEffectPrefab;
  Ref<Prefab> endEffectPrefab;
  /// What becomes of the target, after this long.
  float targetDelay = 0;
  bool drop = false;
  float dropDistance = 0;
  float dropDuration = 0;
  bool autoDestroy = false;
  float destroyDelay = 0;

 private:
  void FellTarget();

  Ref<GameObject> sourceEffect;
};

}  // namespace pebblor
