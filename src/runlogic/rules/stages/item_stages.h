#pragma once

#include "runlogic/rules/stages/stage.h"

// The stages that put items on the board, or change those that land.

namespace pebblor {

/// Dims every item, so that the player has to remember its kind.
class DimmedItemsStage final : public ReactingStage {
 public:
  void Begin() override;
  void Dispose() override;
  bool AcceptsPost(Ref<GameAction> action) override;
  FloatCoroutine PostReact(Ref<GameAction> action) override;
};

/// A stage that fills a row when the board comes into view.
class RowFillingStage : public ReactingStage {
 public:
  /// For each cell of the row.
  int itemCount = 4;

 protected:
  void Register() override;
  void Unregister() override;
  void FillRow(const List<Ref<Cell>>& row, StatusKind kind, const PlacementOptions& options);
};

/// Chokes the first row with Ash.
class FirstRowSpentItemsStage final : public RowFillingStage {
 public:
  void FillBoard() override;
};

/// Fills the second row with lasting Sparks, and tops it up every turn.
class SparkRowStage : public RowFillingStage {
 public:
  void FillBoard() override;
  void RefillBoard() override;
  void OnTurnStarted(int turn) override;

 protected:
  bool FollowsTurns() const override { return true; }
  void SpawnMarker();

 private:
  bool filled = false;
};

/// Just that.
class SecondRowItemsStage final : public SparkRowStage {
 public:
  void Begin() override;
};

/// That, and the first row is barred to dice without a pass.
class FirstRowZoneStage final : public SparkRowStage {
 public:
  void Begin() override;
  void Dispose() override;
  void FillBoard() override;
};

/// Starts with a few Sparks on each of some random cells.
class RandomCellItemsStage final : public ReactingStage {
 public:
  void Begin() override;

  int cellCount = 2;
  int itemCount = 3;
};

/// On each cell, the first item that lands becomes timed.
class FirstItemTimerStage final : public ReactingStage {
 public:
  static constexpr int kRounds = 3;

  void Begin() override;
  void Dispose() override;
  bool AcceptsPost(Ref<GameAction> action) override;
  FloatCoroutine PostReact(Ref<GameAction> action) override;

 private:
  List<Ref<Cell>> pendingCells;
};

}  // namespace pebblor
