#pragma once

#include "runlogic/board/cell/cell.h"

namespace pebblor {

/// A cell that sparkles in the colour of each common item that it keeps, and that can be shown as a target.
class SpecialCell : public Cell {
 public:
  void EmitFirstSet(StatusKind kind);
  void EmitSecondSet(StatusKind kind) override;
  void OnItemAdded(StatusKind kind) override { EmitFirstSet(kind); }
  void HideParticleObjects() override;
  void SetTargetActive(bool active) override;

  Ref<ParticleSystem> firstSetKind1;
  Ref<ParticleSystem> firstSetKind2;
  Ref<ParticleSystem> firstSetKind3;
  Ref<ParticleSystem> secondSetKind1;
  Ref<ParticleSystem> secondSetKind2;
  Ref<ParticleSystem> secondSetKind3;
  Ref<GameObject> targetObject;
};

/// A particle system for each common item kind.
class CellParticleEmitter : public CachedBehaviour {
 public:
  void EmitBurst(StatusKind kind);
  void StopAll();

  Ref<ParticleSystem> kind1System;
  Ref<ParticleSystem> kind2System;
  Ref<ParticleSystem> kind3System;
};

}  // namespace pebblor
