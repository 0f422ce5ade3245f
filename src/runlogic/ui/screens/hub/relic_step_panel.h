#pragma once

#include <string_view>

#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/screens/hub/hub_page.h"

namespace pebblor {

class Animator;
class GamepadPrompt;
class RelicDefinition;
class RelicOfferCard;
class SelectionGroup;
class UiButton;

/// What the two kinds of relic offer share: a button that takes and one that skips.
class RelicOfferPanel : public HubPage {
 public:
  virtual void Init();
  virtual void Take() = 0;
  virtual void Skip() = 0;
  bool Confirm() override;

  Ref<UiButton> skipButton;
  Ref<UiButton> takeButton;
  Ref<GamepadPrompt> skipPrompt;
  Ref<GamepadPrompt> takePrompt;
  Ref<Animator> animator;
  Callback<void()> onDone;

 protected:
  /// Ends the offer or, if there is no room for the relic, opens the screen that makes some.
  void Gain(Ref<RelicDefinition> taken);
};

/// One relic, to take or to skip.
class SingleRelicOffer : public RelicOfferPanel {
 public:
  void Init() override;
  void Show(Ref<RelicDefinition> offered);
  void Take() override { Gain(relic); }
  void Skip() override;
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  // It gives up no held relic itself: a relic beyond the most that the party may hold goes through the relic swap.

  Ref<RelicOfferCard> card;

 private:
  Ref<RelicDefinition> relic;
};

/// Several relics, of which the player may take one.
class RelicChoicePanel : public RelicOfferPanel {
 public:
  static constexpr std::string_view kTakeKey = "RelicTakeNamed";

  void Init() override;
  /// Cards that the group leaves over are hidden.
  void Show(const List<Ref<RelicDefinition>>& group);
  /// Chooses the card or, if it is the chosen one, nothing.
  void Select(Ref<RelicOfferCard> card);
  void Take() override;
  void Skip() override;
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  List<Ref<RelicOfferCard>> cards;
  Ref<GameObject> hint;

 private:
  void SetChoice(Ref<RelicOfferCard> card);

  Ref<RelicOfferCard> selected;
  Ref<SelectionGroup> selection;
};

/// The hub's step that offers relics, singly or as a choice.
class RelicStepPanel : public HubStepPanel {
 public:
  /// The moment of the run that the tip on relics is spoken at, while a relic is offered.
  static constexpr std::string_view kTipMoment = "relic";

  void Init() override;
  void ShowRelic(Ref<RelicDefinition> relic);
  void ShowGroup(const List<Ref<RelicDefinition>>& group);
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  bool Confirm() override { return current && current->Confirm(); }

  Ref<SingleRelicOffer> singleOffer;
  Ref<RelicChoicePanel> relicChoice;

 private:
  void SwitchTo(Ref<RelicOfferPanel> offer);
  void OnChildDone();

  Ref<RelicOfferPanel> current;
};

}  // namespace pebblor
