/*
 * Casts a ray for each particle along the path that its velocity covers in one frame, and ends
 * those that hit something. The hits are kept until the next update, so that handlers can ask for
 * the details.
 */
#include "engine/physics/particle_collider.h"

#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"

namespace pebblor {

void ParticleCollider::Update() {
  hits.Clear();
  List<Ref<GameObject>> struck;
  for (Particle& particle : GetComponent<ParticleSystem>()->Particles()) {
    const auto hit =
        Physics::Raycast({particle.position, particle.velocity}, Length(particle.velocity) * Time::DeltaTime());
    if (!hit) continue;
    particle.age = particle.lifetime;
    hits.Add(*hit);
    struck.AddUnique(hit->collider->GetGameObject());
  }
  // Sent after the loop, so a handler that calls GetCollisionEvents finds the frame's full list of
  // hits.
  for (const auto& other : struck) GetGameObject()->SendMessage(&IParticleCollisionHandler::OnParticleCollision, other);
}

void ParticleCollider::GetCollisionEvents(Ref<GameObject> other, List<RaycastHit>& events) const {
  events.Clear();
  for (const RaycastHit& hit : hits) {
    // The collider may have been destroyed since the hit was stored.
    if (hit.collider && hit.collider->GetGameObject() == other) events.Add(hit);
  }
}

}  // namespace pebblor
