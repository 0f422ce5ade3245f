/*
 * Reads the localized speech table into one static map and finds a line in it by key.
 */
#include "runlogic/data/texts/speech_table.h"

#include "engine/core/ref.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"

namespace pebblor {

RowMap<SpeechLine> SpeechTable::lines;

void SpeechTable::Load() {
  const TableFile file = TableFile::Localized("speech");
  // The old lines go only after the table file has been obtained, so an exception thrown there
  // leaves them in place.
  lines.Clear();
  file.FillQuietly(lines, [](const Record& record) {
    const auto line = New<SpeechLine>();
    line->id = record.Id();
    line->text = record.LocalFormulaText(column::kText);
    line->key = record.Text(column::kKey);
    return line;
  });
}

Ref<SpeechLine> SpeechTable::Get(std::string_view key) { return lines.FirstWith(&SpeechLine::key, key); }

}  // namespace pebblor
