#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/text.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record_id.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/framework/utilities/csv_reader.h"

namespace pebblor {

/// Which segments of a title make its text.
enum class Segments {
  First,  ///< A title without segments is an error.
  FirstOrEmpty,
  Last,
  All,
};

/// One record of a table file, read column by column. Reading a column that the record lacks, or one that holds
/// something else than is asked, throws; a read with a fallback keeps it instead. The id and the columns are only
/// required once they are read, so a record that a table's filter passes over may lack them. docs/data.md describes
/// the format.
class Record {
 public:
  /// `texts` is the table in the current language.
  Record(const Json& json, const CsvTable& texts);

  std::string RawId() const;
  const std::string& Id() const;
  bool Has(std::string_view column) const { return FindColumn(column) != nullptr; }

  std::string Text(std::string_view column) const;
  std::string OptionalText(std::string_view column) const { return Has(column) ? Text(column) : ""; }
  std::string FirstSegment(std::string_view column) const;
  std::string Title(Segments segments) const;

  /// The translated text, or else the record's own.
  std::string LocalText(std::string_view column) const;
  std::string OptionalLocalText(std::string_view column) const;
  std::string LocalTitle(Segments segments) const;
  std::string LocalFormulaText(std::string_view column) const;
  /// The same, where a formula that is absent or holds no text gives the fallback.
  std::string LocalFormulaText(std::string_view column, std::string_view fallback) const;
  /// Only the translated text; empty when there is none.
  std::string Translation(std::string_view column) const;
  /// The record's translated row, if it has one.
  const CsvRow* Translations() const;

  /// A text that holds JSON; null when it is empty.
  Json EmbeddedValue(std::string_view column) const;
  Json EmbeddedObject(std::string_view column) const;
  /// A text that does not parse is logged at the given level, and gives null.
  Json LenientValue(std::string_view column, LogLevel level) const;
  Json LenientObject(std::string_view column, LogLevel level) const;

  bool Checked(std::string_view column) const;

  /// Without a fallback, an empty number is an error; with one, a number that is empty or absent gives the fallback.
  int Int(std::string_view column) const;
  int Int(std::string_view column, int fallback) const;
  int OptionalInt(std::string_view column) const { return Has(column) ? Int(column, 0) : 0; }
  float Float(std::string_view column) const;
  float Float(std::string_view column, float fallback) const;
  float OptionalFloat(std::string_view column) const { return Has(column) ? Float(column, 0) : 0; }

  bool HasFormula(std::string_view column) const;
  std::string FormulaText(std::string_view column) const;
  std::string FormulaText(std::string_view column, std::string_view fallback) const;
  int FormulaInt(std::string_view column) const;
  /// A formula that is absent, or that holds no number, gives the fallback.
  int FormulaInt(std::string_view column, int fallback) const;
  bool FormulaBool(std::string_view column) const;

  /// The name or the id of the chosen option. Choosing none is an error, except for OptionOrEmpty, which gives the
  /// empty text also when the column holds no choice at all.
  std::string Option(std::string_view column) const;
  std::string OptionOrEmpty(std::string_view column) const;
  std::string OptionId(std::string_view column) const;
  List<std::string> Options(std::string_view column) const;

  /// The normalised ids of a relation. The first and the last are empty when it has none.
  List<std::string> Ids(std::string_view column) const;
  std::string FirstId(std::string_view column) const;
  std::string LastId(std::string_view column) const;

  /// The row of a relation's first id; null when it has none, or there is no such row.
  template <class Row>
  Ref<Row> Link(std::string_view column, const RowMap<Row>& rows) const {
    return Resolve(FirstId(column), rows);
  }
  /// The rows of a relation, without those that do not exist.
  template <class Row>
  List<Ref<Row>> Links(std::string_view column, const RowMap<Row>& rows) const {
    List<Ref<Row>> linked;
    for (const std::string& linkedId : Ids(column)) {
      if (const Ref<Row> row = Resolve(linkedId, rows)) linked.Add(row);
    }
    return linked;
  }
  /// Here an id without a row is an error.
  template <class Row>
  Ref<Row> StrictLink(std::string_view column, const RowMap<Row>& rows) const {
    const std::string linkedId = FirstId(column);
    return linkedId.empty() ? nullptr : rows.At(linkedId);
  }
  template <class Row>
  List<Ref<Row>> StrictLinks(std::string_view column, const RowMap<Row>& rows) const {
    return Ids(column).Map([&](const std::string& linkedId) { return rows.At(linkedId); });
  }

  /// What `parse` makes of a name from the column read last. The audit hears of a name that gives the zero value.
  template <class Parse>
  auto Parsed(const std::string& name, Parse parse) const {
    const auto value = parse(name);
    if (value == decltype(value){} && !name.empty()) NoteUnknown(name);
    return value;
  }

  /// The column that was read last, and so the one to blame for an error.
  std::string_view CurrentColumn() const { return currentColumn; }

 private:
  const Json* FindColumn(std::string_view column) const;
  const Json& Column(std::string_view column) const;
  const Json& Value(std::string_view column, std::string_view kind) const;
  const Json& Filled(std::string_view column, std::string_view kind) const;
  const Json& Formula(std::string_view column, std::string_view resultKey) const;
  const Json& SegmentsOf(std::string_view column, std::string_view kind) const;
  Json Lenient(std::string_view column, LogLevel level, bool objectOnly) const;
  void NoteUnknown(std::string_view name) const;

  template <class Row>
  Ref<Row> Resolve(const std::string& linkedId, const RowMap<Row>& rows) const {
    return Parsed(linkedId, [&](const std::string& name) { return rows.Find(name); });
  }

  const Json& json;
  const CsvTable& texts;
  mutable std::optional<std::string> id;
  mutable std::string currentColumn;
};

/// The texts of a list of segments, run together. A segment that holds JSON rather than a text adds that JSON's text.
std::string JoinSegments(const Json& segments);

/// The enumerator of exactly this name, or the zero value.
template <class E>
E EnumNamed(std::string_view name) {
  const E value = TryParseEnum<E>(name).value_or(E{});
  return TryParseInt(name) ? E{} : value;
}

}  // namespace pebblor
