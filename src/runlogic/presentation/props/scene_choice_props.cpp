/*
 * Fills the choices that stand in the scene and carries a pick through to the run. A choice prop
 * takes a script command, fills its items from it, hides the spare ones and centres the rest. An
 * unconfirmed pick highlights the item; a confirmed one writes the choice into the shared managers
 * and, depending on the prop, buys gear, moves the run on or starts an encounter. The die
 * inspector joins its overlays, the party list and a close panel through callbacks, so its Init
 * has to run first.
 */
#include "runlogic/presentation/props/scene_choice_props.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/shared/badges.h"
#include "runlogic/ui/screens/shop/offer_slots.h"

namespace pebblor {

template <class Item>
void LayOutRow(const List<Ref<Item>>& items, Ref<Transform> anchor, float spacing, int count) {
  const Vec3 middle = anchor->Position();
  // With a spacing of 0.4 and the anchor at x 0, a count of 3 gives half 1 and a start of -0.4, so
  // the items stand at -0.4, 0 and 0.4. A count of 4 gives half 2 and a start of -0.2 - 0.4 =
  // -0.6, so they stand at -0.6, -0.2, 0.2 and 0.6.
  const int half = count / 2;
  // An odd row has an item on the anchor; an even one has the anchor between its two middle items.
  const float first = count % 2 == 1 ? middle.x - static_cast<float>(half) * spacing
                                     : middle.x - spacing / 2 - static_cast<float>(half - 1) * spacing;
  // Items past the count carry the row on beyond the centred ones; ShowFirst has already hidden
  // those by the time it lays out.
  for (int i = 0; i < items.Count(); ++i) {
    items[i]->GetTransform()->SetPosition({first + static_cast<float>(i) * spacing, middle.y, middle.z});
  }
}

// The template's body is in this source file, so other sources can link only against the item
// types instantiated here. A new item type needs its own line.
template void LayOutRow(const List<Ref<ChoiceItem>>&, Ref<Transform>, float, int);
template void LayOutRow(const List<Ref<GearChoiceItem>>&, Ref<Transform>, float, int);
template void LayOutRow(const List<Ref<ConsumableChoiceItem>>&, Ref<Transform>, float, int);

void ChoiceItem::SetSelected(bool value) {
  selected = value;
  animator->SetBool(kChoiceSelectedFlag, value);
}

bool ChoiceItem::MayBeClicked() const { return GameManager::Instance()->CanInteract(); }

void ChoiceItem::OnPointerClick(PointerEvent& event) {
  if (!event.dragging && MayBeClicked()) onClicked();
}

void GearChoiceItem::Show(Ref<GearDefinition> shown, Ref<Object> extra, float discount) {
  row = shown;
  data = extra;
  card->SetupQuiet(shown, {.discount = discount});
  selectable = true;
  card->SetAvailable(true);
}

void GearChoiceItem::SetSelectable(bool value) {
  selectable = value;
  card->SetAvailable(value);
}

// Pay comes last because the earlier tests cut the expression short: a locked item, or one that is
// not highlighted, is not charged.
bool GearChoiceItem::TryBuy() { return selectable && IsSelected() && card->Pay(); }

void ConsumableTextPanel::Show(Ref<ConsumablePoolEntry> row) {
  titleText->SetText(row->title);
  descriptionText->SetText(row->description);
}

void ConsumableChoiceItem::Show(Ref<ConsumablePoolEntry> shown, Ref<Object> extra) {
  row = shown;
  data = extra;
  panel->Show(shown);
}

// Showing one kind resets the other to None, so Pick never reports both, even when the item is
// used for classes and categories in turn.
void ClassPickItem::ShowClass(DieClass shown) {
  dieClass = shown;
  dieCategory = DieCategory::None;
  badge->SetClass(shown);
}

void ClassPickItem::ShowCategory(DieCategory shown) {
  dieCategory = shown;
  dieClass = DieClass::None;
  badge->SetCategory(shown);
}

void ConsumableOfferItem::Show(Ref<ConsumableDefinition> shown) {
  row = shown;
  if (titleText) titleText->SetText(shown->title);
  SetActiveIfChanged(true);
}

// A full pack would take nothing, so the offer stays rather than vanish unclaimed.
void ConsumableOfferItem::Take() {
  if (!MayPress(button) || ConsumableInventory::Instance()->IsFull()) return;
  ConsumableInventory::Instance()->AddById(row->key, /*silent=*/false);
  SetActiveIfChanged(false);
}

void PartyDieItem::Show(Ref<Die> shown) {
  die = shown;
  label->SetText(shown->definition->title);
  SetActiveIfChanged(true);
}

void PartyDieItem::SetHighlighted(bool value) {
  animator->SetBool(kListHighlightFlag, value);
  darkLabel->SetActiveIfChanged(!value);
}

void PartyDieItem::Hide() {
  die = nullptr;
  SetActiveIfChanged(false);
}

template <class Item>
void ChoicePropBase<Item>::ClearSelection() {
  current = nullptr;
  for (const Ref<Item>& item : items) item->SetSelected(false);
}

template <class Item>
void ChoicePropBase<Item>::Deselect() {
  if (!current) return;
  current->SetSelected(false);
  current = nullptr;
}

// The count also decides the centring: with 5 items and a count of 3, items 0 to 2 stand around
// the anchor while 3 and 4 are hidden.
template <class Item>
void ChoicePropBase<Item>::ShowFirst(int count) {
  for (int i = 0; i < items.Count(); ++i) items[i]->SetActiveIfChanged(i < count);
  Layout(count);
}

// The old item is switched off before the new one is switched on, so picking the current item
// again leaves it highlighted. The reverse order would switch it off.
template <class Item>
void ChoicePropBase<Item>::Highlight(Ref<Item> item) {
  if (current) current->SetSelected(false);
  current = item;
  item->SetSelected(true);
}

template class ChoicePropBase<ChoiceItem>;
template class ChoicePropBase<GearChoiceItem>;
template class ChoicePropBase<ConsumableChoiceItem>;

void ChoiceProp::Setup(Callback<void(Ref<Object>)> preview) {
  onPreview = preview;
  ClearSelection();
}

void ChoiceProp::Show(Ref<ScriptCommand> shown) {
  if (!shown) return;
  command = shown;
  dice.Clear();
  for (const std::string& name : shown->ids)
    dice.Add(DiceInventory::Instance()->CreateDie(DieCatalogue::GetByName(name)));
  ShowFirst(dice.Count());
}

void ChoiceProp::Pick(Ref<ChoiceItem> item, Ref<Die> value, bool confirm) {
  if (!confirm) {
    Highlight(item);
    onPreview(value);
    return;
  }
  Confirm(value);
}

// Offer ignores the picked die and puts up the whole list. Encounter asks only whether there is a
// die, so a null value leaves the pending flag false.
void ChoiceProp::Confirm(Ref<Die> value) {
  const Ref<RunManager> run = RunManager::Instance();
  switch (pickKind) {
    case DiePickKind::Take: return Take(value);
    case DiePickKind::Offer: return SetOffers(dice);
    case DiePickKind::Encounter:
      // The pending flag: a win of the encounter then moves the run's counter on.
      EncounterController::Instance()->pendingCounterStep = static_cast<bool>(value);
      if (command) return run->StartEncounterAt(command->target, command->parameter);
      return run->StartEncounterAtLevelTier();
  }
}

void ChoiceProp::Take(Ref<Die> value) {
  CommandQueue::OfferDie(value);
  // The dice left behind hear that they were passed over; made for this choice alone, they do away with themselves.
  for (const Ref<Die>& die : dice) {
    // The chosen die is told apart by its Ref, so the value has to be one of the dice from Dice().
    if (die && die != value) die->NotifyDeclined();
  }
  RunManager::Instance()->Advance();
}

void ChoiceProp::SetOffers(const List<Ref<Die>>& offered) {
  const Ref<EncounterController> encounter = EncounterController::Instance();
  encounter->SetOffers(offered);
  // The offers are the prize of the shown command's fight, which starts with them.
  if (command)
    encounter->StartDefinition(EncounterController::GetDefinitionById(command->target), /*withTurnLimit=*/true);
}

void GearChoiceProp::Start() {
  ClearSelection();
  if (continueButton) continueButton->AddClickHandler({this, [] { RunManager::Instance()->Advance(); }});
}

void GearChoiceProp::Show(Ref<ScriptCommand> shown) {
  if (!shown) return;
  command = shown;
  List<Ref<GearDefinition>> rows;
  for (const std::string& key : shown->ids) {
    // A key without a row in the table is skipped and the rest close up: three keys with one
    // unknown fill items 0 and 1.
    if (const Ref<GearDefinition> row = GearTable::Get(key)) rows.Add(row);
  }
  ShowRows(rows, rows.Count());
}

void GearChoiceProp::ShowDrawn(Ref<ScriptCommand> shown) {
  if (!shown) return;
  command = shown;
  ShowRows(GearInventory::Instance()->DrawOffers(shown->value), shown->value);
}

// There must be an item for each row shown. The smaller number wins: if a command asks for 3 and
// the draw gives 2, two items are filled, shown and centred.
void GearChoiceProp::ShowRows(const List<Ref<GearDefinition>>& rows, int count) {
  for (int i = 0; i < rows.Count() && i < count; ++i) items[i]->Show(rows[i], nullptr, 0);
  ShowFirst(std::min(count, rows.Count()));
}

// Confirming works only on the highlighted item, since TryBuy asks for the selection. The price
// comes from the item's card but the gear added is the value, so callers must pass a matching
// pair.
void GearChoiceProp::Pick(Ref<GearChoiceItem> item, Ref<GearDefinition> value, bool confirm) {
  if (!confirm) return Highlight(item);
  // The price is paid here, so that a confirmation whose payment fails never hands the gear out for nothing.
  if (!item->TryBuy()) return;
  GearInventory::Instance()->AddGear(value);
  item->SetSelected(false);
  item->SetActiveIfChanged(false);
  // The bought item is hidden and so no longer current. The others stay in view, but TryBuy turns
  // them down until Show fills them again.
  current = nullptr;
  for (const Ref<GearChoiceItem>& other : items) {
    if (other != item) other->SetSelectable(false);
  }
}

void GearChoiceProp::PickForEncounter(Ref<GearChoiceItem> item, Ref<GearDefinition> value, bool confirm) {
  if (!confirm) return Highlight(item);
  // Nothing is paid here. The gear is stored first, so that it is in place when the encounter
  // starts.
  EncounterController::Instance()->pendingGear = value;
  if (command) return RunManager::Instance()->StartEncounterAt(command->target, command->parameter);
  RunManager::Instance()->StartEncounterAtLevelTier();
}

void ConsumableChoiceProp::Show(Ref<ScriptCommand> shown) {
  if (!shown) return;
  command = shown;
  const auto drawn = ConsumableInventory::Instance()->PickRandomOfKind(shown->value, ConsumableKind::Common);
  for (int i = 0; i < drawn.Count(); ++i) items[i]->Show(drawn[i], nullptr);
  ShowFirst(drawn.Count());
}

void ConsumableChoiceProp::Pick(Ref<ConsumableChoiceItem> item, Ref<ConsumablePoolEntry> value, bool confirm) {
  if (!confirm) return Highlight(item);
  EncounterController::Instance()->pendingConsumable = value;
  RunManager::Instance()->StartEncounterAtLevelTierB();
}

// Items past the end of the draw are left as they were, while Show brings back a filled item that
// Take had hidden.
void FreeConsumableRow::Show(Ref<ScriptCommand> shown) {
  if (!shown) return;
  const auto drawn = ConsumableInventory::Instance()->DrawOffers(shown->value);
  for (int i = 0; i < drawn.Count(); ++i) items[i]->Show(drawn[i]);
}

// The lambda reads the prop's onPicked at the moment of the pick, so SetPickedHandler may be
// called after Start and may replace the handler later.
void ClassPickProp::Start() {
  for (const Ref<ClassPickItem>& item : items) {
    item->onPicked = {this, [this](DieClass dieClass, DieCategory category) { onPicked(dieClass, category); }};
  }
}

void ClassPickProp::RollClasses() {
  const List<DieClass> drawn = DieCatalogue::PickRandomClasses(kChoices);
  for (int i = 0; i < drawn.Count(); ++i) items[i]->ShowClass(drawn[i]);
}

void ClassPickProp::RollCategories() {
  const List<DieCategory> drawn = DieCatalogue::PickRandomCategories(kChoices);
  for (int i = 0; i < drawn.Count(); ++i) items[i]->ShowCategory(drawn[i]);
}

// The handlers are assigned, not added, so running this from both Start and DieInspector::Init
// still leaves one handler on each item.
void PartyDieList::Wire() {
  for (const Ref<PartyDieItem>& item : items) item->onPicked = {this, &PartyDieList::OnItemPicked};
}

int PartyDieList::Refresh() {
  // Hiding all the items first clears the names of a larger party: when it goes from 5 dice to 3,
  // items 3 and 4 stay hidden.
  for (const Ref<PartyDieItem>& item : items) item->Hide();
  const List<Ref<Die>>& party = DiceInventory::Instance()->party;
  for (int i = 0; i < party.Count(); ++i) items[i]->Show(party[i]);
  return party.Count();
}

void PartyDieList::Highlight(Ref<Die> die) {
  for (const Ref<PartyDieItem>& item : items) item->SetHighlighted(item->die == die);
}

void PartyDieList::HideAll() {
  for (const Ref<PartyDieItem>& item : items) item->Hide();
  current = nullptr;
}

void PartyDieList::OnItemPicked(Ref<PartyDieItem> item, Ref<Die> die) {
  if (current && current != item) current->SetHighlighted(false);
  current = item;
  item->SetHighlighted(true);
  onPicked(item, die);
}

// onClose is read at the click, so the action may be set after Init, as
// DieInspectorLauncher::Start does.
void ClosePanel::Init() {
  closeButton->SetClickHandler({this, [this] { onClose(); }});
}

void DieInspector::Init() {
  overlay->Init();
  sideOverlay->Init();
  closePanel->Init();
  list->Wire();
  list->SetActiveIfChanged(false);
  list->onPicked = {this, &DieInspector::OnListPicked};
}

void DieInspector::SetCloseAction(Callback<void()> action) { closePanel->SetCloseAction(action); }

void DieInspector::ShowDie(Ref<Die> die) {
  overlay->Open(true);
  overlay->ShowDie(die);
  list->SetActiveIfChanged(false);
  list->Refresh();
}

void DieInspector::ShowDieWithList(Ref<Die> die) {
  SetActiveIfChanged(true);
  sideOverlay->Open(true);
  sideOverlay->ShowDie(die);
  list->SetActiveIfChanged(true);
  // Refresh has to come before Highlight, which looks for the die among those that Refresh puts
  // into the items.
  list->Refresh();
  list->Highlight(die);
}

void DieInspector::OnListPicked(Ref<PartyDieItem>, Ref<Die> die) {
  sideOverlay->Open(true);
  sideOverlay->ShowDie(die);
}

void DieInspectorLauncher::Start() {
  SetActiveIfChanged(false);
  inspector->Init();
  inspector->SetActiveIfChanged(false);
  // Closing only hides the inspector, so the one set up here serves the next request without
  // another Init.
  inspector->SetCloseAction({this, [this] { inspector->SetActiveIfChanged(false); }});
}

}  // namespace pebblor
