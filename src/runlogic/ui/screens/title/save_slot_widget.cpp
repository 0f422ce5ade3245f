/*
 * Shows one save slot and carries out the changes made to it. SetSave assigns the save and its
 * slot number, and Refresh derives the labels from them, falling back to ShowEmpty when there is
 * no save. The edits end in WriteSave, which stores the save under slotNumber and refreshes the
 * labels; deletion goes to SaveManager directly. A selection request travels through the toggle to
 * selectHandler, so SetHandlers must be called before the player can use the slot.
 */
#include "runlogic/ui/screens/title/save_slot_widget.h"

#include "engine/ui/input_field.h"
#include "engine/ui/text_label.h"
#include "engine/ui/toggle.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/profile_values.h"
#include "runlogic/save/sections/tip_records.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/small_panels.h"
#include "runlogic/ui/framework/widgets/ui_button.h"

namespace pebblor {
namespace {

constexpr char kEmptyText[] = "- - -";
constexpr std::string_view kGivenNameKey = "SlotGivenName";
constexpr std::string_view kChosenColor = "#CF7408";
constexpr std::string_view kPlainColor = "#2B2650";

std::string DescribeTips(const TipRecords& tips) {
  std::string text;
  for (const std::string& id : tips.shown) text += "Shown: " + id + "\n";
  for (const std::string& id : tips.pending) text += "Pending: " + id + "\n";
  return text;
}

std::string DescribeStrings(ProfileValues& profile) {
  std::string text;
  for (const auto& [key, value] : profile.values) text += key + " = " + value + "\n";
  return text;
}

std::string DescribeRun(const RunRecord& run) {
  // A run at level 3 starts with the planet icon and 3, followed by the die icon and the titles of
  // its dice, each with two spaces after it.
  std::string text = fmt::format("<icon=planet> {}   <icon=die> ", run.level);
  for (const std::string& name : run.rosterDieNames) {
    // The run keeps its dice by their catalogue keys, which are no words for a player; the slot names them by title.
    const auto die = DieCatalogue::GetByName(name);
    // A key that the catalogue does not know is shown as it is, so the die still appears in the
    // list.
    text += (die ? die->title : name) + "  ";
  }
  return text;
}

/// A name that the player typed stands as it is; the name that a fresh save was given is worded in the player's
/// language, as the rest of the slot list is.
std::string ShownName(const SaveData& save) {
  const std::optional<int> number = SaveData::NumberInGivenName(save.name);
  const Ref<UiText> words = number ? UiTextTable::Get(kGivenNameKey) : nullptr;
  // The saved name is also used when the text table has no entry for the key.
  return words ? FormatText(words->text, *number) : save.name;
}

}  // namespace

void SaveSlotWidget::Init() {
  writeButton->SetClickHandler({this, &SaveSlotWidget::WriteSave});
  for (const auto& panel : subPanels) panel->SetActiveIfChanged(false);
  // Refresh keeps filling this label while its object is off, so its text is current whenever the
  // object is turned on.
  stringsText->GetGameObject()->SetActive(false);
  extraObject->SetActive(false);
  deleteButton->SetHoldDuration(kDeleteHoldSeconds);
  // Deletion hangs on the completed hold, not on a press: releasing before kDeleteHoldSeconds, two
  // seconds, keeps the save.
  deleteButton->SetCompletedCallback({this, &SaveSlotWidget::DeleteSave});
  selectToggle->Bind();
  selectToggle->SetCallback({this, &SaveSlotWidget::RequestSelect});
  deletePrompt->SetActive(false);
  deleteGlyph->SetAction(InputActionId::Alternate);
  deleteGlyph->SetIconEnabled(false);
}

void SaveSlotWidget::SetHandlers(SaveSlotSelectedHandler select, SaveSlotActionHandler copy,
                                 SaveSlotActionHandler paste) {
  selectHandler = select;
  copyHandler = copy;
  pasteHandler = paste;
}

void SaveSlotWidget::SetSave(Ref<SaveData> newSave, int slot) {
  save = newSave;
  slotNumber = slot;
  Refresh();
}

void SaveSlotWidget::ReplaceSave(Ref<SaveData> newSave) {
  // slotNumber stays as it is, so the new save is written to this slot, wherever it was copied
  // from.
  save = newSave;
  WriteSave();
  // WriteSave returns early without a save, so this call is what empties the labels when newSave
  // is null.
  Refresh();
}

void SaveSlotWidget::Refresh() {
  if (!save) return ShowEmpty();
  nameText->SetText(ShownName(*save));
  winsText->SetText(fmt::format("<icon=trophy> {}", save->wins));
  timeText->SetText(save->lastSaved);
  contentObject->SetActive(true);
  tipsText->SetText(DescribeTips(*save->tips));
  stringsText->SetText(DescribeStrings(*save->profile));
  // Without a saved run the label is only disabled and keeps its old text, so it must not be
  // enabled without setting the text anew.
  savedRunText->SetEnabled(static_cast<bool>(save->savedRun));
  if (save->savedRun) savedRunText->SetText(DescribeRun(*save->savedRun));
  RebuildLayout();
}

void SaveSlotWidget::ShowEmpty() {
  for (const auto& text : {nameText, timeText, winsText}) text->SetText(kEmptyText);
  contentObject->SetActive(false);
  for (const auto& text : {tipsText, stringsText, savedRunText}) text->SetText({});
}

void SaveSlotWidget::SetSelected(bool isSelected) {
  selected = isSelected;
  selectedMarker->SetActive(selected);
  // Setting the value with notification would call RequestSelect, and through the panel's handler
  // come back into this method.
  selectToggle->SetValueWithoutNotify(selected);
  nameText->color = GameUtils::ParseHtmlColor(selected ? kChosenColor : kPlainColor);
}

void SaveSlotWidget::Submit(bool pressed) {
  // A button sends both a press and a release; flipping on both would undo the choice at once.
  if (pressed) FlipToggle();
}

void SaveSlotWidget::FlipToggle() { selectToggle->SetValue(!selectToggle->toggle->IsOn()); }

void SaveSlotWidget::WriteSave() {
  if (!save) return;
  // An empty field means that no new name was typed, so the save keeps the one it has.
  if (!nameInput->GetText().empty()) save->name = nameInput->GetText();
  // Cleared once taken over, or the next write, such as the one in MarkWon, would apply the same
  // name again, even to a different save pasted in the meantime.
  nameInput->SetText({});
  SaveManager::SaveToSlot(save, slotNumber);
  Refresh();
}

void SaveSlotWidget::DeleteSave() {
  if (!save) return;
  SaveManager::DeleteSlot(slotNumber);
  // Only the save is dropped. The slot number remains, so a save pasted here afterwards still goes
  // to this slot, and choosing the slot reports a null save.
  save = nullptr;
  Refresh();
}

void SaveSlotWidget::ShowDeletePrompt(bool shown) {
  deletePrompt->SetActive(shown);
  deleteGlyph->SetIconEnabled(shown);
  // Hiding the prompt ends a hold in progress; otherwise the deletion could complete on a slot
  // that no longer offers it.
  if (!shown) ReleaseDelete();
}

void SaveSlotWidget::PressDelete() { deleteButton->Press(); }

void SaveSlotWidget::ReleaseDelete() { deleteButton->Release(); }

void SaveSlotWidget::MarkWon() {
  if (!save) return;
  save->ClearEntryMarksAndRecordWin();
  save->savedRun = nullptr;
  ++save->runNumber;
  // The win, the dropped run and the raised run number reach the file in this one write, which
  // also takes over any name waiting in the input field.
  WriteSave();
}

void SaveSlotWidget::ClearStrings() {
  if (!save) return;
  save->profile->values.Clear();
  // Of the tips, only the pending ones are cleared here; the call leaves it to WriteSave to store
  // the result and redraw the labels.
  save->tips->ClearPending();
  WriteSave();
}

}  // namespace pebblor
