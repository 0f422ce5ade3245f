#pragma once

#include <string>

#include "engine/input/devices.h"
#include "engine/scene/prefab.h"

namespace pebblor {

class Animator;
class ParticleSystem;
class ShowcaseAnimatorTrigger;
class TextLabel;

/// A showcase's list of effects: keys step through it, a label names the selected one, and the left mouse button fires.
class EffectSelector : public Component {
 public:
  void Start() override { RefreshLabel(); }
  /// Goes round at both ends.
  void Cycle(int step);

  Ref<TextLabel> label;
  bool showLabel = true;
  int index = 0;

 protected:
  virtual int EntryCount() const = 0;
  virtual std::string Caption() const = 0;
  /// The right mouse button also selects the next.
  void ReadCycleKeys(Key previous, Key next);

 private:
  void RefreshLabel();
};

/// A selector that can turn itself a little after each shot. Six steps of either sequence bring it back.
class SteppingSelector : public EffectSelector {
 public:
  /// A small wobble.
  void StepA();
  /// A sweep to either side, then up and down.
  void StepB();

  bool stepA = false;
  bool stepB = false;
  int stepCounter = 0;

 protected:
  explicit SteppingSelector(float sweepDegrees) : sweepDegrees(sweepDegrees) {}
  void ApplySteps();

 private:
  void Turn(Vec3 degrees);

  float sweepDegrees;
};

struct FloatRange {
  float Draw() const;

  float min = 0;
  float max = 0;
};

struct TurretEntry {
  std::string name;
  Ref<Prefab> projectile;
  Ref<Prefab> flash;
  FloatRange force;
  bool autoFire = false;
  float fireInterval = 0;
  /// How many of the extra muzzles fire too.
  bool multiShot = false;
  int shotCount = 0;
  Ref<Prefab> shell;
  bool spawnShell = false;
};

/// A turret that the viewer turns and fires.
class TurretLauncher final : public SteppingSelector {
 public:
  TurretLauncher() : SteppingSelector(25) {}

  void Update() override;
  void Fire();

  List<TurretEntry> entries;
  Ref<Transform> muzzle;
  List<Ref<Transform>> extraMuzzles;
  Ref<Transform> flashPoint;
  Ref<Transform> shellPoint;
  Ref<Animator> animator;
  Ref<ShowcaseAnimatorTrigger> trigger;
  bool useTrigger = true;
  /// Added to every entry's interval of automatic fire.
  float extraDelay = 0;
  bool addTorque = false;
  FloatRange torque;

 private:
  int EntryCount() const override { return entries.Count(); }
  std::string Caption() const override { return entries[index].name; }
  void ReadTrigger();

  float timer = 0;
  bool firing = false;
};

struct LaunchEntry {
  std::string name;
  Ref<Prefab> projectile;
  FloatRange force;
  bool addTorque = false;
  FloatRange torque;
};

/// Shoots the selected projectile from a fixed muzzle.
class EffectLauncher final : public SteppingSelector {
 public:
  EffectLauncher() : SteppingSelector(5) {}

  void Update() override;
  void Fire();

  List<LaunchEntry> entries;
  Ref<Transform> muzzle;
  Ref<ParticleSystem> muzzleParticles;

 private:
  int EntryCount() const override { return entries.Count(); }
  std::string Caption() const override { return entries[index].name; }
};

struct SpawnEntry {
  std::string name;
  Ref<Prefab> prefab;
  Ref<Transform> spawnPoint;
};

/// Places the selected effect at its own point.
class EffectSpawnCycler final : public SteppingSelector {
 public:
  EffectSpawnCycler() : SteppingSelector(25) {}

  void Update() override;
  void Fire();

  List<SpawnEntry> entries;

 private:
  int EntryCount() const override { return entries.Count(); }
  std::string Caption() const override;
};

struct MouseSpawnEntry {
  std::string name;
  float heightOffset = 0;
  Ref<Prefab> prefab;
};

/// Places the selected effect on the surface under the mouse.
class MouseEffectSpawner final : public EffectSelector {
 public:
  void Update() override;

  List<MouseSpawnEntry> entries;

 private:
  int EntryCount() const override { return entries.Count(); }
  std::string Caption() const override;
};

}  // namespace pebblor
