#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/coroutine.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Animator;
class Die;
class FeedbackPlayer;
class GameObject;
class GamepadPrompt;
class Gear;
class GearDefinition;
class GearSlotIcon;
class Image;
class KeywordLabel;
class KeywordTooltipStack;
class SelectionGroup;
class TextLabel;
class UiButton;

class DieEntryCard;

using PanelEntryHandler = Callback<void(Ref<DieEntryCard>)>;

/// A gear's picture, title and rules.
class KeywordLabelPanel : public UiPanel {
 public:
  /// Connects the rules to the tooltips, if there are any.
  void Init();
  void ShowGear(Ref<Gear> gear);
  void ShowDefinition(Ref<GearDefinition> gear);
  void Clear();
  /// Tells the rules whether they are on screen, so that their tooltips follow.
  void SetValue(bool shown);

  Ref<TextLabel> title;
  Ref<KeywordLabel> description;
  Ref<Image> icon;
  Ref<KeywordTooltipStack> tooltips;
};

/// A party die that could be given a gear, with the one that it wears.
class DieEntryCard : public UiPanel, public ISelectableItem, public IPointerClickHandler {
 public:
  void Setup(Ref<Die> shown);
  void Clear();
  /// Shows the gear on offer beside the die.
  void ShowGearText(Ref<Gear> gear);
  void HideGearText();
  void SetMarked(bool marked);
  void PlayRefusal();
  void Click();

  void OnPointerClick(PointerEvent& event) override;
  void SetSelected(bool focused) override;
  void Submit(bool) override { Click(); }

  Ref<Image> portrait;
  Ref<Image> classIcon;
  Ref<Image> gearIcon;
  Ref<TextLabel> nameText;
  Ref<TextLabel> subtitleText;
  Ref<GameObject> noGearTextObject;
  Ref<GearSlotIcon> gearBubble;
  Ref<GameObject> focusHighlight;
  Ref<GameObject> markObject;
  Ref<GameObject> uniqueGearObject;
  Ref<GameObject> boundGearObject;
  Ref<GameObject> noSlotObject;
  Ref<FeedbackPlayer> refusalFeedback;
  Ref<Die> die;
  PanelEntryHandler onClicked;

 private:
  FloatCoroutine ClickOnceTheWordsHaveGone();

  bool clickWaits = false;
};

/// A new gear above the party. The player picks the die that is to wear it or, if the gear allows, passes it up.
class GearAssignPanel : public UiPanel {
 public:
  static constexpr std::string_view kConfirmKey = "GearGiveTo";

  void Init();
  void SetCallbacks(PanelEntryHandler pickChanged, Callback<void(Ref<Die>)> confirmed, Callback<void()> cancelled);
  void Show(Ref<Gear> offered);
  void Reset();
  void FocusCard(Ref<DieEntryCard> card);
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<KeywordLabelPanel> header;
  List<Ref<DieEntryCard>> cards;
  Ref<UiButton> skipButton;
  Ref<UiButton> confirmButton;
  Ref<GamepadPrompt> skipPrompt;
  Ref<GamepadPrompt> confirmPrompt;
  /// Shown until a die is picked that can take the gear.
  Ref<GameObject> hintObject;
  Ref<KeywordTooltipStack> tooltips;
  Ref<Animator> animator;

 private:
  bool MaySkip() const;
  bool Accepts(Ref<Die> die) const;
  void OnCardClicked(Ref<DieEntryCard> card);
  void UpdateConfirm(Ref<Die> die);
  void OnSkip();
  void OnConfirm();

  Ref<Gear> gear;
  Ref<DieEntryCard> picked;
  PanelEntryHandler onPickChanged;
  Callback<void(Ref<Die>)> onConfirmed;
  Callback<void()> onCancelled;
  Ref<SelectionGroup> selection;
};

}  // namespace pebblor
