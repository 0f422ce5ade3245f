/*
 * Small scene components that copy the camera's rotation, pulse a glow, change a parent or remove
 * a finished effect. GlowPulse must run Setup before Pulse, which scales the colour stored there
 * and so does not compound.
 */
#include "runlogic/presentation/effects/effect_helpers.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runlogic/framework/game_manager.h"

namespace pebblor {

void FaceCamera::Face() { CachedTransform()->SetRotation(Camera::Main()->GetTransform()->Rotation()); }

void GlowPulse::Setup() {
  if (!renderer) renderer = GetGameObject()->GetComponent<Renderer>();
  material = renderer->GetMaterial();
  baseColour = material->GetColor(property::kEmission);
}

void GlowPulse::Pulse() {
  // At intensity 3 a channel of 0.5 peaks at 1.5; the negative half of the sine would reach -1.5
  // and is cut to 0.
  const Color colour = baseColour * (std::sin(GameManager::Instance()->playClock * speed) * intensity);
  material->SetColor(property::kEmission,
                     {std::max(colour.r, 0.0f), std::max(colour.g, 0.0f), std::max(colour.b, 0.0f), colour.a});
}

void ParentByKey::Attach(const std::string& calledKey) {
  if (calledKey == key && parent) GetTransform()->SetParent(parent, true);
}

void ParticleAutoDestroy::Check() {
  if (!particles->IsPlaying()) Destroy(GetGameObject());
}

}  // namespace pebblor
