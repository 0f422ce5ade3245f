#pragma once

#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

/// The base of the components that keep an object gently moving. All follow one sine wave of the game's unscaled clock,
/// so they stay in step with each other and go on while the game is paused.
class IdleMotion : public UiPanel {
 public:
  /// Radians a second.
  static constexpr float kDefaultSpeed = 5;

  /// The wave's present value, from -1 to 1.
  static float Wave(float speed);

  void Update() override;
  void OnDisable() override { Restore(); }
  /// Puts the object at rest.
  void Restore();

  float speed = kDefaultSpeed;

 protected:
  /// Runs once, before the first step or restore.
  virtual void Initialise() = 0;
  virtual void Step(float wave) = 0;
  virtual void Rest() = 0;

 private:
  void InitialiseOnce();

  bool initialised = false;
};

/// Moves an object to and fro along one axis.
class PositionBob final : public IdleMotion {
 public:
  float amplitude = 1;
  bool negativeDirection = false;
  bool vertical = false;
  /// Otherwise the object's own axes, as they are when it starts to move.
  bool worldAxes = true;
  /// Swings to both sides of the start, rather than to one.
  bool signedWave = false;
  /// Measures from the parent's origin, rather than from the start.
  bool absolute = false;

 private:
  void Initialise() override;
  void Step(float wave) override;
  void Rest() override;

  Vec3 startLocalPosition = kZero;
  Vec3 axis = kRight;
};

/// Rocks an object about its Z axis.
class RotationSway final : public IdleMotion {
 public:
  /// In degrees.
  float amplitude = 10;

 private:
  void Initialise() override;
  void Step(float wave) override;
  void Rest() override;

  Quat startLocalRotation = kIdentity;
};

/// Makes an object breathe.
class ScalePulse final : public IdleMotion {
 public:
  void OnEnable() override { Update(); }

  /// A share of the starting scale.
  float amplitude = 0.1f;

 private:
  void Initialise() override;
  void Step(float wave) override;
  void Rest() override;

  Vec3 startLocalScale = kOne;
};

}  // namespace pebblor
