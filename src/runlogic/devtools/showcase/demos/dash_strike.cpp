/*
 * Jumps an object forward in a single frame and dresses the jump with particles, an afterimage, a
 * line, a sound and material effects. Start makes the particle systems and the line that Fire
 * later places and plays, so Fire has to come after it. Fire also starts the trail's clock, from
 * which Update sets the line's width until that width reaches zero.
 */
#include "runlogic/devtools/showcase/demos/dash_strike.h"

#include "engine/core/time.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/input/input.h"

namespace pebblor {

void DashStrike::Start() {
  startParticles = Instantiate<ParticleSystem>(startFxPrefab);
  endParticles = Instantiate<ParticleSystem>(endFxPrefab);
  line = Instantiate<LineRenderer>(linePrefab);
  line->SetPositionCount(pointCount);
  if (!lineOrigin) lineOrigin = GetTransform();
}

void DashStrike::Update() {
  if (!trailActive || !line) return;
  const float width = widthTrack.Evaluate(Time::Now() - trailStartTime);
  line->startWidth = line->endWidth = width;
  // The trail ends at the first frame whose width is not above zero, so the track must be positive
  // from the first Update after Fire.
  trailActive = width > 0;
}

void DashStrike::OnDestroy() {
  // These were instantiated without a parent, so destroying this object would not take them along.
  // The check covers an object destroyed before Start.
  for (const auto& part : List<Ref<Component>>{startParticles, endParticles, line}) {
    if (part) Destroy(part->GetGameObject());
  }
}

void DashStrike::Fire() {
  PlayAt(startParticles, startMarker);
  PlayAt(endParticles, endMarker);
  // Read before the move: taken after Translate, both ends of the trail would be the same point.
  const Vec3 from = lineOrigin->Position();
  SpawnAfterimageNow();
  GetTransform()->Translate(kForward * distance);
  DrawTrail(from, lineOrigin->Position());
  PlaySound();
  trailStartTime = Time::Now();
  trailActive = true;
  PlayOverlay();
  PlayMaterialCurve();
}

void DashStrike::PlayAt(Ref<ParticleSystem> particles, Ref<Transform> marker) {
  particles->GetTransform()->SetPositionAndRotation(marker->Position(), LookRotation(GetTransform()->Forward()));
  particles->Play();
}

void DashStrike::SpawnAfterimageNow() {
  if (useAfterimage)
    SpawnAfterimage(afterimageSource ? afterimageSource->GetGameObject() : GetGameObject(), afterimage);
}

void DashStrike::DrawTrail(Vec3 from, Vec3 to) {
  line->SetPositionCount(pointCount);
  for (int i = 0; i < pointCount; ++i) {
    // With five points the fractions are 0, 0.25, 0.5, 0.75 and 1, so the outer points lie on both
    // ends.
    line->SetPosition(i, Lerp(from, to, static_cast<float>(i) / static_cast<float>(pointCount - 1)));
  }
  line->GetGameObject()->SetActive(true);
}

void DashStrike::PlaySound() { PlayOnce(audioSource, sound); }

void DashStrike::PlayOverlay() {
  if (!useOverlay) return;
  if (!overlayEffect) {
    overlayEffect = GetGameObject()->AddComponent<MaterialOverlayEffect>();
    overlayEffect->minimumTime = overlayMinTime;
    overlayEffect->targets = overlayTargets;
    overlayEffect->overlayMaterial = overlayMaterial;
    overlayEffect->Prepare();
  }
  overlayEffect->Play();
}

void DashStrike::PlayMaterialCurve() {
  if (!useMaterialCurve) return;
  if (!curveEffect) {
    // Prepare is left to the new component's own Start, since prepareOnStart is true by default;
    // the bindings are in place by then.
    curveEffect = GetGameObject()->AddComponent<CurveMaterial>();
    curveEffect->bindings = {materialCurve};
  }
  curveEffect->Play();
}

void DashStrikeInput::Update() {
  if (Input::GetMouseButtonDown(button)) dash->Fire();
}

}  // namespace pebblor
