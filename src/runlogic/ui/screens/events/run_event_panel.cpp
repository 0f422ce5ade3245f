/*
 * Shows the events of a place as slots on its picture and describes the one selected. Fill sorts
 * the pools and gives each slot its pool, which picks the slot's event. A click then comes back
 * through OnSlotClicked, which moves the selection and has BuildDescription redraw the details.
 * Confirm hands the selected slot's event to the owner. Throughout, selectedSlot is the one record
 * of the choice, and BuildDescription clears it when there is no event to describe.
 */
#include "runlogic/ui/screens/events/run_event_panel.h"

#include <algorithm>
#include <string>

#include "engine/animation/feedback_player.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/events/run_event_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/text_cast.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/rewards/item_detail_panels.h"

namespace pebblor {
namespace {

// Number 0 is used for the place's own icon, and numbers from 1 up for its slots.
Ref<Sprite> PlacePicture(Ref<PlaceDefinition> place, int number) {
  return AssetLibrary::Instance()->GetSpriteF(place ? place->key : "", number);
}

/// The pools of a place go in the order of their number, and so does the focus: a pool's row carries that one number
/// and no second order of its own, so the pad walks the slots as they are laid out.
int NumberOf(const Ref<RunEventPool>& pool) { return pool->number; }

}  // namespace

void EventSlotRow::Fill(Ref<RunEventPool> shown, int position) {
  pool = shown;
  index = position;
  title->SetText(pool->title);
  // The event is picked anew on each Fill, so filling a slot twice may change what it offers.
  event = pool->PickEvent();
  icon->sprite = PlacePicture(pool->place, index);
  if (!event) {
    specialMarker->SetActive(false);
    // The slot loses its event but keeps its pool, so it stays visible with its title and can
    // still take the focus.
    SetEmpty();
    return;
  }
  SetSpecialMarker(event);
  // Done once when the slot is filled, not on a click, so going back and forth between slots does
  // not prepare the outcomes again.
  event->PrepareOutcomes();
  emptyMarker->SetActive(false);
  empty = false;
}

// Shows the title and picture without picking an event. The panel treats such a slot as one with
// nothing to confirm.
void EventSlotRow::ShowPool(Ref<RunEventPool> shown, int position) {
  pool = shown;
  index = position;
  title->SetText(pool->title);
  icon->sprite = PlacePicture(pool->place, index);
  event = nullptr;
}

void EventSlotRow::Reset() {
  if (selectionFrame) selectionFrame->SetActive(false);
  emptyMarker->SetActive(false);
  empty = false;
}

void EventSlotRow::SetEmpty() {
  emptyMarker->SetActive(true);
  event = nullptr;
  empty = true;
}

void EventSlotRow::SetSpecialMarker(Ref<RunEvent> shown) {
  // A missing event is never special, and the check for it comes before its id is read.
  const bool special = shown && std::ranges::find(kSpecialEventIds, shown->id) != kSpecialEventIds.end();
  specialMarker->SetActive(special);
}

void EventSlotRow::Click() {
  // A slot without a handler gives no feedback and no sound, so it does not seem to react.
  if (!onClicked) return;
  pressFeedback->Play();
  onClicked(this);
  PlayEffect(sounds::kClick);
}

void EventSlotRow::SetSelected(bool selected) {
  // A slot built without a frame ignores selection altogether, its size and body included.
  if (!selectionFrame) return;
  selectionFrame->SetActive(selected);
  body->SetEnabled(!selected);
  body->GetTransform()->SetLocalScale(Vec3(selected ? kSelectedScale : 1));
}

void EventSlotRow::Submit(bool pressed) {
  if (pressed) {
    Click();
  } else {
    SetSelected(false);
  }
}

void EventSlotRow::OnPointerClick(PointerEvent& pointer) {
  if (pointer.IsLeft()) Click();
}

void OfferPanel::Init() {
  for (const Ref<EventSlotRow> slot : slots) {
    slot->SetClickedHandler({this, &OfferPanel::OnSlotClicked});
    slot->Reset();
  }
  confirmButton->SetClickHandler({this, &OfferPanel::Confirm});
  // Read before a description has resized the picture. Read later, it would be the height of the
  // last corner shown, and no longer the limit the picture was built with.
  pictureHeight = descriptionImage->GetRectTransform()->SizeDelta().y;
  relicPanel->tooltipStack = gearPanel->tooltipStack = tooltipStack;
  gearPanel->Init();
  relicPanel->Init();
  BuildDescription(nullptr);
  selection = NewSelectionGroup({.horizontal = true, .secondFlag = false});
  if (confirmPrompt) confirmPrompt->SetAction(InputActionId::Confirm);
}

void OfferPanel::Fill(Ref<PlaceDefinition> shownPlace, List<Ref<RunEventPool>> pools) {
  // All slots are emptied and hidden first, since the loop below fills only as many as there are
  // pools. A pool left over from the last place would also put its hidden slot into the focus
  // order.
  for (const Ref<EventSlotRow> slot : slots) {
    slot->SetEmpty();
    slot->SetActiveIfChanged(false);
    slot->SetSelected(false);
    slot->ClearPool();
  }
  BuildDescription(nullptr);
  DropFocus(selection);
  PlayEffect(sounds::kOpen);
  place = shownPlace;
  placeIcon->sprite = PlacePicture(place, 0);
  const std::string name = std::string(kTitleOpening) + place->title + std::string(kTitleClosing);
  titleText->SetText(FormatText(UiTextTable::Get(kTitleKey)->text, name));

  // Sorted before the slots are given out, so with more pools than slots those with the highest
  // numbers are left out.
  pools.SortBy(NumberOf);
  for (int j = 0; j < pools.Count() && j < slots.Count(); ++j) {
    const Ref<RunEventPool> pool = pools[j];
    const Ref<RectTransform> rect = slots[j]->GetRectTransform();
    rect->SetLocalPosition(Vec3(pool->viewPosition.x, pool->viewPosition.y, 0));
    rect->SetSizeDelta(pool->viewSize);
    // The picture follows the position in the sorted list, not the pool's number: pools numbered 2
    // and 5 get pictures 1 and 2.
    slots[j]->Fill(pool, j + 1);
    slots[j]->SetActiveIfChanged(true);
  }
  // Slots without a pool have to go before the sort, which reads the pool's number. Slots whose
  // pool gave no event stay in.
  List<Ref<EventSlotRow>> filled = slots.Where([](const Ref<EventSlotRow>& slot) { return slot->GetPool(); });
  filled.SortBy([](const Ref<EventSlotRow>& slot) { return NumberOf(slot->GetPool()); });
  selection->SetItems(filled.Map([](const Ref<EventSlotRow>& slot) { return Ref<ISelectableItem>(slot); }));
  selectedSlot = nullptr;
  // By pad no corner would look focused until a move, and a press would pick none: the first takes the focus.
  if (InputManager::Instance()->GamepadMode()) selection->Focus();
}

void OfferPanel::ResetSlots() {
  // Clears the frames and empty markers only. Pools and events stay in their slots.
  for (const Ref<EventSlotRow> slot : slots) slot->Reset();
  BuildDescription(nullptr);
  DropFocus(selection);
}

void OfferPanel::OnSlotClicked(Ref<EventSlotRow> slot) {
  // A second click on the same slot takes the selection back. A click on another moves it, so at
  // most one slot is selected.
  if (slot == selectedSlot) {
    slot->SetSelected(false);
    selectedSlot = nullptr;
  } else {
    if (selectedSlot) selectedSlot->SetSelected(false);
    selectedSlot = slot;
    slot->SetSelected(true);
  }
  // For a slot without an event, this call undoes the selection just made, so an empty corner
  // never stays selected.
  BuildDescription(selectedSlot);
}

void OfferPanel::BuildDescription(Ref<EventSlotRow> slot) {
  if (!slot || !slot->GetEvent()) {
    placeholder->SetActive(true);
    selectionContent->SetActive(false);
    // Both cards are emptied as well as hidden, so that nothing of the last event is left in them.
    gearPanel->Reset();
    gearPanel->SetActiveIfChanged(false);
    relicPanel->Clear();
    relicPanel->SetActiveIfChanged(false);
    // Without an event there is nothing to confirm, so the button is not offered.
    confirmButton->SetActiveIfChanged(false);
    if (selectedSlot) {
      selectedSlot->SetSelected(false);
      selectedSlot = nullptr;
    }
    return;
  }
  const Ref<RunEvent> event = slot->GetEvent();
  poolTitleText->SetText(slot->GetPool()->title);
  selectionContent->SetActive(true);
  placeholder->SetActive(false);
  // A closed choice still shows what it would give, and says why it cannot be taken: it has no Take button.
  const bool noRoom = event->LacksPocketRoom();
  // The lack of room has two reasons, a full pocket or one too small for what the event gives,
  // each with its own text. Either one takes the place of the event's detail.
  const std::string_view roomKey = ConsumableInventory::Instance()->IsFull() ? kPocketFullKey : kPocketTooSmallKey;
  const std::string extraText = noRoom ? UiTextTable::Get(roomKey)->text : event->detail;
  const bool extra = !extraText.empty() && !slot->IsEmpty();
  if (extra) eventExtraText->SetText(extraText);
  eventExtraText->GetGameObject()->SetActive(extra);
  eventFlagObject->SetActive(event->startsEncounter);
  eventTitleText->SetText(event->title);

  // Empty pieces are dropped, so two separators in a row do not leave a marker with no text behind
  // it.
  const List<std::string> parts =
      Split(TextCast::FillPlaceholders(event->description, event), kDescriptionSeparator, EmptyPieces::Drop);
  std::string description;
  for (int i = 0; i < parts.Count(); ++i) {
    description += std::string(kDescriptionMarker) + parts[i];
    // The separator goes between pieces only, so the text does not end in an empty row.
    if (i + 1 < parts.Count()) description += kDescriptionSeparator;
  }
  descriptionImage->sprite = PlacePicture(place, slot->GetIndex());
  // The picture takes the corner's shape, at no more than the height it was built with: at the corner's own size,
  // 400 high, it pushed the panel and its Take button past the screen's foot.
  const Vec2 view = slot->GetPool()->viewSize;
  // With a limit of 300, a corner of 600 by 400 gets a scale of 0.75 and is drawn at 450 by 300. A
  // corner 200 high keeps its size, as does any corner when the limit is 0. One factor for both
  // sides keeps the shape.
  const float scale = pictureHeight > 0 && view.y > pictureHeight ? pictureHeight / view.y : 1;
  descriptionImage->GetRectTransform()->SetSizeDelta(view * scale);
  descriptionText->SetText(description);
  confirmButton->SetActiveIfChanged(!noRoom);
  gearPanel->ShowList(event->offeredGear);
  relicPanel->SetActiveIfChanged(event->offeredRelic.Exists());
  if (event->offeredRelic) relicPanel->Show(event->offeredRelic);
}

void OfferPanel::Confirm() {
  // Checked here again although the button is hidden in these cases, because HandleInput passes a
  // confirm press on without asking whether the button is shown.
  if (!selectedSlot || !selectedSlot->GetEvent() || selectedSlot->GetEvent()->LacksPocketRoom()) return;
  if (!MayPress(confirmButton)) return;
  onChosen(selectedSlot->GetEvent());
  PlayEffect(sounds::kConfirm);
}

bool OfferPanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  // Releases are not used here, so one press moves the focus or confirms just once.
  if (!pressed) return false;
  if (id == InputActionId::Confirm) {
    confirmButton->Click();
    return true;
  }
  return SteerFocus(selection, id);
}

}  // namespace pebblor
