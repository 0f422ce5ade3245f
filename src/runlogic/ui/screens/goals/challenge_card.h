#pragma once

#include "runlogic/rules/status_kind.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class ChallengeDefinition;
class Component;
class GameObject;
class GoalConditionSection;
class GoalCounterSection;
class GoalDefinition;
class GoalPatternSection;
class GoalProgressSection;
class Graphic;
class KeywordLabel;
class TextLabel;

/// Whether the goal is met, and whether its challenge completes by itself.
using GoalStateHandler = Callback<void(bool met, bool direct, bool automatic)>;

/// The face of a challenge: its texts, and its goal in the section that suits it. The checks only change whether the
/// goal is met; ReportGoalState passes that on.
class ChallengeCard final : public UiPanel {
 public:
  /// In a challenge's texts these stand for the encounter's offered dice. A text may use one of them.
  static constexpr std::string_view kOfferMarkers[] = {"{offer1}", "{offer2}", "{offer3}"};

  void LateUpdate() override { LateRebuild(); }

  void Show(Ref<ChallengeDefinition> shown);
  /// With `restore`, the count and a generated pattern are kept.
  void ShowGoal(Ref<GoalDefinition> goal, bool restore);
  void Clear();
  void SetHighlight(bool marked, bool completed);
  void SetCounterValue(int value);
  void NotifyShown(bool shown = true);
  void HideKeywordTooltips() { NotifyShown(false); }

  bool IsMet() const { return met; }
  void SetMet(bool value) { met = value; }
  void SetGoalStateHandler(GoalStateHandler handler) { onGoalState = handler; }
  bool ReportGoalState();

  bool CheckPattern();
  bool AdvanceCounter(StatusKind kind, bool force);
  bool CheckCounterReached();
  bool RetargetCounter(const std::string& key, int baseTarget);
  bool AdvanceProgress();
  bool IsProgressOneShort() const;
  bool CheckCondition(std::string_view eventName) { return met = PeekCondition(eventName); }
  /// Tells the condition that an item was added.
  bool CountFixedConditionEvent();
  bool PeekCondition(std::string_view eventName);

  void MarkLayoutDirty() { layoutDirty = true; }
  void LateRebuild();
  void RebuildLayoutNow();

  Ref<TextLabel> titleLabel;
  Ref<KeywordLabel> descriptionLabel;
  Ref<GameObject> descriptionObject;
  Ref<GoalPatternSection> patternSection;
  Ref<GoalCounterSection> counterSection;
  Ref<GoalProgressSection> progressSection;
  Ref<GoalConditionSection> conditionSection;
  Ref<Component> automaticFrame;
  Ref<Component> plainFrame;
  List<Ref<Graphic>> highlightGraphics;
  int counterValue = 0;

 private:
  void InsertKeywords();
  void ShowCounterGoal(Ref<GoalDefinition> goal, bool restore);
  bool MeetIf(bool reached);

  Ref<ChallengeDefinition> challenge;
  GoalStateHandler onGoalState;
  bool met = false;
  bool layoutDirty = false;
};

}  // namespace pebblor
