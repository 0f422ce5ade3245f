#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Animator;
class DieDefinition;
class FeedbackPlayer;
class GearDefinition;
class Image;
class KeywordLabel;
class KeywordTooltipStack;
class LocalizedLabel;
class MilestoneDefinition;
class TextLabel;

/// The animator trigger with which a card draws attention to itself.
inline constexpr std::string_view kPopTrigger = "Pop";

/// The card of a die that has been unlocked.
class InspectTitlePanel : public UiPanel {
 public:
  void Show(Ref<DieDefinition> die);
  void Pop();

  Ref<TextLabel> subtitleText;
  Ref<TextLabel> nameText;
  Ref<KeywordLabel> description;
  Ref<Image> icon;
  Ref<Image> classIcon;
  Ref<Animator> animator;
};

/// The card of a gear that a milestone unlocks.
class InspectHeaderPanel : public UiPanel {
 public:
  void Show(Ref<GearDefinition> gear);
  void BindKeywordHandlers(Ref<KeywordTooltipStack> stack);
  void Pop();

  Ref<TextLabel> nameText;
  Ref<KeywordLabel> description;
  Ref<Image> icon;
  Ref<Image> secondIcon;
  Ref<Animator> animator;
  Color normalNameColour = Color::kWhite;
  /// A bonus gear has this colour and the marker.
  Color specialNameColour = Color::kWhite;
  Ref<GameObject> specialMarker;
};

/// The card of a milestone. In its first state it tells what was gained, and in its second what it takes.
class InspectInfoPanel : public UiPanel {
 public:
  static constexpr std::string_view kNewDiceKey = "InspectNewDice";

  void Show(Ref<MilestoneDefinition> milestone);
  /// Makes it the card of newly unlocked dice.
  void ShowCategoryIcons(const List<Ref<DieDefinition>>& dice);
  /// Leaves the icons as they are.
  void Clear();
  void ShowFirstState() { ShowStates(true, false); }
  void ShowAlternate() { ShowStates(false, true); }
  void SetBadge(bool shown) { badge->SetActive(shown); }
  void HideBadge() { SetBadge(false); }
  void Pop();
  Ref<MilestoneDefinition> GetMilestone() const { return shownMilestone; }

  Ref<TextLabel> titleText;
  Ref<TextLabel> firstText;
  Ref<TextLabel> secondText;
  Ref<TextLabel> extraText;
  Ref<GameObject> firstState;
  Ref<GameObject> secondState;
  /// On the mark of a flagged milestone.
  Ref<Animator> badgeAnimator;
  List<Ref<Image>> firstCategoryIcons;
  List<Ref<Image>> secondCategoryIcons;
  /// Shows the focus.
  Ref<GameObject> badge;

 private:
  void ShowStates(bool first, bool second);

  Ref<MilestoneDefinition> shownMilestone;
};

class InspectInfoPanelList : public UiPanel {
 public:
  List<Ref<InspectInfoPanel>> cards;
};

/// How far a run has brought the profile towards its next new dice.
class InspectProgress : public Object {
 public:
  static constexpr int kGoal = 20;

  /// The points before the run, and those that it adds.
  int count = 0;
  int pending = 0;
  bool reached = false;
  /// There are dice left to unlock.
  bool hasLockedDice = false;
  Callback<void()> onCounted;
};

/// Counts a run's points up one by one, and starts again from nothing each time the bar is full.
class ProgressMeterPanel : public UiPanel {
 public:
  /// Says how many of the points that the bar counts up come from the run just ended.
  static constexpr std::string_view kRunGainKey = "InspectMeterRunGain";
  /// The same, for points that fill the bar: the count then stands lower than before, and says why.
  static constexpr std::string_view kRunGainFillsKey = "InspectMeterRunGainFills";

  void Show(Ref<InspectProgress> progress);
  void SetComplete(bool complete);

  Ref<Image> fill;
  Ref<TextLabel> valueText;
  Ref<LocalizedLabel> runGainLabel;
  Ref<FeedbackPlayer> stepFeedback;
  List<Ref<GameObject>> completeObjects;

 private:
  void ShowValue(int value);
  FloatCoroutine CountUp(Ref<InspectProgress> progress);
};

}  // namespace pebblor
