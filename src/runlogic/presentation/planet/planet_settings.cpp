/*
 * Passes tunnel values from the planet view on to its renderer, either one at a time or as a
 * batch. Each setter stores the value here and calls the renderer's setter of the same name, which
 * drops a value it already has and otherwise schedules a write. The values flow one way: what a
 * preset sets in the renderer does not come back here.
 */
#include "runlogic/presentation/planet/planet_settings.h"

#include "runlogic/presentation/planet/planet_renderer.h"

namespace pebblor {

// A value that differs from the renderer's own ends its preset, except for the fade, so a batch
// sent after a preset replaces that preset's numbers. The switch stops only this batch; the single
// setters work regardless.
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

// The renderer raises this flag at a write and does not lower it, so a caller that waits for the
// next write has to clear it first.
bool PlanetSettings::IsApplied() const { return target->applied; }

void PlanetSettings::SetApplied(bool applied) { target->applied = applied; }

void PlanetSettings::SetLayerWeight(int layer, float value) {
  KeepLayer(layer, &PlanetLayer::weight, value, &PlanetRenderer::SetLayerWeight);
}

void PlanetSettings::SetLayerSpeedX(int layer, float value) {
  KeepLayer(layer, &PlanetLayer::speedX, value, &PlanetRenderer::SetLayerSpeedX);
}

void PlanetSettings::SetLayerSpeedY(int layer, float value) {
  KeepLayer(layer, &PlanetLayer::speedY, value, &PlanetRenderer::SetLayerSpeedY);
}

void PlanetSettings::SetLayerScale(int layer, float value) {
  KeepLayer(layer, &PlanetLayer::scale, value, &PlanetRenderer::SetLayerScale);
}

void PlanetSettings::SetLayerSharpness(int layer, float value) {
  KeepLayer(layer, &PlanetLayer::sharpness, value, &PlanetRenderer::SetLayerSharpness);
}

// The number is kept here as given, while the renderer raises it to at least 3. A kept 2 therefore
// differs from the renderer's 3 at each Apply and counts as an edit every time.
void PlanetSettings::SetSegments(int value) { Keep(segments, value, &PlanetRenderer::SetSegments); }

void PlanetSettings::SetTwist(float value) { Keep(twist, value, &PlanetRenderer::SetTwist); }

void PlanetSettings::SetGlobalSpeed(float value) { Keep(globalSpeed, value, &PlanetRenderer::SetGlobalSpeed); }

void PlanetSettings::SetSpeedFade(float value) { Keep(speedFade, value, &PlanetRenderer::SetSpeedFade); }

void PlanetSettings::SetRepeatsAlong(float value) { Keep(repeatsAlong, value, &PlanetRenderer::SetRepeatsAlong); }

void PlanetSettings::SetFade(float value) { Keep(fade, value, &PlanetRenderer::SetFade); }

void PlanetSettings::SetDepth(float value) { Keep(depth, value, &PlanetRenderer::SetDepth); }

void PlanetSettings::SetLength(float value) { Keep(length, value, &PlanetRenderer::SetLength); }

void PlanetSettings::SetFarColor(Color value) { Keep(farColor, value, &PlanetRenderer::SetFarColor); }

void PlanetSettings::SetLayerTint(Color value) { Keep(layerTint, value, &PlanetRenderer::SetLayerTint); }

template <class Value>
void PlanetSettings::Keep(Value& kept, Value value, void (PlanetRenderer::*hand)(Value)) {
  kept = value;
  ((*target).*hand)(value);
}

void PlanetSettings::KeepLayer(int layer, float PlanetLayer::* field, float value,
                               void (PlanetRenderer::*hand)(int, float)) {
  // The bounds check throws for a layer outside 0 to 3 before the renderer is touched.
  layers.at(layer).*field = value;
  ((*target).*hand)(layer, value);
}

}  // namespace pebblor
