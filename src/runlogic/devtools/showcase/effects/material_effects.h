#pragma once

#include "runlogic/devtools/showcase/effects/curve_effects.h"
#include "runlogic/devtools/showcase/effects/effect_utilities.h"

namespace pebblor {

/// Draws objects once more with another material, for at least a minimum time after it was last played.
class MaterialOverlayEffect final : public ShowcaseEffect {
 public:
  void Play() override;
  void Stop() override;

  Ref<Material> overlayMaterial;
  float minimumTime = 0;
  /// Its own object, if there are none.
  List<Ref<GameObject>> targets;

 private:
  void StopAfter(float seconds);

  CapturedMaterials saved;
  float startTime = 0;
  bool applied = false;
};

/// Replaces its object's materials when it is prepared, and brings them back a while after it is played.
class MaterialSwapEffect final : public ShowcaseEffect {
 public:
  void Prepare() override;
  void Play() override;

  Ref<Material> swapMaterial;
  float duration = 0;

 private:
  CapturedMaterials captured;
};

/// Sets the render queue of the shared materials below it, and so of all that use them.
class RenderQueueOverride final : public Component {
 public:
  void Start() override;

  int renderQueue = 0;
};

/// How an afterimage looks.
struct GhostSettings {
  float lifetime = 0;
  Ref<Material> material;
  CurveTrack fade;
  /// For each of these in turn, the next component of its type is left out of the ghost.
  List<Ref<Component>> removeList;
};

/// A bare copy of an object's shapes, which fades where it stands and is then destroyed.
Ref<GameObject> SpawnAfterimage(Ref<GameObject> source, const GhostSettings& settings);

/// How often afterimages appear, and how they drift.
struct AfterimageSettings {
  GhostSettings ghost;
  /// Without `spawnOnce`, one appears at every interval while it plays.
  bool spawnOnce = false;
  float interval = 0;
  bool randomDirection = false;
  float forwardDistance = 0;
  float randomDistance = 0;
  float driftDuration = 0;
};

/// Sheds drifting afterimages of its object.
class AfterimageSpawner final : public ShowcaseEffect {
 public:
  void Prepare() override { source = GetGameObject(); }
  void Play() override;
  void Update() override;
  void SpawnNow();

  /// Gives the object's spawner, which is added if it has none, the settings of this one.
  Ref<AfterimageSpawner> CopyComponent(Ref<GameObject> destination) const;

  AfterimageSettings settings;

 private:
  Ref<GameObject> source;
  float timer = 0;
};

}  // namespace pebblor
