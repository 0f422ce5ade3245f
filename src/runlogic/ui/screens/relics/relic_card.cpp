/*
 * Fills relic cards from their definitions and keeps their look in step with focus and choice. A
 * click or a submit ends in the same `onClick` callback, which the owning panel sets. The free
 * functions serve the panels: one collects the held relics' definitions, another lays them out on
 * cards and returns the cards in use as items for a selection group.
 */
#include "runlogic/ui/screens/relics/relic_card.h"

#include "engine/ui/text_label.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/rules/relic.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/screens/hub/seeded_choice_panel.h"
#include "runlogic/ui/screens/relics/relic_icon.h"

namespace pebblor {

void RelicCard::Show(Ref<RelicDefinition> relic) {
  definition = relic;
  title->SetText(relic->title);
  description->SetText(relic->description);
  icon->Show(relic);
}

void RelicOfferCard::Reset() {
  icon->HideExtras();
  SetVeil(false);
}

void RelicOfferCard::SetMarked(bool marked) { icon->SetMarkerA(marked); }

void RelicOfferCard::SetVeil(bool on) { ShowIfPresent(veil, on); }

void RelicOfferCard::ShowChoice(Ref<RelicOfferCard> chosen) {
  SetMarked(chosen == this);
  // With nothing chosen, both conditions are false and every card is plain, so passing null clears
  // an earlier choice.
  SetVeil(chosen && chosen != this);
}

void RelicOfferCard::SetSelected(bool focused) {
  icon->SetMarkerB(focused);
  // Focus counts as showing the description only in gamepad mode.
  description->NotifyShown(focused && InputManager::Instance()->GamepadMode());
}

void RelicOfferCard::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) onClick(this);
}

SelectionGroup::Items ShowRelicsOn(const List<Ref<RelicOfferCard>>& cards, const List<Ref<RelicDefinition>>& relics) {
  SelectionGroup::Items shown;
  for (int i = 0; i < cards.Count(); ++i) {
    // A null relic hides its card without moving the later ones: relics {A, null, B} on four cards
    // show cards 0 and 2. Relics beyond the last card are left out.
    const bool used = i < relics.Count() && relics[i];
    cards[i]->SetActiveIfChanged(used);
    if (!used) continue;
    cards[i]->Show(relics[i]);
    shown.Add(cards[i]);
  }
  return shown;
}

List<Ref<RelicDefinition>> HeldRelicRows() {
  return RelicInventory::Instance()->held.Map([](Ref<Relic> relic) { return relic->definition; });
}

bool SteerAlongRow(Ref<SelectionGroup> group, InputActionId id) {
  return id != InputActionId::Up && id != InputActionId::Down && SteerFocus(group, id);
}

}  // namespace pebblor
