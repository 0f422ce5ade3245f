#pragma once

#include <string>

#include "runlogic/devtools/showcase/demos/casting.h"

namespace pebblor {

class ParticleSystem;
class ShowcaseEffect;
class TrailRenderer;

/// Brings strikes down on its target from random points above. Their prefabs must remove themselves.
class StrikeRainDemo final : public Component, public ITargetedEffect {
 public:
  void Launch() override { StartCoroutine(StrikeSeries()); }

  Ref<Prefab> sourceEffectPrefab;
  Ref<Prefab> impactEffectPrefab;
  Ref<Prefab> linePrefab;
  int strikeCount = 0;
  float interval = 0;
  float radius = 0;
  Vec3 offset = kZero;

 private:
  Routine StrikeSeries();
};

/// Trembles while it charges, then lets an effect loose on the first thing near.
class ChargeReleaseDemo final : public Component {
 public:
  void Start() override;
  void Release();

  float chargeTime = 0;
  float shakeAmplitude = 0;
  float shakeInterval = 0;
  Ref<Transform> searchOrigin;
  TargetQuery query;
  Ref<ShowcaseEffect> releaseEffect;
  /// Played when there is nothing near.
  Ref<ShowcaseEffect> fallbackEffect;
  Ref<AudioSource> audioSource;
  Ref<AudioClip> clip;
  float soundDelay = 0;

 private:
  void ShakeStep();
  void EndCharge();

  Vec3 restPosition = kZero;
};

/// Draws trails behind two of its owner's bones during a swing, and marks the ground and the target at the hit.
class TrailSlashDemo final : public Component, public ITargetedEffect {
 public:
  void Awake() override;
  void Launch() override;
  void Hit();
  void Update() override;

  Ref<Prefab> trailPrefab;
  std::string firstBoneName;
  std::string secondBoneName;
  Ref<Prefab> groundEffectPrefab;
  Ref<Prefab> impactEffectPrefab;

 private:
  struct Streak {
    void Begin(std::string_view boneName, Ref<Transform> root);

    Ref<TrailRenderer> trail;
    AnchorFollower follower;
  };

  Streak first;
  Streak second;
};

/// A creature that turns to the first target it finds, hurries when it is close, and bursts. Its clips move it.
class ChargingCreatureDemo final : public Component {
 public:
  void Start() override;
  void Update() override;

  void FlashA();
  void FlashB();
  void Burst();

  Ref<Prefab> flashPrefabA;
  Ref<Prefab> flashPrefabB;
  Ref<Prefab> burstPrefab;
  TargetQuery query;
  Ref<Animator> animator;
  /// Within this distance its animation is sped up, once.
  float triggerDistance = 0;
  float speedFactor = 0;
  std::string attackState;
  Ref<Component> body;
  Ref<Transform> debrisRoot;
  float burstForce = 0;
  Ref<AudioSource> audioSource;
  Ref<AudioClip> flashSoundB;
  Ref<AudioClip> burstSound;

 private:
  void PlayHere(Ref<ParticleSystem> effect);

  Ref<Transform> target;
  Ref<ParticleSystem> flashA;
  Ref<ParticleSystem> flashB;
  Ref<ParticleSystem> burst;
  List<Ref<Transform>> debrisPieces;
  bool spedUp = false;
};

}  // namespace pebblor
