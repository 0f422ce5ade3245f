#pragma once

#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/presentation/planet/planet_presets.h"

namespace pebblor {

class PlanetRenderer;

/// The planet view of the run scene. It holds the values of the travel tunnel that scenes and animations drive, and
/// hands them to the renderer.
class PlanetSettings : public CachedBehaviour {
 public:
  /// Hands over every value but the colours.
  void Apply();
  bool IsApplied() const;
  void SetApplied(bool applied);

  /// Each stores its value and hands it over at once.
  void SetLayerWeight(int layer, float value);
  void SetLayerSpeedX(int layer, float value);
  void SetLayerSpeedY(int layer, float value);
  void SetLayerScale(int layer, float value);
  void SetLayerSharpness(int layer, float value);
  void SetSegments(int value);
  void SetTwist(float value);
  void SetGlobalSpeed(float value);
  void SetSpeedFade(float value);
  void SetRepeatsAlong(float value);
  void SetFade(float value);
  void SetDepth(float value);
  void SetLength(float value);
  void SetFarColor(Color value);
  void SetLayerTint(Color value);

  Ref<PlanetRenderer> target;
  /// Whether Apply does anything.
  bool applyEnabled = true;
  PlanetLayers layers = kDriftingLayers;
  int segments = 16;
  float twist = 0;
  float globalSpeed = 1;
  float speedFade = 0;
  float repeatsAlong = 1;
  float fade = 1;
  float depth = 0.702f;
  float length = 0;
  Color farColor = Color::kWhite;
  Color layerTint = Color::kWhite;
};

}  // namespace pebblor
