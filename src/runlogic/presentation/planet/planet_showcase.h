#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "runlogic/presentation/planet/planet_presets.h"

namespace pebblor {

class TextLabel;

/// Steps through the tunnel's presets at a click or the space bar, and names the one on show.
class PlanetPresetCycler : public Component {
 public:
  void Start() override;
  void Update() override;

  bool fadeIn = true;
  Ref<TextLabel> label;

 private:
  void Show(PlanetPreset preset);

  PlanetPreset currentPreset = PlanetPreset::Aurora;
};

/// A camera that flies freely: the mouse turns it, the arrow keys or WASD move it, and Q and E lower and raise it.
class PlanetOrbitCamera : public Component {
 public:
  void Start() override;
  void Update() override;

  float lookSpeed = 150;
  float climbSpeed = 20;
  float moveSpeed = 20;
  /// While Control is held.
  float slowFactor = 0.25f;
  /// While Shift is held.
  float fastFactor = 3;

 private:
  void Turn();
  void Fly();

  float yaw = 0;
  float pitch = 0;
  Quat startRotation = kIdentity;
};

}  // namespace pebblor
