#pragma once

#include "runlogic/rules/statuses/status_effect.h"

// The statuses that keep overlays on the board and move them about.

namespace pebblor {

class CellEffectDefinition;

/// Keeps `count` bullseyes on the board, on new cells every turn. Its parameters add some or take some away.
class CellOverlayFieldStatus final : public StatusEffect {
 public:
  void OnAdded() override;
  void ApplyParameters(const std::string& parameters) override;
  void OnSettled() override { Refresh(); }
  void OnTurnStarted() override { Refresh(); }

  int count = 1;
  List<Ref<Cell>> cells;

 private:
  void AddOverlays(int added);
  void RemoveOverlays(int taken);
  void Refresh();
  void Cover(const List<Ref<Cell>>& candidates, int wanted);

  Ref<CellEffectDefinition> cellEffect;
};

/// A status with one overlay that wanders among the free cells, and goes when the status does.
class WanderingOverlayStatus : public StatusEffect {
 public:
  void OnRemoved() override;

  Ref<Cell> cell;

 protected:
  void Relocate();
  /// Called with the new overlay just before it is set on `cell`.
  virtual void Prepare(Ref<CellOverlay> overlay) {}

  Ref<CellEffectDefinition> cellEffect;
};

/// Reserves a new cell every turn for one die of the party.
class DieOverlayStatus final : public WanderingOverlayStatus {
 public:
  void OnAdded() override;
  void OnSettled() override;
  void OnTurnStarted() override { Relocate(); }

  Ref<Die> die;

 private:
  void Prepare(Ref<CellOverlay> overlay) override;
};

/// Moves a well every round; its parameters say which well, and what it drops.
class ConfiguredOverlayStatus final : public WanderingOverlayStatus {
 public:
  void ApplyParameters(const std::string& parameters) override;
  void OnSettled() override { MoveWell(); }
  void OnRoundChanged(int round) override { MoveWell(); }

  StatusKind kind = StatusKind::None;
  int count = 0;

 private:
  void MoveWell();
  /// Tells the well on `cell` what it drops, and shows it anew.
  void Configure();
};

}  // namespace pebblor
