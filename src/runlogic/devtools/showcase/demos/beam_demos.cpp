/*
 * Plays two beam attacks, a volley fired in sequence and a burst struck in one go, both drawing
 * their curves through DrawBeam. The volley runs from Launch, where the projectile follows its
 * owner's anchor, through Release, where the motion takes it to the marker, to OnArrive, which
 * starts the beams. The burst has Launch and Strike as separate steps, and its lines stay listed
 * until ClearBeams.
 */
#include "runlogic/devtools/showcase/demos/beam_demos.h"

#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"
#include "runlogic/devtools/showcase/effects/motion_effects.h"

namespace pebblor {

void BeamDemo::DrawBeam(const BeamPath& path, Vec3 end) {
  // Measured before anything moves. If the path ends at (4, 0, 0) and the new end is (6, 1, 0),
  // the points after the origin shift by (2, 1, 0), which roughly keeps the curve's shape.
  const Vec3 offset = end - path.Last()->Position();
  for (int i = 1; i < path.Count(); ++i) path[i]->Translate(offset, Space::World);
  path.Last()->SetPosition(end);

  const auto line = Instantiate<LineRenderer>(linePrefab, GetTransform()->Root());
  line->positions = BezierPath::Sample(path, segmentsPerCurve);
  line->SetPosition(0, path.First()->Position());
  line->SetEnabled(true);
  line->GetGameObject()->SetActive(true);
  lines.Add(line);
}

void BeamVolleyDemo::Awake() {
  startEffect = Instantiate<ParticleSystem>(startEffectPrefab, GetTransform()->Root());
  impactEffect = Instantiate<ParticleSystem>(impactEffectPrefab, GetTransform()->Root());
  if (arrivalEffectPrefab) arrivalEffect = Instantiate<ParticleSystem>(arrivalEffectPrefab);
  motion->arrived.Add({this, &BeamVolleyDemo::OnArrive});
}

void BeamVolleyDemo::Launch() {
  follower.Attach(anchorName, owner, projectile);
  stage->SetPositionAndRotation(owner->Position(), owner->Root()->Rotation());
}

void BeamVolleyDemo::Release() {
  // The follower must let go first, or its update would pull the projectile back to the anchor
  // while the motion moves it. The marker's position is read once here, so moving it later doesn't
  // bend the flight.
  follower.Detach();
  motion->mover = projectile;
  motion->startPoint = projectile->Position();
  motion->endPoint = marker->Position();
  motion->fixedRotation = marker->Rotation();
  motion->Play();
}

void BeamVolleyDemo::OnArrive() {
  if (!arrivalEffect) return;
  arrivalEffect->GetTransform()->SetPositionAndRotation(marker->Position(), marker->Rotation());
  arrivalEffect->Play();
  lines.Clear();
  StartCoroutine(BeamSequence(targetPoint));
}

Routine BeamVolleyDemo::BeamSequence(Vec3 hitPoint) {
  startEffect->GetTransform()->SetPositionAndRotation(startPoint->Position(), startPoint->Rotation());
  impactEffect->GetTransform()->SetPosition(hitPoint);
  StandOn(*impactEffect->GetTransform(), hitNormal);
  if (soundAtStart) PlayOnce(audioSource, clip);
  // With an interval of 0.2 and a start effect delay of 0.05, three beams appear at about 0, 0.2
  // and 0.4 seconds and their start effects at 0.05, 0.25 and 0.45. The same two effect objects
  // are replayed for each beam.
  for (int i = 0; i < paths.Count(); ++i) {
    DrawBeam(paths[i], hitPoint);
    EffectTimer::After(this, {this, &BeamVolleyDemo::PlayStartEffect}, startEffectDelay);
    EffectTimer::After(this, {this, [this] { impactEffect->Play(); }}, impactEffectDelay);
    co_yield Wait::Seconds(beamInterval);
  }
}

void BeamVolleyDemo::PlayStartEffect() {
  startEffect->Play();
  if (!soundAtStart) PlayOnce(audioSource, clip);
}

void BeamBurstDemo::Launch() {
  // The effect of an earlier launch is told to scale away before the field is overwritten, as the
  // reference to it is lost after that.
  if (const auto fade = sourceEffect ? sourceEffect->GetComponent<CurveScale>() : nullptr) fade->Play();
  const Vec3 ownerPosition = owner->Position();
  sourceEffect = Instantiate(sourceEffectPrefab, GetTransform());
  sourceEffect->GetTransform()->SetLocalPosition(ownerPosition);
  GetTransform()->SetPosition({ownerPosition.x, 0, ownerPosition.y});
  follower.Bind(owner, GetTransform());
  PlayOnce(audioSource, clip);
}

void BeamBurstDemo::Strike() {
  for (const BeamPath& path : paths) DrawBeam(path, targetPoint);
  Instantiate(endEffectPrefab)->GetTransform()->SetPosition(targetPoint);
  if (target) EffectTimer::After(this, {this, &BeamBurstDemo::FellTarget}, targetDelay);
}

void BeamBurstDemo::FellTarget() {
  // The target was there when the timer was set, but may have been destroyed during the delay.
  if (!target) return;
  if (autoDestroy) AutoDestroyEffect::Doom(target->GetGameObject(), destroyDelay);
  if (!drop) return;
  const auto fall = target->GetGameObject()->AddComponent<ProjectileMotion>();
  fall->startPoint = target->Position();
  fall->endPoint = fall->startPoint + kDown * dropDistance;
  fall->duration = dropDuration;
  fall->Play();
}

void BeamBurstDemo::ClearBeams() {
  for (const auto& line : lines) {
    // A line's object may have been destroyed elsewhere, which leaves an empty reference in the
    // list.
    if (line) Destroy(line->GetGameObject());
  }
  lines.Clear();
}

}  // namespace pebblor
