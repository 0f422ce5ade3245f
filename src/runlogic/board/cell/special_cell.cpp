/*
 * Sends out single particles by item kind for a cell and for a standalone emitter. Both pass their
 * three systems to EmitOne in the order Ember, Dew, Moss. Adding an item to a SpecialCell reaches
 * the first set through OnItemAdded.
 */
#include "runlogic/board/cell/special_cell.h"

#include "engine/graphics/particle_system.h"

namespace pebblor {
namespace {

// Any other kind emits nothing, so callers need not filter. The system for the given kind must be
// set.
void EmitOne(StatusKind kind, Ref<ParticleSystem> ember, Ref<ParticleSystem> dew, Ref<ParticleSystem> moss) {
  if (kind == StatusKind::Ember) ember->Emit(1);
  if (kind == StatusKind::Dew) dew->Emit(1);
  if (kind == StatusKind::Moss) moss->Emit(1);
}

}  // namespace

void SpecialCell::EmitFirstSet(StatusKind kind) { EmitOne(kind, firstSetKind1, firstSetKind2, firstSetKind3); }

void SpecialCell::EmitSecondSet(StatusKind kind) { EmitOne(kind, secondSetKind1, secondSetKind2, secondSetKind3); }

void SpecialCell::HideParticleObjects() {
  // The first system is required, while the other two may be left unset.
  markParticles->GetGameObject()->SetActive(false);
  if (altMarkParticles) altMarkParticles->GetGameObject()->SetActive(false);
  if (pointerParticles) pointerParticles->GetGameObject()->SetActive(false);
}

void SpecialCell::SetTargetActive(bool active) { targetObject->SetActive(active); }

void CellParticleEmitter::EmitBurst(StatusKind kind) { EmitOne(kind, kind1System, kind2System, kind3System); }

void CellParticleEmitter::StopAll() {
  for (const Ref<ParticleSystem>& system : {kind1System, kind2System, kind3System}) {
    // Particles already in the air are cleared too, so nothing lingers after the call.
    system->Stop(true, ParticleStop::StopEmittingAndClear);
  }
}

}  // namespace pebblor
