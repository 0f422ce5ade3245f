#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class BattleCharacterC;
class Cell;
class ChallengeDefinition;
class CodexLauncher;
class Die;
class EncounterRecord;
class PathStopButton;
class PathTrack;
class RecordSet;
class StepChecklistAdapter;
class StrikeDie;

/// Runs the place scene of the battle: a path track of stops, a checklist with points, a count of turns with two
/// milestones, one animated character, and the hostile dice that it throws onto the board.
class BattleSceneController : public Singleton<BattleSceneController> {
 public:
  static constexpr int kNoStep = -1;

  /// Sets the scene up, afresh or from the state of a saved run. Until then the controller follows no events. It is
  /// not the engine's start-up message, which comes before the encounter controller hands over the saved state.
  void StartScene(Ref<RecordSet> savedState);
  /// These two end the run instead, once a losing encounter has been played.
  void OpenPathTrack();
  void ReturnPathTrack();
  Ref<RecordSet> SaveState() const;
  void RestoreState(Ref<RecordSet> state);

  /// Throws a die onto one of the candidates, else onto the target, else anywhere.
  void SpawnDie(std::string_view definitionName, Ref<Cell> target = nullptr, const List<Ref<Cell>>& candidates = {});
  /// Throws the scene's common die onto the cell, or onto a random empty one.
  void SpawnFixedDieOnCell(Ref<Cell> cell);
  /// Sets two guard dice on their cells without a throw.
  void PlaceKind015Pair();
  /// Sends every spawned die off the board, except with `skipGuards` the guard dice.
  void ActStrikeDice(bool skipGuards);
  void ForgetDie(Ref<StrikeDie> die);
  int CountKind015OnBoard();
  /// Leaves the guard dice out.
  int CountStrikeDiceOnBoard();
  /// Seals a face of the special die, now or as soon as it appears. False for any other name.
  bool SealSpecialDieFace(std::string_view definitionName);
  /// As `SealSpecialDieFace`, but a special die that is there is unsealed.
  bool AskSpecialDie(std::string_view definitionName);
  void ReleaseCharacter();

  /// The step of the face, which scores unless that step is done or running; 0 for face 1, else one below the face.
  int AddPointsForFace(int amount, int face);
  /// `kNoStep` for the first face, and for what is no face.
  static int FaceToStep(int face);
  void AddPendingCost(int amount);
  void MarkStepDone(int step);
  void MarkCurrentDone();
  void MarkCurrentActive();
  void ClearActiveSteps();
  void CompleteActiveSteps();
  /// Makes a level of the current stop the current one, and offers its encounters.
  void AdvanceToLevel(int number);

  void OpenCodexAt8();
  void OpenCodexAt7();

  Ref<PathTrack> pathTrack;
  Ref<StepChecklistAdapter> checklist;
  Ref<CodexLauncher> codexLauncher;
  Ref<BattleCharacterC> character;
  Ref<Die> specialDie;
  List<Ref<StrikeDie>> spawnedStrikeDice;
  List<Ref<Die>> spawnedKind015Dice;

  int points = 0;
  int pendingCost = 0;   ///< Taken from the points when a losing encounter starts.
  int pendingSeals = 0;  ///< Owed to the special die whenever it appears.
  int turnCount = 0;
  List<int> doneSteps;
  List<int> activeSteps;
  List<int> visitedStops;
  int currentStop = 0;
  int previousStop = 0;
  bool losesRun = false;

 protected:
  void OnDestroy() override { Unsubscribe(); }

 private:
  void Subscribe();
  void Unsubscribe();
  void FindSceneObjects();
  void ShowRestoredState();
  void BuildCharacter();
  void CountTurn();
  void ShowMilestone();
  void CheckMilestones();
  void ShowPoints();
  /// Mirrors the points in their run variable.
  void PublishPoints();

  void OnStopClicked(Ref<PathStopButton> stop);
  /// Dims the checklist's steps that no way on from the current stop leads to and that the party did not take.
  void ShowPassedSteps();
  void OnEncounterStarted(Ref<EncounterRecord> record);
  void OnEncounterFinished(Ref<ChallengeDefinition> result);
  void OnTurnStarted(int turn);
  void OnTurnClosing(int turn);
  void OnDiePlaced(Ref<Die> die);
  void OnDefinitionEffectsApplied();
  void OnVariableChanged(const std::string& key, int value);
};

}  // namespace pebblor
