#pragma once

#include <string>
#include <string_view>

#include "runlogic/framework/singleton.h"

namespace pebblor {

class ChallengeDefinition;
class CharacterOfferRule;
class EncounterDefinition;
class MilestoneDefinition;
enum class TipId;

enum class Achievement {
  FirstTip = 1,
  SecondFeat = 2,
  MilestoneInspected = 3,
  FeatGoal = 4,
  FirstStranger = 5,
  SecondStranger = 6,
  RunWon = 7,
  FirstFeat = 8,
  SameFaceThrice = 9,
  SameFaceFourTimes = 10,
  FourthTip = 11,
  ThirdFeat = 12,
  WonOnTheLastCoin = 13,
  RareEncounter = 14,
  FifthTip = 15,
  ThirdTip = 16,
  ThreeRareRelics = 17,
  RareSelection = 18,
  QuickWin = 19,
  EveryPlaceMastered = 20,
};

/// Compares what happens in the game with the conditions of the achievements, and unlocks them in the store client.
/// Without the client nothing happens and nothing is queued; `CheckSaves` makes up for some of it later.
class SteamAchievements : public Singleton<SteamAchievements> {
 public:
  /// The id under which the store knows the achievement.
  static std::string IdOf(Achievement achievement);

  void Unlock(Achievement achievement);
  void OnEncounterStarted(Ref<EncounterDefinition> encounter);
  void OnChallengeCompleted(Ref<ChallengeDefinition> challenge);
  void OnSelectionMade(Ref<ChallengeDefinition> challenge);
  void OnOfferRuleDiscovered(Ref<CharacterOfferRule> rule);
  void OnTipShown(TipId kind);
  /// Nothing for the tutorial, or for a run that an effect ended.
  void OnRunWon(int coins, int turnsTaken, bool isTutorial, bool wasRequested);
  /// A die showed its only face of a kind `times` in a row.
  void OnFaceRepeat(int times);
  void OnInspect(Ref<MilestoneDefinition> milestone);
  void OnLocationsComplete(bool allComplete);
  /// Grants what the progress in any save slot has earned. Runs once.
  void CheckSaves();
  /// For developers.
  void ResetAll();

 private:
  void UnlockIf(bool earned, Achievement achievement);

  bool savesChecked = false;
};

}  // namespace pebblor
