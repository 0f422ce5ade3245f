#include "runlogic/presentation/planet/planet_settings.h"

#include "runlogic/presentation/planet/planet_renderer.h"

namespace pebblor {

void PlanetSettings::Apply() {
  if (!applyEnabled) return;
  for (int i = 0; i < kPlanetLayers; ++i) {
    target->SetLayerWeight(i, layers[i].weight);
    target->SetLayerSpeedX(i, layers[i].speedX);
    target->SetLayerSpeedY(i, layers[i].speedY);
    target->SetLayerScale(i, layers[i].scale);
    target->SetLayerSharpness(i, layers[i].sharpness);
  }
  target->SetSegments(segments);
  target->SetTwist(twist);
  target->SetGlobalSpeed(globalSpeed);
  target->SetSpeedFade(speedFade);
  target->SetRepeatsAlong(repeatsAlong);
  target->SetFade(fade);
  target->SetDepth(depth);
  target->SetLength(length);
}

bool PlanetSettings::IsApplied() const { return target->applied; }

void PlanetSettings::SetApplied(bool applied) { target->applied = applied; }

void PlanetSettings::SetLayerWeight(int layer, float value) {
  layers.at(layer).weight = value;
  target->SetLayerWeight(layer, value);
}

void PlanetSettings::SetLayerSpeedX(int layer, float value) {
  layers.at(layer).speedX = value;
  target->SetLayerSpeedX(layer, value);
}

void PlanetSettings::SetLayerSpeedY(int layer, float value) {
  layers.at(layer).speedY = value;
  target->SetLayerSpeedY(layer, value);
}

void PlanetSettings::SetLayerScale(int layer, float value) {
  layers.at(layer).scale = value;
  target->SetLayerScale(layer, value);
}

void PlanetSettings::SetLayerSharpness(int layer, float value) {
  layers.at(layer).sharpness = value;
  target->SetLayerSharpness(layer, value);
}

void PlanetSettings::SetSegments(int value) {
  segments = value;
  target->SetSegments(value);
}

void PlanetSettings::SetTwist(float value) {
  twist = value;
  target->SetTwist(value);
}

void PlanetSettings::SetGlobalSpeed(float value) {
  globalSpeed = value;
  target->SetGlobalSpeed(value);
}

void PlanetSettings::SetSpeedFade(float value) {
  speedFade = value;
  target->SetSpeedFade(value);
}

void PlanetSettings::SetRepeatsAlong(float value) {
  repeatsAlong = value;
  target->SetRepeatsAlong(value);
}

void PlanetSettings::SetFade(float value) {
  fade = value;
  target->SetFade(value);
}

void PlanetSettings::SetDepth(float value) {
  depth = value;
  target->SetDepth(value);
}

void PlanetSettings::SetLength(float value) {
  length = value;
  target->SetLength(value);
}

void PlanetSettings::SetFarColor(Color value) {
  farColor = value;
  target->SetFarColor(value);
}

void PlanetSettings::SetLayerTint(Color value) {
  layerTint = value;
  target->SetLayerTint(value);
}

}  // namespace pebblor
