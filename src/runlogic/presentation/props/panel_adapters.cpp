/*
 * Passes calls from screens and scenes on to the panels they drive. The held panels must be set
 * before use, as nearly all calls go through them unchecked. Choices travel the other way: the
 * panel reports to the adapter's forwarding method, which calls the stored handler. The closable
 * box differs in that its close slot is emptied after a close and filled again by the next count.
 */
#include "runlogic/presentation/props/panel_adapters.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/ui/text_label.h"
#include "runlogic/presentation/props/character_slot.h"
#include "runlogic/ui/screens/die_info/die_sheet_panel.h"
#include "runlogic/ui/screens/events/event_choice_list.h"
#include "runlogic/ui/screens/home/consumable_use_panel.h"
#include "runlogic/ui/screens/shared/count_panel.h"
#include "runlogic/ui/screens/shared/info_panels.h"

namespace pebblor {

List<Ref<EventChoiceRow>> OfferHeaderAdapter::Hide() {
  SetActiveIfChanged(false);
  panel->BindRows();
  return panel->list->rows;
}

void OfferHeaderAdapter::SetChosenHandler(OfferChosenHandler handler) {
  // The panel is given ForwardChosen and not the handler itself, so whichever handler is stored
  // when the choice is made gets the event.
  onChosen = handler;
  panel->SetChosenHandler({this, &OfferHeaderAdapter::ForwardChosen});
}

void OfferHeaderAdapter::Show(Ref<RunEventPool> offer) {
  panel->Show(offer);
  SetActiveIfChanged(true);
}

void OfferPanelAdapter::Rebuild() { panel->Init(); }

void OfferPanelAdapter::Show(Ref<PlaceDefinition> place, List<Ref<RunEventPool>> offers) { panel->Fill(place, offers); }

void OfferPanelAdapter::SetChosenHandler(OfferChosenHandler handler) {
  onChosen = handler;
  panel->SetChosenHandler({this, &OfferPanelAdapter::ForwardChosen});
}

bool OfferPanelAdapter::HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  return panel->HandleInput(id, value, pressed, amount);
}

void ClosablePanelAdapter::Start() { InstallCloseSlot(); }

void ClosablePanelAdapter::InstallCloseSlot() { panel->onClose = {this, &ClosablePanelAdapter::OnPanelClosed}; }

void ClosablePanelAdapter::ShowCount(int count) {
  panel->ShowCount(count);
  // A close empties the slot, so each count fills it again. Without this, a box shown a second
  // time would close without telling its owner.
  InstallCloseSlot();
}

void ClosablePanelAdapter::SetVisible(bool visible) {
  panel->SetShown(visible);
  panel->SetEnabled(visible);
}

void ClosablePanelAdapter::OnPanelClosed() {
  onClosed();
  panel->onClose = {};
}

// The character is only stored on the slot; no refresh is asked for here.
void CharacterSlotAdapter::SetCharacter(Ref<BattleCharacter> character) { panel->character = character; }

void GearInfoAdapter::Rebuild() { panel->Rebuild(); }

void GearInfoAdapter::SetInfoShown(bool shown) { animator->SetBool(kInfoShownFlag, shown); }

void GearInfoAdapter::SetSource(Ref<Object> source) { panel->source = source; }

void GearInfoAdapter::Show(Ref<Gear> entry) { panel->Show(entry); }

// The relay's panel is the adapter, and the adapter's panel is the one filled. The animator is not
// touched, so bringing the panel into view is still up to SetInfoShown.
void GearInfoRelay::Show(Ref<Gear> entry) { panel->panel->Show(entry); }

void NumberPropAdapter::SetNumber(int value) { panel->SetText(ToText(value)); }

Ref<SelectionGroup> ConsumableBarAdapter::Selection() const { return panel->Selection(); }
void ConsumableBarAdapter::Build() { panel->Init(); }
void ConsumableBarAdapter::Refresh() { panel->Refresh(); }
bool ConsumableBarAdapter::HasItems() const { return panel->HasItems(); }

bool ConsumableBarAdapter::HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  return panel->HandleInput(id, value, pressed, amount);
}

void DieDetailAdapter::Clear() { detailPanel->Clear(); }

void DieDetailAdapter::ShowDie(Ref<Die> die) {
  detailPanel->SetActiveIfChanged(true);
  // The meter is optional here, so a scene that shows only dice can leave it unset. ShowMeter uses
  // both panels.
  if (meterPanel) meterPanel->SetActiveIfChanged(false);
  detailPanel->Show(die);
}

// Leaves both panels as active or inactive as they were; ShowDie and ShowMeter do the switching.
void DieDetailAdapter::SetDetail(int value) { detailPanel->SetValue(value); }

void DieDetailAdapter::ShowMeter(int value) {
  detailPanel->SetActiveIfChanged(false);
  meterPanel->SetActiveIfChanged(true);
  meterPanel->Show(value);
}

}  // namespace pebblor
