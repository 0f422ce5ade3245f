#pragma once

#include <string_view>

#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class Animator;
class Die;
class EncounterRecord;
class GameAction;
class GoalProp;
class GoalPropB;
class ChallengeDefinition;
class UiPanel;

/// Drives a fight's goal prop from the encounter's events, and cheers with a companion prop when it is met. No fight
/// of ours stands a goal prop with a companion beside the board, so it is met only on the scene props' page.
class GameEventAnimator : public CachedBehaviour {
 public:
  static constexpr std::string_view kIdleTrigger = "Idle";
  static constexpr std::string_view kCelebrateTrigger = "Celebrate";
  static constexpr std::string_view kAlertTrigger = "Alert";
  static constexpr std::string_view kIdleState = "Idle";

  void Start() override;
  void Subscribe();
  void Unsubscribe();
  void HideAll();
  void SetSecondaryTarget(int value);
  /// Keeps the goal prop from activating again.
  void MarkGoalPropHandled();
  void PlayIdle();
  bool IsSecondaryGoalMet() const;
  void Celebrate();

  Ref<GoalProp> goalProp;
  Ref<Animator> propAnimator;
  Ref<GoalPropB> secondaryProp;
  Ref<UiPanel> thirdProp;
  Ref<Animator> animator;

 protected:
  void OnDestroy() override { Unsubscribe(); }

 private:
  static void ResetProp(Ref<GoalProp> prop, bool frameShown);
  void BackToIdle();
  void OnEncounterStarted(Ref<EncounterRecord> record);
  void OnEncounterFinished(Ref<ChallengeDefinition>) {}
  void OnEncounterUpdated();
  void OnTurnStarted(int turn);
  void OnTurnClosing(int turn);
  void OnRollResolved(Ref<GameAction> roll, Ref<Die> die);
  void OnDieValueResolved(Ref<Die> die);
  void OnQueueIdle();
  void OnAlert();
  void OnActivate();
  void Ignore() {}
  void IgnoreObject(Ref<Object>) {}

  bool celebrated = false;
  bool subscribed = false;
};

}  // namespace pebblor
