/*
 * Lets the player use a held consumable by holding its slot down, with pointer or gamepad. Both
 * ways end in the slot's OnHoldComplete, which passes the entry to the panel's Use; that removes
 * it through the board and refills the slots from the inventory. Hovering or selecting a slot
 * reports it to ShowTitle. The panel's Init must run before Refresh, HasItems or HandleInput,
 * because it creates the selection they use.
 */
#include "runlogic/ui/screens/home/consumable_use_panel.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/board.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/row_text_pair.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/hold_button.h"

namespace pebblor {

void ConsumableUseSlot::Init() {
  holdButton->SetCompletedCallback({this, &ConsumableUseSlot::OnHoldComplete});
  holdButton->SetHoldDuration(kHoldSeconds);
  Clear();
  if (prompt) prompt->SetAction(InputActionId::Submit);
}

void ConsumableUseSlot::SetHandlers(Callback<void(Ref<ConsumableUseSlot>)> hover,
                                    Callback<void(Ref<RowTextPair>)> use) {
  onHover = hover;
  onUse = use;
}

// A null entry empties the slot.
void ConsumableUseSlot::Show(Ref<RowTextPair> shown) {
  if (!shown) return Clear();
  entry = shown;
  ShowPicture(icon, PictureOf(entry->row));
}

void ConsumableUseSlot::Clear() {
  // The entry goes first, so that a hold completing during the rest of the clearing finds nothing
  // to use.
  entry = nullptr;
  icon->SetEnabled(false);
  holdButton->Release();
  marker->SetActive(false);
  onHover(nullptr);
}

void ConsumableUseSlot::SetLocked(bool isLocked) {
  locked = isLocked;
  lockMarker->SetActive(locked);
}

void ConsumableUseSlot::OnPointerEnter(PointerEvent&) {
  // Locked and empty slots ignore the pointer, so they show neither marker nor title.
  if (!TakesHover()) return;
  marker->SetActive(true);
  onHover(this);
}

void ConsumableUseSlot::OnPointerExit(PointerEvent&) {
  if (!TakesHover()) return;
  marker->SetActive(false);
  onHover(nullptr);
}

void ConsumableUseSlot::SetSelected(bool selected) {
  // A hold begun on this slot must not go on once the selection has moved away.
  if (!selected) holdButton->Release();
  marker->SetActive(selected);
  // Null tells the panel to empty its title.
  onHover(selected ? Ref<ConsumableUseSlot>(this) : nullptr);
}

// Drives the same hold button as the pointer, so a gamepad press has to last the full hold time
// too.
void ConsumableUseSlot::Submit(bool pressed) {
  if (pressed) {
    holdButton->Press();
  } else {
    holdButton->Release();
  }
}

void ConsumableUseSlot::OnHoldComplete() {
  if (entry) onUse(entry);
}

void ConsumableUsePanel::Init() {
  for (const auto& slot : slots) {
    slot->Init();
    slot->SetHandlers({this, &ConsumableUsePanel::ShowTitle}, {this, &ConsumableUsePanel::Use});
  }
  current = nullptr;
  titleText->SetText({});
  selection = New<SelectionGroup>();
  selection->Configure({.horizontal = true, .secondFlag = true, .wrap = true, .columns = 0, .snapToShortLine = true});
}

void ConsumableUsePanel::Refresh() {
  // Every slot is emptied first, because the loop below fills only as many as there are held
  // items.
  ReleaseAll();
  current = nullptr;
  selection->ClearSelection();
  selection->ForgetSelection();
  const Ref<ConsumableInventory> inventory = ConsumableInventory::Instance();
  SelectionGroup::Items items;
  for (int j = 0; j < inventory->held.Count() && j < slots.Count(); ++j) {
    slots[j]->Show(inventory->held[j]);
    // Only filled slots join the selection, so the gamepad skips the empty ones and HasItems can
    // go by the selection's count.
    items.Add(slots[j]);
  }
  // With five slots and a limit of 3, slots 3 and 4 are locked.
  for (int k = 0; k < slots.Count(); ++k) slots[k]->SetLocked(k >= inventory->limit);
  selection->SetItems(items);
}

void ConsumableUsePanel::ReleaseAll() {
  for (const auto& slot : slots) slot->Clear();
}

void ConsumableUsePanel::ShowTitle(Ref<ConsumableUseSlot> slot) {
  titleText->SetText(slot && slot->Entry() ? slot->Entry()->row->title : std::string());
}

void ConsumableUsePanel::Use(Ref<RowTextPair> entry) {
  EncounterController::Instance()->board->RemoveSpriteObject(entry);
  current = nullptr;
  titleText->SetText({});
  // Has to follow the removal, since it reads the inventory again, and come before HasItems, which
  // counts the items it sets.
  Refresh();
  if (!InputManager::Instance()->GamepadMode()) return;
  if (HasItems()) {
    selection->Focus();
  } else {
    // With nothing left to focus, the selection is sent an upward move instead.
    selection->Navigate(NavDirection::Up);
  }
}

bool ConsumableUsePanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  using enum InputActionId;
  // Submit is the one action whose release matters, because it ends the hold; other releases are
  // reported as not handled.
  if (!pressed) {
    if (id != Submit) return false;
    selection->Submit(false);
    return true;
  }
  switch (id) {
    case Up: selection->Navigate(NavDirection::Up); return true;
    case Left: selection->Navigate(NavDirection::Left); return true;
    case Right: selection->Navigate(NavDirection::Right); return true;
    case Submit: selection->Submit(true); return true;
    // Actions without a case, Down among them, are left to the caller.
    default: return false;
  }
}

}  // namespace pebblor
