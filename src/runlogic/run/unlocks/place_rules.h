#pragma once

#include "runlogic/run/unlocks/unlock_rule.h"

// The unlock rules that stand at a place. The markers that they leave and clear are those of unlock_keys.h.

namespace pebblor {

/// The gardener: clears brambles, waits, leaves blossom, and moves on.
class UnlockRule01 final : public CountingRule {
 public:
  void OnStep() override;
};

/// The pedlar: waits at its place. The content picker moves it, and ends it.
class UnlockRule02 final : public UnlockRule {};

/// The stoker: seeks out brambles, clears them and ends. Once the player has its perk, it clears blossom and crystal
/// instead, leaves cinder, and moves on.
class UnlockRule03 final : public CountingRule {
 public:
  void OnStep() override;

 private:
  void Settle();
  void ClearAndLeave();
};

/// The creeper: seeks a place without brambles, clears its blossom, leaves brambles and ends. It gives up when it keeps
/// finding brambles.
class UnlockRule05 final : public CountingRule {
 public:
  void OnStep() override;
  /// Prefers places without brambles.
  void Relocate() override;
  Ref<SaveRecord> ToSaveRecord() const override;
  void FromSaveRecord(Ref<SaveRecord> record) override;

  int visits = 0;
};

/// The grazer: wanders and clears the brambles that it finds. It sleeps now and then, until brambles or a run wake it.
class UnlockRule07 final : public CountingRule {
 public:
  void OnStep() override;
  void OnRunStart() override { CountRuns(); }
  void OnDestination() override { Toggle(); }
  Ref<SaveRecord> ToSaveRecord() const override;
  void FromSaveRecord(Ref<SaveRecord> record) override;

  /// Falls asleep, or wakes.
  void Toggle();
  /// Wakes, or falls asleep at its second call while awake.
  void CountRuns();

  int runCount = 0;
};

/// The beekeeper: clears brambles, crystal and cinder, leaves blossom, and moves on.
class UnlockRule08 final : public CountingRule {
 public:
  void OnStep() override;
};

/// The digger: clears blossom and cinder, leaves crystal, and moves on. Until crystal is discovered, it only wanders.
class UnlockRule09 final : public CountingRule {
 public:
  void OnStep() override;
};

/// The wanderer: moves on with every step.
class UnlockRule11 final : public UnlockRule {
 public:
  void OnStep() override { Relocate(); }
};

/// The lantern: stays at its place, and clears brambles whenever they appear there.
class UnlockRule12 final : public CountingRule {
 public:
  void OnStep() override;
};

}  // namespace pebblor
