/*
 * Reports a finished command on one scrolling page: title, place, header, flags, four lists of
 * events and the unlock bar. Show first clears the old rows and any potion note, then fills the
 * parts, and last gives the page the focus rows that the lists built. SetCallbacks must come
 * before Show, since a Show without a command closes at once through the closed handler. A
 * consumable entry calls ExplainPotion when it is pointed at or left, and `explained` remembers
 * whose note is up.
 */
#include "runlogic/ui/screens/report/command_report_panel.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/text_label.h"
#include "runlogic/actions/commands/command.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/report/outcome_event_entries.h"
#include "runlogic/ui/screens/report/outcome_event_lists.h"
#include "runlogic/ui/screens/report/outcome_summaries.h"
#include "runlogic/ui/screens/report/report_parts.h"

namespace pebblor {
namespace {

/// A note on a potion in the words of its card, which brings along the notes of those words.
Ref<KeywordDefinition> NoteOn(Ref<ConsumableDefinition> potion) {
  constexpr std::string_view kNoteKeyPrefix = "Potion:";
  const auto note = New<KeywordDefinition>();
  // The prefix keeps a potion's key apart from those of ordinary keywords: a potion with the key X
  // gets the note key Potion:X.
  note->key = std::string(kNoteKeyPrefix) + potion->key;
  note->name = potion->title;
  note->description = potion->description;
  note->nested = KeywordsIn(potion->description);
  return note;
}

}  // namespace

// Show adds the focus rows in this order, dice first and consumables last.
List<Ref<OutcomeEventList>> CommandReportPanel::EventLists() const {
  return {dieList, gearList, relicList, consumableList};
}

void CommandReportPanel::Init() {
  for (const Ref<OutcomeEventList> list : EventLists()) list->Init();
  flagList->SetActiveIfChanged(false);
  continueButton->AddClickHandler({this, &CommandReportPanel::OnContinueClicked});
  continueButton->AddClickHandler([] { PlayEffect(sounds::kClick); });
  continuePrompt->SetAction(InputActionId::Confirm);
}

void CommandReportPanel::SetCallbacks(HubVoidHandler onClosed, HubToggleHandler dieClicked, HubPairHandler gearClicked,
                                      HubResultHandler relicClicked) {
  closed = onClosed;
  for (const Ref<OutcomeEventList> list : EventLists()) {
    for (const Ref<OutcomeEventEntry> entry : list->AllEntries()) entry->onFocus = {page, &ScrollingReport::ScrollTo};
  }
  // These casts rely on each list holding only its own kind of entry; an entry of another kind
  // would come out null.
  for (const auto entry : dieList->AllEntries()) entry.As<DieEventEntry>()->onClick = dieClicked;
  for (const auto entry : gearList->AllEntries()) entry.As<GearEventEntry>()->onClick = gearClicked;
  for (const auto entry : relicList->AllEntries()) entry.As<RelicEventEntry>()->onClick = relicClicked;
  for (const auto entry : consumableList->AllEntries()) {
    entry.As<ConsumableEventEntry>()->onPointed = {this, &CommandReportPanel::ExplainPotion};
  }
}

// When the focus goes from potion A to potion B, B may report first. B's call replaces the note
// and sets `explained` to B, so A's late call returns early and B's note stays up.
void CommandReportPanel::ExplainPotion(Ref<ConsumableEventEntry> entry, bool shown) {
  if (!notes) return;
  // The focus may come to the next potion before it leaves the last one.
  if (!shown && entry != explained) return;
  // Comes before the check below, so that an entry without a definition still clears the note of
  // the one before it.
  notes->Reset();
  explained = nullptr;
  if (!shown || !entry->Definition()) return;
  explained = entry;
  notes->Explain({NoteOn(entry->Definition())});
  notes->StandBeside(entry->GetRectTransform());
}

void CommandReportPanel::PutNoteAway() {
  // Resets the stack only when this panel has a note up, because the stack belongs to the hub. The
  // exchange forgets the entry in the same step, so a second call in a row does nothing.
  if (notes && std::exchange(explained, nullptr)) notes->Reset();
}

void CommandReportPanel::Show(Ref<Command> command) {
  page->SetRows({});
  PutNoteAway();
  // The rows are already gone by now, so closing early leaves none of the last report's rows in
  // the focus.
  if (!command) return Close();
  const Ref<CommandKindInfo> info = CommandTemplateTable::GetKindInfo(command->type);
  title->SetText(info ? info->title : "");
  continueButton->SetActiveIfChanged(true);
  placeLabel->Refresh();
  header->Show();
  flagList->Show();
  List<Ref<SelectionGroup>> rows;
  for (const Ref<OutcomeEventList> list : EventLists()) rows.AddRange(list->Build());
  unlockBar->Show();
  // Handed over in one go once all four lists are built, in place of the empty set given at the
  // top.
  page->SetRows(rows);
}

void CommandReportPanel::OnContinueClicked() {
  if (!MayPress(continueButton)) return;
  PlayEffect(sounds::kConfirm);
  Close();
}

void CommandReportPanel::Close() {
  PutNoteAway();
  continueButton->SetActiveIfChanged(false);
  closed();
}

CoroutineHandle CommandReportPanel::PlayHeaderReveal() { return header->StartReveal(); }

CoroutineHandle CommandReportPanel::PlayUnlockBarReveal() { return unlockBar->StartPop(); }

bool CommandReportPanel::HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  return page->HandleInput(id, value, pressed, amount);
}

}  // namespace pebblor
