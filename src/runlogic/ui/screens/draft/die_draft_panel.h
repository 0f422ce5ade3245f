#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/coroutine.h"
#include "engine/core/list.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/screens/draft/focus_sharing_panel.h"

namespace pebblor {

class Animator;
class Die;
class DieCard;
class DieChoiceRequest;
class GamepadPrompt;
class KeywordTooltipStack;
class TextLabel;
class UiButton;

/// The row of cards from which the party gains a die. A preview draws the dice that the next fight is for, and lets
/// the player pay to have cards drawn from the class of the place. A pick hands one of the cards over at once.
class DieDraftPanel : public FocusSharingPanel {
 public:
  static constexpr int kMarkPrice = 4;
  static constexpr std::string_view kWaitingKey = "DraftWaiting";
  static constexpr std::string_view kPreviewKey = "DraftFight";
  /// Takes the die's name.
  static constexpr std::string_view kTakeKey = "DraftTake";

  /// Called before every request.
  void Init(Callback<void(Ref<Die>)> pickHandler, Callback<void()> unpickHandler);
  void ShowGiven(Ref<DieChoiceRequest> shown);
  void ShowDraft(Ref<DieChoiceRequest> shown);
  /// Pays for the marks and turns the cards.
  void Draw();
  void Confirm();

  void OnCardPicked(Ref<DieCard> card, Ref<Die> die, bool wasChosen);
  void OnCardMarked(Ref<DieCard> card);
  /// With `start`, it begins the request's encounter instead of selecting the card.
  void SelectAndStart(Ref<DieCard> card, Ref<Die> die, bool start);
  void Deselect();
  void Clear();
  bool HasPick() const { return static_cast<bool>(selectedCard); }

  void SetPickHints(bool shown);
  void SetExtraMarks(bool shown);
  void BindKeywordLists();

  void Focus() override { selection->Focus(); }
  void Unfocus() override { selection->ClearSelection(); }
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  /// At least three.
  List<Ref<DieCard>> cards;
  Ref<UiButton> drawButton;
  Ref<UiButton> confirmButton;
  Ref<TextLabel> costText;
  Ref<KeywordTooltipStack> tooltips;
  Ref<Animator> classAnimator;
  Ref<GamepadPrompt> drawPrompt;
  Ref<GamepadPrompt> confirmPrompt;
  Ref<SelectionGroup> selection;

 private:
  void SetRequest(Ref<DieChoiceRequest> shown);
  void PrepareClass();
  int MarkCost() const { return kMarkPrice * markedCards.Count(); }
  int DrawCount() const;
  List<Ref<Die>> MakeCandidates();
  List<Ref<Die>> DrawFresh(int count);
  void Deal(const List<Ref<Die>>& candidates);
  void DealTo(Ref<DieCard> card, Ref<Die> die, float delay);
  void Select(Ref<DieCard> card, Ref<Die> die);
  void RefreshPickButton();
  void TakeSelected();
  void StartPreviewedFight();

  Callback<void(Ref<Die>)> onPick;
  Callback<void()> onUnpick;
  Ref<DieChoiceRequest> request;
  Ref<DieCard> selectedCard;
  List<Ref<DieCard>> markedCards;
  /// What the last preview drew. It outlasts its request.
  List<Ref<Die>> offeredDice;
  DieClass draftClass = DieClass::None;
};

}  // namespace pebblor
