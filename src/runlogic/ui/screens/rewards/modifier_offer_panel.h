#pragma once

#include <string_view>

#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class GoalCard;
class KeywordTooltipStack;
class Modifier;
class ModifierDefinition;
class TextLabel;
class UiButton;

/// A modifier on offer, on a goal card.
class ModifierChoiceItem : public UiPanel, public IPointerClickHandler {
 public:
  void Reset();
  void Show(Ref<Modifier> shown);
  void SetSelected(bool chosen) { highlight->SetActive(chosen); }
  void SetVeil(bool on) { veil->SetActive(on); }
  void OnPointerClick(PointerEvent& event) override;

  Ref<GoalCard> goalCard;
  Ref<GameObject> highlight;
  Ref<GameObject> veil;
  Callback<void(Ref<ModifierChoiceItem>)> onClick;
  Ref<Modifier> modifier;
};

/// One modifier, to accept or decline.
class SingleModifierOffer : public UiPanel {
 public:
  void Init();
  void Show(Ref<ModifierDefinition> offered);
  void Accept();
  void Decline();

  Ref<ModifierChoiceItem> item;
  Ref<UiButton> declineButton;
  Ref<UiButton> acceptButton;
  Ref<GameObject> extraTextObject;
  Ref<TextLabel> extraText;
  /// Shrinks to make room for an extra text.
  Ref<Transform> cardTransform;
  Callback<void()> onDone;
  /// Both are empty once the offer has been declined.
  Ref<ModifierDefinition> definition;
  Ref<Modifier> modifier;
};

/// Several modifiers, of which the player may take one.
class ModifierChoiceList : public UiPanel {
 public:
  static constexpr std::string_view kConfirmKey = "RelicTakeNamed";

  void Init();
  /// Items that the list leaves over are hidden.
  void ShowList(const List<Ref<ModifierDefinition>>& definitions);
  /// Chooses the item or, if it is the chosen one, nothing.
  void Select(Ref<ModifierChoiceItem> item);
  void ClearSelection() { SetChoice(nullptr); }
  Ref<ModifierChoiceItem> Selected() const { return selected; }
  void OnConfirm();
  void OnSecondButton();

  List<Ref<ModifierChoiceItem>> items;
  Ref<UiButton> secondButton;
  Ref<UiButton> confirmButton;
  Ref<GameObject> hint;
  Callback<void()> onDone;

 private:
  void SetChoice(Ref<ModifierChoiceItem> item);

  Ref<ModifierChoiceItem> selected;
};

/// Offers modifiers, singly or as a choice. It only says when the player is done; the owner reads what was taken. No
/// screen of the run offers modifiers to take or decline, so it is shown only among the gallery's offer cards.
class ModifierOfferPanel : public UiPanel {
 public:
  void Init();
  void ShowSingle(Ref<ModifierDefinition> definition);
  void ShowList(const List<Ref<ModifierDefinition>>& definitions);

  Ref<SingleModifierOffer> singleOffer;
  Ref<ModifierChoiceList> choiceList;
  Ref<KeywordTooltipStack> tooltips;
  Callback<void()> onDone;

 private:
  void OnChildDone() { onDone(); }
};

}  // namespace pebblor
