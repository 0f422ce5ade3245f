/*
 * Lets a developer add unlock groups to the selected place or remove them, through one item for
 * each group. A click runs from the item's button through its stored handler to the panel, which
 * changes the current save's progress and selects the same place again to redraw it. Init must run
 * first, as it connects the buttons and handlers.
 */
#include "runlogic/devtools/overlay/place_content_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/progress_records.h"
#include "runlogic/ui/screens/map/place_panels.h"

namespace pebblor {

void UnlockGroupItem::WireButtons() {
  addButton->onClick.Add({this, &UnlockGroupItem::OnAddClicked});
  removeButton->onClick.Add({this, &UnlockGroupItem::OnRemoveClicked});
}

void UnlockGroupItem::SetGroup(Ref<UnlockGroup> shown) {
  SetShown(true);
  group = shown;
  badge->SetGroup(group, false);
}

void UnlockGroupItem::SetCallbacks(GroupAddHandler add, GroupRemoveHandler remove) {
  onAdd = add;
  onRemove = remove;
}

// The handlers are empty until SetCallbacks has run, and a click before that is ignored.
void UnlockGroupItem::OnAddClicked() {
  if (onAdd) onAdd(group);
}

void UnlockGroupItem::OnRemoveClicked() {
  if (onRemove) onRemove(group);
}

void PlaceContentPanel::Init() {
  saveButton->onClick.Add({this, &PlaceContentPanel::Save});
  unlockPanel->SetShown(false);
  for (const auto& item : items) item->WireButtons();
  // Hiding must come before the loop, because SetGroup shows its item again. With 12 items and 9
  // groups, the last 3 stay hidden; with more groups than items, the surplus groups get no item.
  HideAll();
  int k = 0;
  for (const auto& group : UnlockTable::groups.Rows()) {
    if (k >= items.Count()) break;
    items[k]->SetGroup(group);
    items[k]->SetCallbacks({this, &PlaceContentPanel::AddGroup}, {this, &PlaceContentPanel::RemoveGroup});
    ++k;
  }
  Select(nullptr);
}

void PlaceContentPanel::HideAll() {
  unlockPanel->HideEntries();
  for (const auto& item : items) item->Hide();
}

void PlaceContentPanel::Select(Ref<PlaceDefinition> place) {
  selectedPlace = place;
  if (place) {
    titleLabel->SetText(place->title);
    unlockPanel->Show(place);
  } else {
    titleLabel->SetText(kNoSelection);
    unlockPanel->HideEntries();
  }
}

void PlaceContentPanel::AddGroup(Ref<UnlockGroup> group) {
  if (!selectedPlace) return;
  GameManager::Instance()->currentSave->progress->Add(selectedPlace, group);
  // Selecting the same place again rebuilds its list of groups from the changed progress.
  Select(selectedPlace);
}

void PlaceContentPanel::RemoveGroup(Ref<UnlockGroup> group) {
  if (!selectedPlace) return;
  GameManager::Instance()->currentSave->progress->Remove(selectedPlace, group);
  Select(selectedPlace);
}

void PlaceContentPanel::Save() { SaveManager::Save(); }

}  // namespace pebblor
