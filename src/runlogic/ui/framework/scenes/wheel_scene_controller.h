#pragma once

#include <string>

#include "engine/core/list.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class CodexLauncher;
class CycleWheelProp;
class Die;
class EncounterRecord;
class KeyedListAdapter;
class PathStopButton;
class PathTrack;
class RecordSet;
class SelectionGroup;

/// Runs the place scene of the wheel: the player pays coins to turn the cycle of item kinds that the goals name, a
/// legend shows the cycle and what a pull would make of it, and the scene's own die grows stronger on a run variable.
class SceneControllerB : public Singleton<SceneControllerB> {
 public:
  void Setup(Ref<RecordSet> savedState);
  void OpenPathTrack();
  Ref<SelectionGroup> GetPropSelection();
  void OnStopPicked(Ref<PathStopButton> stop);
  Ref<RecordSet> SaveState() const;
  void RestoreState(Ref<RecordSet> state);
  void Subscribe();
  void Unsubscribe();
  void SetPathTrack(Ref<PathTrack> track) { pathTrack = track; }

  void CountForwardSpin() { ++forwardSpins; }
  void CountBackwardSpin() { ++backwardSpins; }
  void OpenPropPage();
  void OpenScenePage();
  /// The wheel's lever is hovered or selected, or no longer.
  void OnLeverHighlight(bool isForward, bool highlighted);

  Ref<CycleWheelProp> wheel;
  Ref<PathTrack> pathTrack;
  Ref<Die> specialDie;
  Ref<KeyedListAdapter> keyedList;
  Ref<CodexLauncher> codexLauncher;
  List<int> visitedStops;
  int currentStop = 0;
  int previousStop = 0;
  int forwardSpins = 0;
  int backwardSpins = 0;

 protected:
  void OnDestroy() override { Unsubscribe(); }

 private:
  void AttachKeyedList();
  void AttachWheel();
  /// Turns the cycle and the wheel by what the saved spins come to.
  void RestoreTurns();
  void SpawnBoardDecoration();
  void OnDefinitionEffectsApplied();
  void OnDiePlaced(Ref<Die> die);
  void OnBoardChanged();
  void OnEncounterStarted(Ref<EncounterRecord> record);
  void OnVariableChanged(const std::string& key, int value);

  bool subscribed = false;
};

}  // namespace pebblor
