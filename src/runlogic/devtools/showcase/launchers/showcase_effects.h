#pragma once

#include <string>
#include <string_view>

#include "engine/core/curve.h"
#include "engine/scene/transform.h"

namespace pebblor {

class Animator;
class Material;
class ParticleSystem;

/// Shakes a camera while the shake that all of them share lasts. Each one wears that shake down.
class ShowcaseCameraShake final : public Component {
 public:
  static constexpr float kFirstAmount = 0.7f;
  static inline float shakeTime = 0;
  static inline float shakeAmount = kFirstAmount;

  void Awake() override;
  void OnEnable() override { restPosition = cameraTransform->LocalPosition(); }
  void Update() override;

  /// Its own, unless the scene names one.
  Ref<Transform> cameraTransform;
  float decreaseFactor = 1;

 private:
  Vec3 restPosition = kZero;
};

/// Starts the shared shake, in place of one that is under way.
class ShowcaseShakeTrigger final : public Component {
 public:
  void Shake();

  float duration = 0.08f;
  float amount = 0.1f;
};

/// Passes a shot on to an animator.
class ShowcaseAnimatorTrigger final : public Component {
 public:
  static constexpr std::string_view kTrigger = "Kick";

  void Play();

  Ref<Animator> animator;
};

/// Destroys its object when its time is up.
class ShowcaseTimedDestroy final : public Component {
 public:
  void Update() override;

  float lifetime = 10;

 private:
  float timer = 0;
};

/// Flies its object straight to a target, and gives up after its lifetime.
class ShowcaseLinearMover final : public Component {
 public:
  void Update() override;

  /// Ignored while it is in flight.
  void Launch(Vec3 target, Vec3 start, Vec3 heading, float unitsPerSecond);
  /// Places the object as far as it has come.
  void Apply();
  /// Moves on by a second's worth of its speed.
  void Step();
  void Stop();
  bool IsActive() const { return active; }

  float lifetime = 3;

 private:
  Vec3 startPosition = kZero;
  Vec3 targetPosition = kZero;
  Vec3 direction = kZero;
  float speed = 1;
  float progress = 0;
  float timer = 0;
  bool active = false;
};

struct ParticleColourEntry {
  std::string name;
  List<Ref<ParticleSystem>> systems;
  Gradient gradient;
};

/// Gives groups of particle systems their colours and their pace.
class ParticleColourApplier final : public Component {
 public:
  void Update() override;

  List<ParticleColourEntry> entries;
  float simulationSpeed = 1;
  bool applyOnce = false;
  bool applyEveryFrame = false;
};

/// Raises a value of its renderer's material to 1 for a moment, and lets it fall back to 0.
class ShaderPulse final : public Component {
 public:
  void Start() override;
  void OnEnable() override;
  void Update() override;

  void Restart();
  void Apply();

  float speed = 5;
  float holdTime = 0.1f;
  bool restartOnEnable = true;

 private:
  Ref<Material> material;
  float value = 0;
  float startTime = 0;
};

}  // namespace pebblor
