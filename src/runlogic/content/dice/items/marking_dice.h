#pragma once

#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

class KindMarkerTrio;
class KindParticleSet;

/// Deals every cell an offer of one to three common kinds, which its faces hand out. At level 1 the offers never run
/// out.
class DieKind081 final : public Die {
 public:
  /// A random kind of the cell's offer, or `None`.
  StatusKind TakeOneKind(Ref<Cell> from);
  List<StatusKind> TakeAllKinds(Ref<Cell> from);

  void OnActorSpawned() override;
  void DespawnActor() override;
  void ClearFaceOverrides() override;
  void OnSelectedChanged(bool selected) override;

  List<float> dealWeights = {0.5f, 0.35f, 0.15f};  ///< The chances of one, two and three kinds.
  List<StatusKind> offerKinds = {StatusKind::Ember, StatusKind::Dew, StatusKind::Moss};
  OrderedMap<int, List<StatusKind>> offers;  ///< By cell index.
  List<Ref<KindMarkerTrio>> markers;

 private:
  void Deal();
  void UpdateMarkers();
};

/// Remembers what lies on every cell when a turn starts; its faces bring that back.
class DieKind112 final : public ReactingDie<> {
 public:
  void ReapplyOnOwnCell(bool persistent, Ref<GameAction> parent);
  /// Also on the neighbours, there as timed items.
  void ReapplyAround(bool persistent, Ref<GameAction> parent);

  void OnActorSpawned() override;
  void DespawnActor() override;
  void KnockOut() override;
  void ClearFaceOverrides() override;
  void OnTurnStarted() override;
  void OnSelectedChanged(bool selected) override;
  void AfterAbilityEffect(Ref<AbilityEffectAction> action) override;

  OrderedMap<Ref<Cell>, List<StatusKind>> rememberedKinds;
  List<Ref<KindParticleSet>> markers;

 private:
  void Memorise();
  void RefreshMarkers();
  /// False when it remembers nothing of its cell.
  bool ReapplyHere(std::string_view line, bool persistent, Ref<GameAction> parent);
};

/// Marks two random cells every turn, or three after its first upgrade. What it drops on its own cell while that is
/// marked also falls on the other marks.
class DieKind116 final : public ReactingDie<DieCategory4> {
 public:
  void ChooseMarkedCells();

  void OnActorSpawned() override { EnsureMarkEffects(); }
  void DespawnActor() override;
  void KnockOut() override;
  void ClearFaceOverrides() override;
  void OnTurnStarted() override { ChooseMarkedCells(); }
  void OnSelectedChanged(bool selected) override;
  void LogCommandEvent(Ref<DieUpgradeDefinition> row, bool silent) override;
  bool CanPostReactToEffect(Ref<EffectAction> effect) override;

  List<Ref<Cell>> markedCells;
  List<Ref<ParticleSystem>> markerEffects;
  int markCount = 2;

 private:
  void EnsureMarkEffects();
  void AnswerEffect(Ref<GameAction> step, Ref<EffectAction> effect) override;
};

}  // namespace pebblor
