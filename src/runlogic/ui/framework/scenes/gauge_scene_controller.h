#pragma once

#include <string>

#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class ChallengeDefinition;
class CodexLauncher;
class EncounterRecord;
class HealthDisplayAdapter;
class PathTrack;
class SelectableScenePropC;
class SelectionGroup;

/// Runs the place scene of the tutorial's destination: a gauge with a maximum, a current value and a marker, all
/// driven by run variables, and a prop that restarts the encounter once the gauge's encounter has been seen. When the
/// gauge runs out, the encounter starts again.
class SceneControllerC : public Singleton<SceneControllerC> {
 public:
  void Setup();
  void OpenPathTrack();
  /// Back to the stop before, after an encounter was lost.
  void ReturnToPreviousStop();
  Ref<SelectionGroup> GetPropSelection();
  void Subscribe();
  void Unsubscribe();
  void SetPathTrack(Ref<PathTrack> track) { pathTrack = track; }
  void Refill();
  void ResetSceneVariables();
  bool IsPropPageReady() const { return propPageReady; }

  int maximum = 0;
  int current = 0;
  bool depleting = false;
  Ref<HealthDisplayAdapter> healthDisplay;
  Ref<SelectableScenePropC> propC;
  Ref<CodexLauncher> codexLauncher;
  int column = 0;
  int row = 0;
  bool propCAttached = false;
  bool healthEncounterSeen = false;
  Ref<PathTrack> pathTrack;
  bool propPageReady = false;

 protected:
  void OnDestroy() override { Unsubscribe(); }

 private:
  void AttachHealthDisplay();
  void AttachPropC();
  void OnEncounterStarted(Ref<EncounterRecord> record);
  void OnDefinitionEffectsApplied();
  void OnEncounterFinished(Ref<ChallengeDefinition> result);
  void OnVariableChanged(const std::string& key, int value);
  void OnHealthDisplayPressed();
  FloatCoroutine DepletionRoutine();

  bool subscribed = false;
};

}  // namespace pebblor
