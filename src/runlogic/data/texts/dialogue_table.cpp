/*
 * Fills three row maps from localized tables and looks rows up in them by key, situation, die name
 * or speaker name. Each loader hands Fill a function that turns one record into one object, so a
 * lookup has nothing to search until its loader has run. A dialogue's condition is stored as data
 * at load and evaluated only when a lookup asks, so one name can lead to different rows as the run
 * changes.
 */
#include "runlogic/data/texts/dialogue_table.h"

#include "engine/core/ref.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/rules/row_actions.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/run/random_pick.h"

namespace pebblor {

namespace {

/// The text table that the tutorial texts and the remarks share.
constexpr std::string_view kLinesTextsName = "lines";

}  // namespace

RowMap<TutorialText> DialogueTable::tutorialTexts;
RowMap<DieRemark> DialogueTable::dieRemarks;
RowMap<DialogueDefinition> DialogueTable::dialogues;

bool DialogueDefinition::IsAvailable() const { return HoldsInRun(condition); }

void DialogueTable::LoadDialogues() {
  TableFile::Localized("dialogues").Fill(dialogues, [](const Record& record) {
    const auto dialogue = New<DialogueDefinition>();
    dialogue->id = record.Id();
    // The record's own title is read even where a translation stands in for it, so that the check of the shipped
    // files sees the column read.
    const std::string title = record.Title(Segments::All);
    dialogue->title = record.Translation(column::kText);
    // The shown name is empty only when the translation and the record's own title both are.
    if (dialogue->title.empty()) dialogue->title = title;
    dialogue->name = record.Text(column::kName);
    dialogue->condition = record.EmbeddedObject(column::kCondition);
    return dialogue;
  });
}

void DialogueTable::LoadTutorialTexts() {
  TableFile::Localized("tutorial_texts", kLinesTextsName).Fill(tutorialTexts, [](const Record& record) {
    const auto line = New<TutorialText>();
    line->id = record.Id();
    line->key = record.Text(column::kKey);
    line->text = record.LocalText(column::kText);
    return line;
  });
}

void DialogueTable::LoadDieRemarks() {
  TableFile::Localized("die_remarks", kLinesTextsName).Fill(dieRemarks, [](const Record& record) {
    const auto remark = New<DieRemark>();
    remark->id = record.Id();
    remark->text = record.LocalText(column::kText);
    remark->dieName = record.Text(column::kDie);
    remark->situation = record.Parsed(record.Option(column::kSituation), EnumNamed<RemarkSituation>);
    return remark;
  });
}

Ref<TutorialText> DialogueTable::GetTutorialText(std::string_view key) {
  return tutorialTexts.FirstWith(&TutorialText::key, key);
}

// The empty test comes first, so no request is built for a line without a text. The line must not
// be null.
bool DialogueTable::IsLineValid(Ref<TutorialText> line) { return !line->text.empty() && CanBeSpoken(line->text); }

// Builds a request that holds just the text, lets its own check decide, and drops it unspoken on
// return.
bool DialogueTable::CanBeSpoken(const std::string& text) {
  const auto request = New<SpeechRequest>();
  request->text = text;
  return request->PrepareAndCheck();
}

// Narrows the rows to the situation first, so the pick is made among matching remarks alone.
Ref<DieRemark> DialogueTable::PickRemark(RemarkSituation situation) {
  return PickOrNone(dieRemarks.AllWith(&DieRemark::situation, situation));
}

Ref<DieRemark> DialogueTable::GetRemarkForDie(std::string_view dieName) {
  return dieRemarks.FirstWith(&DieRemark::dieName, dieName);
}

// With ignoreCondition set, no condition is evaluated. Otherwise, of two rows that share a name,
// one whose condition fails is passed over and the other can still be found.
Ref<DialogueDefinition> DialogueTable::FindDialogue(std::string_view name, bool ignoreCondition) {
  return dialogues.Rows().Find(
      [&](const auto& dialogue) { return (ignoreCondition || dialogue->IsAvailable()) && dialogue->name == name; });
}

}  // namespace pebblor
