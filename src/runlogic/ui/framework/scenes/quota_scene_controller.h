#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/singleton.h"
#include "runlogic/ui/framework/scenes/scene_keys.h"

namespace pebblor {

class Cell;
class ChallengeDefinition;
class CodexLauncher;
class EncounterRecord;
class MeterPanelAdapter;
class PathStopButton;
class PathTrack;
class RecordSet;
class SelectableScenePropA;
class SelectableScenePropB;
class SelectionGroup;

/// Runs the place scene of the quota: every turn has a target of points, which dice, stages and effects add to. The
/// targets come from fixed patterns of three sizes; two token props let the player raise them for a price, and one
/// encounter turns the meter into a store of points that decays every turn.
class SceneControllerA : public Singleton<SceneControllerA> {
 public:
  /// The run variable that holds the points.
  static constexpr std::string_view kQuotaPointsVariable = scene_keys::kQuotaPointsVariable;
  static constexpr int kPatternLength = 8;
  static constexpr int kTokenATargetRise = 100;
  static constexpr int kTokenBBonus = 2;

  /// Adds to the points, never below 0. While the scene runs, the addition passes through the multiplier.
  static void AddToTrackedVariable(int amount);
  /// Scales every addition to a run variable until the next turn starts.
  static void SetMultiplier(int factor);
  static void ResetMultiplier() { SetMultiplier(1); }
  static int Multiplier();

  SceneControllerA();

  void Setup(Ref<RecordSet> savedState);
  /// Offers the track, or ends the run once the decaying encounter has been played.
  void OpenPathTrack();
  Ref<SelectionGroup> GetPropSelection();
  void OnStopPicked(Ref<PathStopButton> stop);
  Ref<RecordSet> SaveState() const;
  void RestoreState(Ref<RecordSet> state);
  void Subscribe();
  void Unsubscribe();
  void SetPathTrack(Ref<PathTrack> track) { pathTrack = track; }

  int AdjustDelta(const std::string& key, int delta);
  /// Whether the points are above the target.
  bool IsTargetBeaten() const { return currentTarget < currentPoints; }
  bool HasTokenA() const;
  bool HasTokenB() const;
  /// Raises the first target by a lot.
  bool SpendTokenA();
  /// Adds to every target. Spending one spends all, as each spend sets off the prop's next.
  bool SpendTokenB();
  void AddTargetBonus(int amount);
  /// Keeps the points from decaying at the next turn.
  void SetDecayHold(bool hold) { decayHold = hold; }
  /// Sends the party's active dice to the roster and brings them back as the scene's own kind.
  FloatCoroutine TransformPartyRoutine();
  void ResetQueue();
  void OpenPropPage();
  void OpenScenePage();
  void RefreshTargets(int points);

  Ref<Cell> RememberedCell() const { return rememberedCell; }
  void SetRememberedCell(Ref<Cell> cell) { rememberedCell = cell; }

  List<List<int>> patterns;
  OrderedMap<int, int> baseTargets;
  List<int> queue;
  List<int> targets;
  int currentTarget = 0;
  int currentPoints = 0;
  Ref<PathTrack> pathTrack;
  Ref<MeterPanelAdapter> meter;
  Ref<CodexLauncher> codexLauncher;
  bool decayMode = false;
  /// Where the target of a `TargetCellStage` was last, so that the next such stage starts there.
  Ref<Cell> rememberedCell;
  int decayPerTurn = 30;
  bool decayHold = false;
  Ref<SelectableScenePropB> propB;
  Ref<SelectableScenePropA> propA;
  int bonus = 0;
  List<int> visitedStops;
  int currentStop = 0;
  int previousStop = 0;
  bool propBShown = false;
  bool propAShown = false;

 protected:
  void OnDestroy() override { Unsubscribe(); }

 private:
  void AttachMeter();
  void AttachTokenPropA();
  void AttachTokenPropB();
  List<int> PickPattern() const;
  List<int> BuildTargets() const;
  void AdvanceTurn();
  void OnTurnBegins();
  void OnEncounterStarting(Ref<EncounterRecord>) { OnTurnBegins(); }
  void OnTurnStarted(int) { OnTurnBegins(); }
  void OnEncounterStarted(Ref<EncounterRecord> record);
  void OnEncounterFinished(Ref<ChallengeDefinition> result);
  void OnVariableChanged(const std::string& key, int value);
  void OnPointsChanged();
  void OnTokenChanged(std::string_view key, int value);
  void PublishPointsAndTarget();
  void PlayPointsSound(bool fell);

  bool subscribed = false;
};

}  // namespace pebblor
