#pragma once

#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

/// Hoards the item kinds that its faces hand it, even from fight to fight, and scatters them when it is thrown first;
/// at level 1 twice over.
class DieKind094 final : public ReactingDie<DieCategory5> {
 public:
  void AddValues(const List<StatusKind>& kinds);

  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll) && roll->isFirstThrow; }
  std::string ExtraDescription() override;
  Ref<SaveRecord> ToSaveRecord() override;
  void LoadSaveRecord(Ref<SaveRecord> record, bool gearOnly) override;

  List<StatusKind> storedKinds;
  OrderedMap<StatusKind, int> kindCounts;

 private:
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override;
  void EmptyHoard();
};

/// Its faces snatch the items of the facing cell, and then turn into faces that throw the same kinds.
class DieKind123 final : public Die {
 public:
  void SetFaceKinds(const List<StatusKind>& kinds);
  void SetPendingKinds(const List<StatusKind>& kinds) { pendingKinds = kinds; }
  /// Lunges at the facing cell.
  void PlayStrike(Ref<GameAction> parent);

  void OnActorSpawned() override;
  void ClearFaceOverrides() override;
  std::string GetFaceInfoText(Ref<DieFace> face) override;
  List<Ref<Cell>> GetAimCells(Ref<Cell> target) override { return FacingCellIf(target, false); }
  List<Ref<Cell>> GetAimCellsAlt(Ref<Cell> target) override { return FacingCellIf(target, true); }

  List<StatusKind> faceKinds;     ///< Taken from the facing cell.
  List<StatusKind> pendingKinds;  ///< Cleared from its own.
  Ref<ParticleSystem> strikeEffect;
  bool hoverArmed = false;

 private:
  List<Ref<Cell>> FacingCellIf(Ref<Cell> target, bool hasItems) const;
};

/// Its faces charge it. When full, it drops one of each common kind on its cell; at level 2 it needs more, and also
/// scatters one of each.
class DieKind124 final : public ReactingDie<> {
 public:
  static constexpr int kUsualChargeMax = 3;

  void AddCharge(int amount, Ref<GameAction> parent);

  void ClearFaceOverrides() override;
  void LogCommandEvent(Ref<DieUpgradeDefinition> row, bool silent) override;
  std::string ExtraDescription() override;

  int chargeMax = kUsualChargeMax;
  int charge = 0;

 private:
  void Discharge(Ref<GameAction> step);
};

}  // namespace pebblor
