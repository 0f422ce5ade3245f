#pragma once

#include <string_view>

#include "runlogic/rules/stages/stage.h"

// The stages that mark cells, anew every turn.

namespace pebblor {

class ParticleSystem;
class TintedParticle;

/// The run variable that a counted throw sets back to 0 on the two scoring stages; goals can test it.
inline constexpr std::string_view kSinceThrowVariable = "sinceThrow";

/// A stage with a number of marked cells, which effects can add to or take from. One cell may be marked twice.
class MultiMarkStage : public ReactingStage {
 public:
  void Begin() override;
  void Dispose() override;
  void OnTurnStarted(int turn) override { Refresh(); }

  /// Draws all the marked cells anew.
  void Refresh();
  void AddMarks(int count);
  void RemoveMarks(int count);

  List<Ref<Cell>> markedCells;
  int markCount = 0;

 protected:
  explicit MultiMarkStage(std::string_view markerPrefab) : markerPrefab(markerPrefab) {}

  bool FollowsTurns() const override { return true; }
  virtual void PlaceMarkers();

 private:
  std::string_view markerPrefab;
  /// Marker i stands on marked cell i.
  List<Ref<ParticleSystem>> markers;
};

/// Every throw changes the quota's points, and one onto a marked cell earns a bonus as well.
class MarkedCellsStage final : public MultiMarkStage {
 public:
  MarkedCellsStage();

  void Configure(int newBonus, int newMarkCount, int newPerThrowChange);
  /// Carries on with the cells and values of a stage of its own kind.
  void TakeOver(Ref<Stage> previous) override;
  void Dispose() override;

  int bonus = 0;
  int perThrowChange = 0;

 private:
  void PlaceMarkers() override;
  bool IsCountedThrow(Ref<RollAction> roll) override;
  void HandleThrow(Ref<RollAction> roll) override;
};

/// What a die on a marked cell drops on that cell becomes a Spark.
class KindSwapCellsStage final : public MultiMarkStage {
 public:
  KindSwapCellsStage();

  void OnTurnStarted(int turn) override;
  bool AcceptsPre(Ref<GameAction> action) override;
  FloatCoroutine PreReact(Ref<GameAction> action) override;
};

/// A throw onto the one target cell brings items down on it.
class TargetCellStage final : public ReactingStage {
 public:
  /// `None` draws a common kind for each item.
  void Configure(StatusKind kind, int count);
  void Begin() override;
  void Dispose() override;
  void OnTurnStarted(int turn) override { MoveTarget(false); }

  Ref<Cell> targetCell;

 private:
  bool FollowsTurns() const override { return true; }
  bool IsCountedThrow(Ref<RollAction> roll) override;
  void HandleThrow(Ref<RollAction> roll) override;
  /// `fromScene` prefers the cell that the scene remembers to a random one.
  void MoveTarget(bool fromScene);
  void UpdateMarkerLook();

  Ref<TintedParticle> marker;
  StatusKind itemKind = StatusKind::None;
  int itemCount = 0;
};

/// A stage that seals dice by where they are thrown against its one marked cell.
class SealingMarkStage : public ReactingStage {
 public:
  void Begin() override;
  void OnTurnStarted(int turn) override { MoveMarker(); }

  Ref<Cell> markedCell;

 protected:
  explicit SealingMarkStage(std::string_view markerPrefab) : markerPrefab(markerPrefab) {}

  bool FollowsTurns() const override { return true; }
  void HandleThrow(Ref<RollAction> roll) override;

  Ref<ParticleSystem> marker;

 private:
  void MoveMarker();

  std::string_view markerPrefab;
};

/// Seals a die that is thrown onto the marked cell.
class MarkedCellCommandStage final : public SealingMarkStage {
 public:
  MarkedCellCommandStage();

 private:
  bool IsCountedThrow(Ref<RollAction> roll) override;
};

/// Seals the die of the first round unless it is thrown onto the marked cell.
class UnmarkedCellCommandStage final : public SealingMarkStage {
 public:
  UnmarkedCellCommandStage();

 private:
  bool IsCountedThrow(Ref<RollAction> roll) override;
};

}  // namespace pebblor
