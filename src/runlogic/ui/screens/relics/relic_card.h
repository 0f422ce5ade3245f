#pragma once

#include "engine/ui/pointer_events.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class KeywordLabel;
class RelicDefinition;
class RelicIcon;
class TextLabel;

/// A relic's name, rules and picture.
class RelicCard : public UiPanel {
 public:
  void Show(Ref<RelicDefinition> relic);
  Ref<RelicDefinition> GetDefinition() const { return definition; }

  Ref<TextLabel> title;
  Ref<KeywordLabel> description;
  Ref<RelicIcon> icon;

 private:
  Ref<RelicDefinition> definition;
};

/// A relic card that can be focused and chosen.
class RelicOfferCard : public RelicCard, public ISelectableItem, public IPointerClickHandler {
 public:
  void Reset();
  void SetMarked(bool marked);
  void SetVeil(bool on);
  /// Marks the card if it is the chosen one, and veils it if another is.
  void ShowChoice(Ref<RelicOfferCard> chosen);

  void SetSelected(bool focused) override;
  void Submit(bool) override { onClick(this); }
  void OnPointerClick(PointerEvent& event) override;

  /// May be left out.
  Ref<GameObject> veil;
  Callback<void(Ref<RelicOfferCard>)> onClick;
};

/// Shows each relic on the card of its index and hides the other cards. Gives those that are shown.
SelectionGroup::Items ShowRelicsOn(const List<Ref<RelicOfferCard>>& cards, const List<Ref<RelicDefinition>>& relics);
/// The rows of the relics that the run holds.
List<Ref<RelicDefinition>> HeldRelicRows();
/// As `SteerFocus`, for a row of cards: up and down are left to the caller.
bool SteerAlongRow(Ref<SelectionGroup> group, InputActionId id);

}  // namespace pebblor
