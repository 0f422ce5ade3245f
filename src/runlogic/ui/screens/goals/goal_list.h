#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"

namespace pebblor {

class GameObject;
class GoalCard;
class GoalConditionSection;
class GoalCounterSection;
class GoalPatternSection;
class GoalProgressSection;
class Modifier;
class ModifierChoiceCard;
class ModifierDefinition;
class RectTransform;
class ShopSlot;
class TextLabel;
class UiButton;

/// The plain card of a goal-carrying definition: its title, its text and the one section of its goal's kind.
class GoalCardBase : public UiPanel {
 public:
  void HideSections();
  void BindKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);
  void ShowDefinition(Ref<ModifierDefinition> definition);

  Ref<TextLabel> title;
  Ref<KeywordLabel> description;
  Ref<GoalPatternSection> patternSection;
  Ref<GoalCounterSection> counterSection;
  Ref<GoalProgressSection> progressSection;
  Ref<GoalConditionSection> conditionSection;
  Ref<RectTransform> layoutRoot;
};

/// A goal card drawn at the width of its holder.
class ScaledGoalCard : public UiPanel {
 public:
  static constexpr float kReferenceWidth = 341.0f;

  void FitWidth();
  Ref<GoalCard> Card() const { return card; }

  Ref<GoalCard> card;
};

/// A column of goal cards.
class GoalListPanel : public UiPanel {
 public:
  void HideAll();
  void Prepare();
  void FitAll();
  void HideExtras();

  List<Ref<ScaledGoalCard>> items;
  List<Ref<GameObject>> extras;
};

/// The popup that lists the goals, with its own close button.
class GoalListPopup : public UiPanel {
 public:
  void Init();
  void Close();
  void Toggle();
  void Open();
  void Hide();
  bool IsOpen() const { return open; }
  Ref<UiButton> CloseButton() const { return closeButton; }

  Ref<GoalListPanel> list;
  Ref<UiButton> closeButton;

 private:
  bool open = false;
};

/// A modifier on offer as a goal card, which the player picks with a click.
class ModifierChoiceCard : public UiPanel, public IPointerClickHandler {
 public:
  void Setup(Ref<pebblor::Modifier> shown);
  void SetPicked(bool picked);
  void SetDimmed(bool dimmed);
  void ApplyColours();
  void Click();
  void PlaySound();
  Ref<pebblor::Modifier> Modifier() const { return modifier; }
  void OnPointerClick(PointerEvent& event) override;

  Ref<GoalCard> card;
  Ref<GameObject> pickedObject;
  Ref<GameObject> dimOverlay;
  Ref<UiPanel> detailPanel;
  Callback<void(Ref<ModifierChoiceCard>)> onClicked;

 private:
  Ref<pebblor::Modifier> modifier;
};

/// Modifiers shown as goal cards, one of which may be picked beside a pay slot.
class ModifierChoicePage : public UiPanel {
 public:
  static constexpr int kPrice = 8;

  void Init();
  void OnCardClicked(Ref<ModifierChoiceCard> card);
  void ResetDone() { done = false; }
  void UpdatePriceColour();
  void SetCallbacks(Callback<void()> first, Callback<void()> second);
  Ref<ModifierChoiceCard> Picked() const { return picked; }

  List<Ref<ModifierChoiceCard>> cards;
  Ref<ShopSlot> paySlot;

 private:
  Ref<ModifierChoiceCard> picked;
  bool done = false;
  Callback<void()> firstCallback;
  Callback<void()> secondCallback;
};

}  // namespace pebblor
