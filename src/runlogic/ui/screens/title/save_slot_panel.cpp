/*
 * Runs the slot list: it fills the widgets with saves, tracks which one is selected and hands that
 * one to chosenHandler. Build must come first, since it binds the widgets' handlers and creates
 * the selection group that the input code uses. ShowSummaries then starts listening for input, and
 * Confirm stops it again. Focus and selection are separate: the group's focus decides which slot
 * offers its delete, while selectedWidget is the slot that will be loaded.
 */
#include "runlogic/ui/screens/title/save_slot_panel.h"

#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/save_data.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/title/save_slot_widget.h"

namespace pebblor {
namespace {

/// Goes through the stored form, so that the copy shares nothing with the original.
Ref<SaveData> DeepCopy(Ref<SaveData> original) {
  // BeforeSave has to run before the object is written out and AfterLoad after it is read back, as
  // with a save that goes through a file.
  original->BeforeSave();
  const auto copy = New<SaveData>(original->slotNumber);
  Archive::FromJson(Archive::ToJson(*original), *copy);
  copy->TrimHistory();
  copy->AfterLoad();
  return copy;
}

}  // namespace

void SaveSlotPanel::Build() {
  Deselect();
  BindWidgetHandlers();
  selectionGroup = New<SelectionGroup>();
  selectionGroup->Configure({.horizontal = false});
  for (const auto& widget : widgets) {
    widget->Init();
    selectionGroup->Add(widget);
  }
  loadButton->SetClickHandler({this, &SaveSlotPanel::Confirm});
  if (loadPrompt) loadPrompt->SetAction(InputActionId::Cancel);
}

void SaveSlotPanel::BindWidgetHandlers() {
  for (const auto& widget : widgets) {
    widget->SetHandlers({this, &SaveSlotPanel::SelectWidget}, {this, &SaveSlotPanel::CopySave},
                        {this, &SaveSlotPanel::PasteSave});
  }
}

void SaveSlotPanel::ShowSummaries(const List<Ref<SaveData>>& saves) {
  Deselect();
  InputManager::Instance()->AddListener(this);
  selectionGroup->ClearSelection();
  selectionGroup->ForgetSelection();
  OfferDeleteOnFocus();
  // Slots count from 1 while the lists count from 0, so saves[0] becomes slot 1. With three saves
  // and four widgets, the fourth widget is left as it was.
  for (int i = 0; i < saves.Count() && i < widgets.Count(); ++i) widgets[i]->SetSave(saves[i], i + 1);
  // Deselect has hidden the load button; this brings it back when the current save is among those
  // listed.
  if (const auto current = FindCurrentWidget()) SelectWidget(current);
}

Ref<SaveSlotWidget> SaveSlotPanel::FindCurrentWidget() const {
  const auto current = GameManager::Instance()->currentSave;
  if (!current) return nullptr;
  for (const auto& widget : widgets) {
    if (widget->Save() && widget->Save()->slotNumber == current->slotNumber) return widget;
  }
  return nullptr;
}

void SaveSlotPanel::Deselect() {
  selectedWidget = nullptr;
  for (const auto& widget : widgets) widget->SetSelected(false);
  loadButton->SetActiveIfChanged(false);
}

void SaveSlotPanel::SelectWidget(Ref<SaveSlotWidget> widget) {
  // Choosing the selected slot again skips this line, and SetSelected below turns its toggle back
  // on. A second press therefore cannot leave the list without a selection.
  if (selectedWidget && selectedWidget != widget) selectedWidget->SetSelected(false);
  selectedWidget = widget;
  widget->SetSelected(true);
  loadButton->SetActiveIfChanged(true);
}

void SaveSlotPanel::OfferDeleteOnFocus() {
  const auto focused = selectionGroup->GetCurrent();
  // Widgets that lose the focus also get their delete button released, so a hold does not carry on
  // in a slot that the player has left.
  for (const auto& widget : widgets) widget->ShowDeletePrompt(focused == Ref<ISelectableItem>(widget));
}

void SaveSlotPanel::Confirm() {
  if (!selectedWidget) return;
  // The save is null for an empty slot; the slot number still tells the handler which one was
  // picked.
  chosenHandler(selectedWidget->Save(), selectedWidget->SlotNumber());
  InputManager::Instance()->RemoveListener(this);
}

void SaveSlotPanel::CopySave(Ref<SaveSlotWidget> widget) {
  // Copies at once, so later changes to the slot, even its deletion, do not reach what will be
  // pasted.
  if (widget->Save()) copySource = DeepCopy(widget->Save());
}

void SaveSlotPanel::PasteSave(Ref<SaveSlotWidget> widget) {
  // Copied again for each paste; otherwise two slots pasted from one source would share a single
  // SaveData, and renaming one would rename both.
  if (copySource) widget->ReplaceSave(DeepCopy(copySource));
}

bool SaveSlotPanel::OnInput(InputActionId id, Vec2, bool pressed, float) {
  const auto focused = selectionGroup->GetCurrent().As<SaveSlotWidget>();
  if (!pressed) {
    // Letting go early has to reach the widget, as its delete button counts how long it is held.
    if (id == InputActionId::Alternate && focused) focused->ReleaseDelete();
    return true;
  }
  switch (id) {
    case InputActionId::Up:
    case InputActionId::Down:
      selectionGroup->Navigate(DirectionOf(id));
      OfferDeleteOnFocus();
      break;
    case InputActionId::Submit: selectionGroup->Submit(true); break;
    // Cancel loads the selected slot here instead of leaving the list, which matches the action
    // that Build gives to loadPrompt.
    case InputActionId::Cancel: loadButton->Click(); break;
    case InputActionId::Alternate:
      if (focused) focused->PressDelete();
      break;
    default: break;
  }
  return true;
}

}  // namespace pebblor
