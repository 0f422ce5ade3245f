#pragma once

#include "engine/input/devices.h"
#include "runlogic/devtools/showcase/effects/material_effects.h"

namespace pebblor {

class LineRenderer;
class ParticleSystem;

/// Moves its object forward in one step, and dresses the move. A clip may also call the steps one by one.
class DashStrike final : public Component {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Fire();
  void SpawnAfterimageNow();
  void DrawTrail(Vec3 from, Vec3 to);
  void PlaySound();
  void PlayOverlay();
  void PlayMaterialCurve();

  float distance = 0;

  Ref<Prefab> linePrefab;
  /// The point whose way the trail shows; its own transform, unless the scene names one.
  Ref<Transform> lineOrigin;
  int pointCount = 0;
  CurveTrack widthTrack;

  Ref<Prefab> startFxPrefab;
  Ref<Transform> startMarker;
  Ref<Prefab> endFxPrefab;
  Ref<Transform> endMarker;
  Ref<AudioSource> audioSource;
  Ref<AudioClip> sound;

  bool useOverlay = false;
  Ref<Material> overlayMaterial;
  float overlayMinTime = 0;
  List<Ref<GameObject>> overlayTargets;

  bool useMaterialCurve = false;
  MaterialCurveBinding materialCurve;

  bool useAfterimage = false;
  /// Its own object, unless the scene names one.
  Ref<Component> afterimageSource;
  GhostSettings afterimage;

 private:
  void PlayAt(Ref<ParticleSystem> particles, Ref<Transform> marker);

  Ref<ParticleSystem> startParticles;
  Ref<ParticleSystem> endParticles;
  Ref<LineRenderer> line;
  float trailStartTime = 0;
  bool trailActive = false;
  Ref<MaterialOverlayEffect> overlayEffect;
  Ref<CurveMaterial> curveEffect;
};

/// Fires the dash beside it at the press of a mouse button.
class DashStrikeInput final : public Component {
 public:
  void Start() override { dash = GetComponent<DashStrike>(); }
  void Update() override;

  MouseButton button = MouseButton::Left;

 private:
  Ref<DashStrike> dash;
};

}  // namespace pebblor
