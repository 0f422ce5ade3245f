#pragma once

#include <string>
#include <string_view>

#include "runlogic/rules/status_kind.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"

namespace pebblor {

class GoalConditionSection;
class GoalCounterSection;
class GoalDefinition;
class GoalPatternSection;
class GoalProgressSection;
class Modifier;
class ModifierDefinition;
class TextLabel;

/// Presents a modifier and its goal. It never decides when to check the goal: its owner calls the check that fits the
/// goal's kind, and then `UpdateGoalMet`.
class GoalCard : public UiPanel {
 public:
  /// Also hides the goal sections.
  void ApplyColours();
  void BindKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);

  void ShowDefinition(Ref<ModifierDefinition> definition);
  void ShowModifier(Ref<Modifier> modifier);
  /// With the modifier's current text, and without icons or goal area.
  void ShowGoalHolder(Ref<Modifier> holder);
  void RefreshDescription();
  void PlaceIcons(Ref<ModifierDefinition> definition);
  void SetFrameVisible(bool visible) { frameObject->SetActive(visible); }
  void HideGoalSections();
  void HideIcons();
  void HideDetail() { detailObject->SetActive(false); }

  bool IsMet() const { return met; }
  void ClearMet();
  /// Shows the check mark, with a sound when it is new.
  bool UpdateGoalMet();
  /// These two can also find the goal unmet again.
  bool CheckPattern();
  bool CheckCondition(std::string_view eventName);
  bool AdvanceCounter(StatusKind kind);
  bool AdvanceProgress();

  Ref<TextLabel> titleLabel;
  Ref<KeywordLabel> descriptionLabel;
  Ref<GoalPatternSection> patternSection;
  Ref<GoalCounterSection> counterSection;
  Ref<GoalProgressSection> progressSection;
  Ref<GoalConditionSection> conditionSection;
  Ref<GameObject> checkMark;
  Ref<GameObject> markerObject;
  Ref<GameObject> goalArea;
  Ref<GameObject> detailObject;
  Ref<GameObject> frameObject;
  List<Ref<GameObject>> icons;
  /// The poses of one, two and three icons.
  List<List<Ref<Transform>>> iconAnchors;
  /// The owner's; a new definition or modifier clears it. Plain data that the owner sets, so it has no setter.
  Ref<Object> attachment;

 private:
  void ShowTexts(Ref<ModifierDefinition> definition, const std::string& description);
  void ShowWithIcons(Ref<ModifierDefinition> definition, const std::string& description);
  void ShowGoalSection(Ref<GoalDefinition> goal);
  void ShowMarkerAndLayOut(Ref<ModifierDefinition> definition);

  bool met = false;
  bool metShown = false;
  Ref<Modifier> shownModifier;
};

}  // namespace pebblor
