/*
 * Plays effects whose values follow curves over time: a light's intensity, an object's scale, or
 * material properties. Prepare gathers what an effect works on, Play notes the start time, and
 * Update turns the time since then into a value and applies it. By default Start calls Prepare; an
 * effect played earlier than that may still lack its light or materials.
 */
#include "runlogic/devtools/showcase/effects/curve_effects.h"

#include "engine/core/time.h"
#include "engine/graphics/light.h"
#include "engine/graphics/renderer.h"
#include "runlogic/devtools/showcase/effects/effect_utilities.h"

namespace pebblor {

void ShowcaseEffect::Start() {
  if (prepareOnStart) Prepare();
  if (playOnStart) PlayDelayed();
}

void ShowcaseEffect::PlayDelayed() { EffectTimer::After(this, {this, &ShowcaseEffect::Play}, startDelay); }

float CurveTrack::Evaluate(float seconds) {
  // With a duration of 2 and a valueScale of 3, one second reads the curve at 0.5 and triples the
  // result. The duration must not be zero.
  const float time = seconds / duration;
  if (time > curve.EndTime()) finished = true;
  return curve.Evaluate(time) * valueScale;
}

void TrackEffect::Play() {
  playing = true;
  startTime = Time::Now();
  // Shows the first value at once, so nothing left from an earlier run is seen until the next
  // Update.
  Show(track.Evaluate(0));
}

float TrackEffect::Elapsed() const { return Time::Now() - startTime; }

void CurveLight::Prepare() {
  light = GetComponent<Light>();
  Show(track.Evaluate(0));
}

void CurveLight::Play() {
  light->GetGameObject()->SetActive(true);
  TrackEffect::Play();
}

void CurveLight::Stop() {
  playing = false;
  light->GetGameObject()->SetActive(false);
}

void CurveLight::Update() {
  if (!playing) return;
  Show(track.Evaluate(Elapsed()));
  // The value is shown before this test. With a curve ending at 1 and a duration of 2, the light
  // stops after one second, at curve time 0.5.
  if (stopAtEnd && Elapsed() >= track.curve.EndTime()) Stop();
}

void CurveLight::Show(float value) { light->intensity = value; }

void CurveScale::Update() {
  if (!playing) return;
  Show(track.Evaluate(Elapsed()));
  if (stopAtEnd && Elapsed() > track.curve.EndTime()) Stop();
}

void CurveMaterial::Prepare() {
  if (!root) root = GetTransform();
  startTime = Time::Now();
  // Without this, a second Prepare would keep driving the clones of the first.
  materials.Clear();
  for (const auto& renderer : root->GetComponentsInChildren<Renderer>(includeInactive)) {
    // Each renderer gets its own clones, so the changes do not reach other objects that share the
    // materials.
    renderer->sharedMaterials =
        renderer->sharedMaterials.Map([](const Ref<Material>& shared) { return shared->Clone(); });
    materials.AddRange(renderer->sharedMaterials);
  }
  ApplyAt(0);
}

void CurveMaterial::Play() {
  playing = true;
  startTime = Time::Now();
}

void CurveMaterial::Update() {
  if (playing) ApplyAt(Time::Now() - startTime);
}

void CurveMaterial::ApplyAt(float seconds) {
  // Bound by reference, so that the finished flag set by Evaluate stays in the binding. For the
  // kind None no property is written.
  for (auto& [track, name, kind] : bindings) {
    const float value = track.Evaluate(seconds);
    for (const auto& material : materials) {
      if (!material->HasProperty(name)) continue;
      if (kind == MaterialCurveKind::Float) material->SetFloat(name, value);
      if (kind == MaterialCurveKind::ColorAlpha) material->SetColor(name, material->GetColor(name).WithAlpha(value));
    }
  }
}

}  // namespace pebblor
