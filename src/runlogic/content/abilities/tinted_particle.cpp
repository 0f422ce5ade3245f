/*
 * Passes each call on to the particle reference, which must be set first; the two start-colour
 * setters replace each other's value.
 */
#include "runlogic/content/abilities/tinted_particle.h"

#include "engine/graphics/particle_system.h"

namespace pebblor {

void TintedParticle::Play() { particle->Play(); }

void TintedParticle::Stop() { particle->Stop(); }

void TintedParticle::UseGradient() { particle->SetStartColor(gradient); }

void TintedParticle::UseColour() { particle->SetStartColor(colour); }

}  // namespace pebblor
