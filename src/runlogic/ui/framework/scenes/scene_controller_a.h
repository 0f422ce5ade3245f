#pragma once

#include <string_view>

#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class Cell;
class RecordSet;

/// Runs the place scene of the quota: every turn has a target of points, which dice, stages and effects add to.
class SceneControllerA : public Singleton<SceneControllerA> {
 public:
  /// The run variable that holds the points.
  static constexpr std::string_view kQuotaPointsVariable = "quotaPoints";

  static void AddToTrackedVariable(int amount);
  /// Scales every addition to a run variable until the next turn starts.
  static void SetMultiplier(int factor) {}  // UNBUILT

  void Setup(Ref<RecordSet> savedState) {}               // UNBUILT
  void OpenPathTrack() {}                                // UNBUILT
  Ref<RecordSet> SaveState() { return nullptr; }         // UNBUILT
  bool IsBelowLimit() const { return false; }            // UNBUILT
  void AddTargetBonus(int amount) {}                     // UNBUILT
  void SetDecayHold(bool hold) {}                        // UNBUILT
  FloatCoroutine TransformPartyRoutine() { co_return; }  // UNBUILT

  /// Where the target of a `TargetCellStage` was last, so that the next such stage starts there.
  Ref<Cell> rememberedCell;
};

}  // namespace pebblor
