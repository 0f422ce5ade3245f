/*
 * Sets off shakes, prefabs and afterimages in answer to calls, nearby colliders or particle hits.
 * LocalShake, ProximitySpawner and PointSpawner remember what is already under way, so that a
 * repeated trigger does not start from a wrong place or make the same effect twice. AreaBurst
 * lends its targets a copy of a template spawner for a limited time, and works through its own
 * points in a coroutine.
 */
#include "runlogic/devtools/showcase/effects/spawners.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "runlogic/devtools/showcase/effects/material_effects.h"

namespace pebblor {

void LocalShake::Shake(float duration, float magnitude) {
  const auto oldest = GetComponent<LocalShake>();
  // During another shake the present position is already displaced, so it cannot serve as the
  // place to return to.
  restPosition = oldest == this ? GetTransform()->LocalPosition() : oldest->restPosition;
  StartCoroutine(ShakeRoutine(duration, magnitude));
}

Routine LocalShake::ShakeRoutine(float duration, float magnitude) {
  for (float remaining = duration; remaining > 0; co_yield Wait::NextFrame()) {
    // Each offset starts from the rest position, not the last one, so the object never strays
    // further than the magnitude.
    GetTransform()->SetLocalPosition(restPosition + Random::InsideUnitSphere() * magnitude);
    remaining -= Time::DeltaTime();
  }
  GetTransform()->SetLocalPosition(restPosition);
  Destroy(this);
}

void CameraShakeTrigger::ShakeCamera() {
  Camera::Main()->GetGameObject()->AddComponent<LocalShake>()->Shake(duration, magnitude);
}

void ProximitySpawner::Update() {
  const Vec3 position = GetTransform()->Position();
  const List<Ref<Collider>> found = query.Find(position);
  for (const auto& collider : found) {
    // A tracked collider may have been destroyed since the last frame, so the reference is tested
    // before its name is read.
    if (tracked.Any([&](const Ref<Collider>& known) { return known && known->Name() == collider->Name(); })) continue;
    Instantiate(prefab, position, kIdentity);
    tracked.Add(collider);
  }
  // Forgetting what has left the range lets it set off the prefab again when it returns.
  tracked.RemoveIf([&](const Ref<Collider>& known) { return !found.Contains(known); });
}

void AreaBurst::Trigger() {
  for (const auto& collider : query.Find(GetTransform()->Position())) {
    if (collider->GetComponent<AfterimageSpawner>()) continue;
    cue.Apply(collider->GetTransform());
    const auto spawner = afterimageTemplate->CopyComponent(collider->GetTransform()->Root()->GetGameObject());
    // CopyComponent leaves the source out; without this call the spawner would have nothing to
    // copy.
    spawner->Prepare();
    spawner->PlayDelayed();
    Destroy(spawner, effectLifetime);
  }
  StartCoroutine(SpawnSequence());
}

Routine AreaBurst::SpawnSequence() {
  // The loop keeps its place in the list across the waits, so the points must not be changed while
  // it runs. Three points at 0.5 s go off at 0, 0.5 and 1 s.
  for (const auto& point : spawnPoints) {
    InstantiateAt(prefab, point, GetTransform());
    co_yield Wait::Seconds(interval);
  }
}

void CollisionImpactSpawner::OnParticleCollision(Ref<GameObject> other) {
  particles->GetCollisionEvents(other, events);
  if (events.IsEmpty()) return;
  const RaycastHit& hit = events.First();
  // The offset is multiplied on the right, so it turns the effect about its own axes after it
  // faces along the normal.
  Destroy(Instantiate(impactPrefab, hit.point, LookRotation(hit.normal) * Euler(rotationOffset)), lifetime);
}

void PointSpawner::Spawn() {
  if (std::exchange(spawned, true)) return;
  const auto copy = Instantiate(prefab);
  copy->GetTransform()->SetPosition(point->Position());
  if (alignRotation) copy->GetTransform()->SetRotation(point->Rotation());
  if (const auto system = copy->GetComponent<ParticleSystem>()) system->Play();
}

}  // namespace pebblor
