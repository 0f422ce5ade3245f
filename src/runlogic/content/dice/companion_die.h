#pragma once

#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

/// The companion, which walks with the party on the guided run. Continuing a saved run always makes one. At level 1 it
/// sheds its seals after every fight; at level 2 it rolls twice when it is thrown last.
///
/// It is never destroyed, only taken off the board. Called back afterwards, it is a guest that keeps its cell.
class DieKind002 final : public ReactingDie<> {
 public:
  /// These three make every face an Ember, a Dew or a Moss, for good: a saved run keeps the filled faces.
  void FillFacesWithFixedFace() { FillFacesWith(StatusKind::Ember); }
  void FillFacesWithSecondFace() { FillFacesWith(StatusKind::Dew); }
  void FillFacesWithThirdFace() { FillFacesWith(StatusKind::Moss); }

  void Bind(const DieBinding& binding) override;
  void OnActorReady() override { RefreshFaces(true, true); }
  void DespawnActor() override;
  void DestroyDie() override { DespawnActor(); }
  bool LeavesCellOnReturn() override;
  bool CanLeaveCellNow(Ref<GameAction> action) override;
  bool AcceptsDieToDie(Ref<GameAction> action) override { return false; }
  bool CanPreReactToRollGroup(Ref<RollGroupAction> group) override { return IsOwnGroup(group) && group->isLastThrow; }
  void OnEncounterFinished(Ref<EncounterDefinition> encounter, Ref<ChallengeDefinition> result, int turn) override;
  Ref<SaveRecord> ToSaveRecord() override;
  void LoadSaveRecord(Ref<SaveRecord> record, bool gearOnly) override;

  bool removed = false;  ///< It has been taken off the board before.

 private:
  void BeforeThrow(Ref<RollGroupAction> group) override;
  void FillFacesWith(StatusKind itemKind);
  /// The faces that its level alone gives it, which is all that a record without faces brings back.
  List<Ref<DieFace>> FacesOfLevel() const;
};

}  // namespace pebblor
