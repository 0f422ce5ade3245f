/*
 * Sells the removal of one piece of gear from the party's dice. `Refresh` lists the gear that
 * qualifies, a click on a row picks it, and the pay slot charges for the removal and breaks the
 * gear. `pickedRow` links the two steps, and `Pick` keeps markers, dimming, pay button and prompt
 * in line with it. `done` is set by a successful payment and stops further picks. `Init` and
 * `SetCallbacks` have to run before a purchase, which calls both callbacks.
 */
#include "runlogic/ui/screens/repair/gear_removal_panel.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/gear.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/screens/repair/shop_panel.h"
#include "runlogic/ui/screens/shop/shop_slot.h"

namespace pebblor {
namespace {

bool IsRemovable(Ref<Gear> gear) {
  // A die without gear gives null, which is turned down before its definition is read. Gear
  // qualifies only if it is flagged `notInPool` and isn't of the Bound category.
  return gear && gear->definition->notInPool && gear->definition->category != GearCategory::Bound;
}

}  // namespace

void GearRemovalRow::Setup(Ref<Gear> worn) {
  // The look is reset before the check below, so even a row given no gear loses its old marker and
  // dimming.
  SetPickedMarker(false);
  SetDimmed(false);
  SetInteractable(true);
  if (!worn || !worn->owner) return;
  gear = worn;
  die = worn->owner;
  Display(gear->definition, die->definition);
}

void GearRemovalRow::Display(Ref<GearDefinition> gearRow, Ref<DieDefinition> dieRow) {
  gearIcon->sprite = PictureOf(gearRow);
  // A definition's name is the key of its assets; the row shows the title a player knows.
  dieNameText->SetText(dieRow->title);
}

void GearRemovalRow::SetPickedMarker(bool shown) { pickedMarker->SetActive(shown); }

void GearRemovalRow::SetDimmed(bool dimmed) { dimOverlay->SetActive(dimmed); }

void GearRemovalRow::SetSelected(bool focused) { focusHighlight->SetActive(focused); }

void GearRemovalRow::Click() {
  // During a tutorial, a row that isn't the current target ignores the click without a sound.
  if (!GameManager::Instance()->IsTutorialTarget(this)) return;
  PlaySound();
  onClicked(this);
}

void GearRemovalRow::PlaySound() { PlayEffect(sounds::kShopSlot); }

void GearRemovalRow::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Click();
}

void GearRemovalPanel::Init() {
  paySlot->Init();
  paySlot->onClicked = {this, &GearRemovalPanel::OnPaySlotClicked};
  paySlot->ShowPrice(ShopPanel::kServicePrice);
  for (const auto& row : rows) row->onClicked = {this, &GearRemovalPanel::OnRowClicked};
  selection = NewSelectionGroup({.secondFlag = false, .wrap = false, .columns = 4});
  prompt->SetAction(InputActionId::Confirm);
}

void GearRemovalPanel::SetCallbacks(Callback<void()> paid, Callback<void()> completed) {
  onPaid = paid;
  onCompleted = completed;
}

void GearRemovalPanel::Refresh() {
  DropFocus(selection);
  // Dice without removable gear drop out before rows are assigned, so the rows fill without gaps:
  // if the first and third of three dice have removable gear, rows 0 and 1 show it.
  const auto candidates =
      DiceInventory::Instance()->party.Map([](Ref<Die> die) { return die->gear; }).Where(IsRemovable);
  SelectionGroup::Items shown;
  for (int i = 0; i < rows.Count(); ++i) {
    rows[i]->SetActiveIfChanged(i < candidates.Count());
    if (i >= candidates.Count()) continue;
    rows[i]->Setup(candidates[i]);
    shown.Add(rows[i]);
  }
  selection->SetItems(shown);
  // With nothing to remove, the service is shown as sold out.
  paySlot->SetSoldOut(candidates.IsEmpty());
  // Rows may now hold other gear, so an old pick can't stand. This comes after `Setup`, which
  // makes each row interactable, so that `done` has the last word on that.
  Pick(nullptr);
  UpdatePriceColour();
}

void GearRemovalPanel::UpdatePriceColour() { paySlot->UpdatePriceColour(); }

void GearRemovalPanel::OnRowClicked(Ref<GearRemovalRow> row) {
  if (done) return;
  PlayEffect(sounds::kPick);
  // A click on the picked row takes the pick back.
  Pick(row == pickedRow ? nullptr : row);
}

void GearRemovalPanel::Pick(Ref<GearRemovalRow> row) {
  pickedRow = row;
  const bool hasPick = static_cast<bool>(row);
  // A null row matches no entry, so clearing the pick removes every marker.
  for (const auto& other : rows) other->SetPickedMarker(other == row);
  hasPick ? ShowPickedState(row) : HideDimming();
  // Rows are interactable only while nothing is picked and nothing has been paid for.
  SetRowsInteractable(!hasPick && !done);
  paySlot->RefreshButton(hasPick);
  prompt->SetIconEnabled(hasPick);
}

void GearRemovalPanel::SetRowsInteractable(bool on) {
  for (const auto& row : rows) row->SetInteractable(on);
}

void GearRemovalPanel::ShowPickedState(Ref<GearRemovalRow> picked) {
  for (const auto& row : rows) row->SetDimmed(row != picked);
}

void GearRemovalPanel::HideDimming() {
  for (const auto& row : rows) row->SetDimmed(false);
}

void GearRemovalPanel::OnPaySlotClicked(Ref<ShopSlot> slot) {
  if (!pickedRow) return;
  // If the purchase fails, only the refusal sounds; the pick and the gear stay, and the player can
  // try again.
  if (!slot->TryBuy()) return PlayEffect(sounds::kRefusal);
  slot->SetSoldOut(true);
  // Set before the callbacks, so that row clicks are ignored from here on. The owner hears of the
  // completion first and of the payment second, both before the gear breaks.
  done = true;
  onCompleted();
  onPaid();
  // Breaking is how gear leaves its die: the die's slot is cleared, the gear goes and the command notes the loss.
  const Ref<Gear> removed = pickedRow->gear;
  // The local reference keeps the gear at hand for its feedback after it has left the die.
  removed->Break();
  removed->TriggerFeedback();
  PlayEffect(sounds::kRemoval);
}

bool GearRemovalPanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return false;
  // Directions and submit steer among the rows, while Confirm goes straight to the pay slot
  // wherever the focus is. It counts as handled even with no row picked.
  if (id != InputActionId::Confirm) return SteerFocus(selection, id);
  paySlot->Submit(pressed);
  return true;
}

}  // namespace pebblor
