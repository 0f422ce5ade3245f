#pragma once

#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/foes/foe_die.h"

namespace pebblor {

/// A foe whose charges and seals outlive the run, in the profile. It leaves a fight after three charges, and at eight
/// in all it transforms for good. It hops every turn, and rolls when a Dew lands around it.
class DieKind022 final : public FoeDie<DieCategory5> {
 public:
  static constexpr int kChargesToLeave = 3;
  static constexpr int kChargesToTransform = 8;
  /// Its record in the profile, and that record's keys.
  static constexpr std::string_view kRecordId = "ChargingDie";
  static constexpr std::string_view kChargesKey = "charges";
  static constexpr std::string_view kSealedKey = "sealed";
  /// The encounter's die message when it leaves fully charged.
  static constexpr const char* kChargedMessage = "FullyCharged";

  void AddCharges(int amount, Ref<GameAction> parent);
  void QueueSealFeedback(Ref<GameAction> parent);
  void QueueBumpToward(Ref<GameAction> parent, Ref<Cell> target) { QueueLunge(this, target, parent); }

  List<int> GetAllowedFaces(Ref<RollRecord> record) override;
  void OnActorSpawned() override;
  void OnActorReady() override { actor->ShowSealedMarkers(sealedFaces); }
  void DespawnActor() override;
  bool AcceptsDieToDie(Ref<GameAction> action) override { return false; }
  bool AcceptsPost(Ref<GameAction> action) override;
  bool CanPostReactToEffect(Ref<EffectAction> effect) override;
  /// Fills in the charges that it lacks to transform.
  std::string FormatDescription(const std::string& text) override;
  /// On the charging face, tells the charges that it lacks to leave.
  std::string GetFaceInfoText(Ref<DieFace> face) override;

  int encounterCharges = 0;
  int storedCharges = 0;
  bool transformed = false;

 private:
  void AfterEffect(Ref<EffectAction> effect) override;
  void AfterOther(Ref<GameAction> action) override;
  bool AllFacesSealedHit(Ref<GameAction> action);
  void BlockRolledFace(Ref<RollAction> roll);
  void LoadFromProfile();
  void WriteTo(Ref<SaveRecord> record) const;
  void QueueTransformSignal(Ref<GameAction> parent);
  void TakeFinalForm();
  void PlayChargeFeedback();
  void PlaySealFeedback();
  void PlayRowEffect();

  Ref<ParticleSystem> chargeEffect;
  Ref<ParticleSystem> sealEffect;
  Ref<ParticleSystem> rowEffect;
  Ref<ParticleSystem> transformEffect;
  bool firstRollDone = false;
};

}  // namespace pebblor
