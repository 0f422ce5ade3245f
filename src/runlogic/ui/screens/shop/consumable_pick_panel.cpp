/*
 * Offers a handful of common consumables and starts a fight with the one picked. The panel draws
 * rows from the inventory and binds one entry to each; an entry reports a click along with its own
 * selected state, and the panel answers by moving the selection or, on a second click, launching
 * the encounter. The panel's current entry and the entries' selected flags describe the same
 * choice, so they change together.
 */
#include "runlogic/ui/screens/shop/consumable_pick_panel.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {

void ConsumablePickEntry::Bind(Ref<ConsumablePoolEntry> shown, ConsumablePickHandler handler, int) {
  onClicked = handler;
  ShowRow(shown);
}

void ConsumablePickEntry::ShowRow(Ref<ConsumablePoolEntry> shown) {
  row = shown;
  titleText->SetText(row->title);
  descriptionText->SetText(row->description);
}

void ConsumablePickEntry::SetSelected(bool isSelected) {
  selected = isSelected;
  marker->SetActive(selected);
}

void ConsumablePickEntry::Click() { onClicked(this, row, selected); }

void ConsumablePickEntry::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Click();
}

void ConsumablePickPanel::Show(ConsumablePickRequest shown) {
  const List<Ref<ConsumablePoolEntry>> rows =
      ConsumableInventory::Instance()->PickRandomOfKind(shown.count, ConsumableKind::Common);
  request = shown;
  for (int i = 0; i < entries.Count(); ++i) {
    // With 2 rows and 3 entries, the indices 0 and 1 are bound and entry 2 is hidden.
    const bool used = i < rows.Count();
    entries[i]->SetActiveIfChanged(used);
    if (used) entries[i]->Bind(rows[i], {this, &ConsumablePickPanel::OnEntryClicked}, request.value);
  }
}

void ConsumablePickPanel::ClearSelection() {
  current = nullptr;
  for (const auto& entry : entries) entry->SetSelected(false);
}

void ConsumablePickPanel::Deselect() {
  if (current) current->SetSelected(false);
  current = nullptr;
}

void ConsumablePickPanel::OnEntryClicked(Ref<ConsumablePickEntry> entry, Ref<ConsumablePoolEntry> row,
                                         bool alreadySelected) {
  if (alreadySelected) {
    // The choice is stored first, so it is in place when the encounter starts.
    EncounterController::Instance()->pendingConsumable = row;
    RunManager::Instance()->StartEncounterAtLevelTierB();
    return;
  }
  if (current) current->SetSelected(false);
  current = entry;
  entry->SetSelected(true);
}

}  // namespace pebblor
