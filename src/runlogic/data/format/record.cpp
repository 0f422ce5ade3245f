/*
 * Reads the columns of one JSON record and turns a shape that does not fit into an error. A strict
 * read passes through FindColumn, Column, Value and Filled, each demanding more than the one
 * before, and the other reads stop at an earlier step. FindColumn remembers the column's name for
 * later errors and audit notes, so an unknown name must be reported before another column is read.
 * Local texts look in the translated row first and turn to the record itself when that gives
 * nothing.
 */
#include "runlogic/data/format/record.h"

#include <optional>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/graphics/material.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record_id.h"
#include "runlogic/data/format/record_keys.h"
#include "runlogic/data/format/table_audit.h"
#include "runlogic/framework/utilities/csv_reader.h"

namespace pebblor {

namespace {

std::string SegmentText(const Json& segment) {
  const Json& text = segment[record_key::kSegmentText];
  return text.IsObject() || text.IsArray() ? text.Dump() : text.AsText();
}

// An absent key and a null value are refused alike. The result refers into the object, so the
// object must outlive it.
const Json& Require(const Json& object, std::string_view key) {
  const Json& value = object[key];
  if (value.IsNull()) throw Error(fmt::format("it has no \"{}\"", key));
  return value;
}

}  // namespace

// Id and Ids both pass through here, so a relation matches its row even if only one of the two is
// written with separators.
std::string NormalizeId(std::string_view id) { return Replace(id, kIdSeparator, ""); }

// Nothing is put between the segments: "Deal " and "3" give "Deal 3". JSON that is split over
// several segments is thereby whole again before it is parsed.
std::string JoinSegments(const Json& segments) {
  std::string text;
  for (const Json& segment : segments.Items()) text += SegmentText(segment);
  return text;
}

// Both arguments are kept by reference, so they must outlive the record.
Record::Record(const Json& json, const CsvTable& texts) : json(json), texts(texts) {}

std::string Record::RawId() const { return Require(json, kIdKey).AsText(); }

const std::string& Record::Id() const {
  if (!id) {
    // A missing id belongs to no column; without this the error would be blamed on the column read
    // before.
    currentColumn.clear();
    id = NormalizeId(RawId());
  }
  return *id;
}

const CsvRow* Record::Translations() const { return texts.Find(Id()); }

const Json* Record::FindColumn(std::string_view column) const {
  const Json& properties = Require(json, record_key::kProperties);
  // Noted before the lookup, so that the name is right even when the column turns out to be
  // missing. A question through Has counts as a read too.
  currentColumn = column;
  TableAudit::NoteRead(column);
  return properties.Find(column);
}

const Json& Record::Column(std::string_view column) const {
  const Json* property = FindColumn(column);
  if (!property) throw Error("the column is missing");
  return *property;
}

// A null under the kind still passes here: an empty number column gets through Value but not
// through Filled.
const Json& Record::Value(std::string_view column, std::string_view kind) const {
  const Json* value = Column(column).Find(kind);
  if (!value) throw Error(fmt::format("the column must be of the kind \"{}\"", kind));
  return *value;
}

const Json& Record::Filled(std::string_view column, std::string_view kind) const {
  const Json& value = Value(column, kind);
  if (value.IsNull()) throw Error("the column must not be empty");
  return value;
}

// A column that is an empty object counts as a text without segments, where Value would throw. An
// object that holds only some other kind still throws.
const Json& Record::SegmentsOf(std::string_view column, std::string_view kind) const {
  const Json& property = Column(column);
  return property.IsObject() && property.Count() == 0 ? property[kind] : Value(column, kind);
}

std::string Record::Text(std::string_view column) const {
  return JoinSegments(SegmentsOf(column, record_key::kRichText));
}

std::string Record::FirstSegment(std::string_view column) const {
  const auto& segments = SegmentsOf(column, record_key::kRichText).Items();
  return segments.empty() ? "" : SegmentText(segments.front());
}

std::string Record::Title(Segments segments) const {
  const Json& title = SegmentsOf(column::kTitle, record_key::kTitle);
  if (segments == Segments::All) return JoinSegments(title);
  // With three segments, Last takes index 3 - 1 = 2. Without any, Last and FirstOrEmpty end in the
  // empty text, and First throws.
  if (title.Count() > 0) return SegmentText(title[segments == Segments::Last ? title.Count() - 1 : 0]);
  if (segments == Segments::First) throw Error("the title must not be empty");
  return "";
}

std::string Record::Translation(std::string_view column) const {
  TableAudit::NoteRead(column);
  const CsvRow* translations = Translations();
  const CsvCell* cell = translations ? translations->Find(column) : nullptr;
  return cell ? cell->ToString() : "";
}

// An empty translation counts as none. The record's own column is read only in that case, so a
// translated record may lack it.
std::string Record::LocalText(std::string_view column) const {
  const std::string text = Translation(column);
  return text.empty() ? Text(column) : text;
}

std::string Record::OptionalLocalText(std::string_view column) const {
  const std::string text = Translation(column);
  return text.empty() ? OptionalText(column) : text;
}

std::string Record::LocalTitle(Segments segments) const {
  const std::string text = Translation(column::kTitle);
  return text.empty() ? Title(segments) : text;
}

std::string Record::LocalFormulaText(std::string_view column) const {
  const std::string text = Translation(column);
  return text.empty() ? FormulaText(column) : text;
}

std::string Record::LocalFormulaText(std::string_view column, std::string_view fallback) const {
  const std::string text = Translation(column);
  return text.empty() ? FormulaText(column, fallback) : text;
}

Json Record::EmbeddedValue(std::string_view column) const {
  const std::string text = Text(column);
  return text.empty() ? Json() : Json::Parse(text);
}

Json Record::EmbeddedObject(std::string_view column) const {
  Json value = EmbeddedValue(column);
  if (!value.IsNull() && !value.IsObject()) throw Error("the text must be a JSON object");
  return value;
}

Json Record::LenientValue(std::string_view column, LogLevel level) const { return Lenient(column, level, false); }

Json Record::LenientObject(std::string_view column, LogLevel level) const { return Lenient(column, level, true); }

Json Record::Lenient(std::string_view column, LogLevel level, bool objectOnly) const {
  // Only the content is treated leniently: a column that is missing still throws here.
  const std::string text = Text(column);
  if (text.empty()) return {};
  std::optional<Json> value = Json::TryParse(text);
  // The text [1] passes for LenientValue, while LenientObject drops it and reports it.
  if (value && (!objectOnly || value->IsObject())) return std::move(*value);
  Log::Write(level, fmt::format("Ignoring the malformed \"{}\" of {}", column, json.Dump()));
  NoteUnknown(text);
  return {};
}

bool Record::Checked(std::string_view column) const { return Filled(column, record_key::kCheckbox).AsBool(); }

int Record::Int(std::string_view column) const { return Filled(column, record_key::kNumber).AsInt(); }

// Goes around Value and Filled, so a column without a number gives the fallback instead of an
// error. The column itself must exist; OptionalInt covers the case where it may not.
int Record::Int(std::string_view column, int fallback) const {
  return Column(column)[record_key::kNumber].AsInt(fallback);
}

float Record::Float(std::string_view column) const { return Filled(column, record_key::kNumber).AsFloat(); }

float Record::Float(std::string_view column, float fallback) const {
  return Column(column)[record_key::kNumber].AsFloat(fallback);
}

bool Record::HasFormula(std::string_view column) const { return !Column(column)[record_key::kFormula].IsNull(); }

// A formula whose result is stored under another key than the one asked for throws.
const Json& Record::Formula(std::string_view column, std::string_view resultKey) const {
  return Require(Filled(column, record_key::kFormula), resultKey);
}

std::string Record::FormulaText(std::string_view column) const {
  return Formula(column, record_key::kFormulaString).AsText();
}

std::string Record::FormulaText(std::string_view column, std::string_view fallback) const {
  const Json& formula = Column(column)[record_key::kFormula];
  return formula.IsObject() ? formula[record_key::kFormulaString].AsText(fallback) : std::string(fallback);
}

int Record::FormulaInt(std::string_view column) const { return Formula(column, record_key::kNumber).AsInt(); }

int Record::FormulaInt(std::string_view column, int fallback) const {
  const Json& formula = Column(column)[record_key::kFormula];
  return formula.IsObject() ? formula[record_key::kNumber].AsInt(fallback) : fallback;
}

bool Record::FormulaBool(std::string_view column) const {
  return Formula(column, record_key::kFormulaBoolean).AsBool();
}

std::string Record::Option(std::string_view column) const {
  return Require(Filled(column, record_key::kSelect), record_key::kOptionName).AsText();
}

std::string Record::OptionOrEmpty(std::string_view column) const {
  // Only a missing choice is forgiven: a chosen option without a name still throws in Option.
  return Column(column)[record_key::kSelect].IsNull() ? "" : Option(column);
}

std::string Record::OptionId(std::string_view column) const {
  return Require(Filled(column, record_key::kSelect), kIdKey).AsText();
}

List<std::string> Record::Options(std::string_view column) const {
  List<std::string> names;
  for (const Json& option : Value(column, record_key::kMultiSelect).Items()) {
    names.Add(Require(option, record_key::kOptionName).AsText());
  }
  return names;
}

List<std::string> Record::Ids(std::string_view column) const {
  List<std::string> ids;
  // The order and any duplicates are kept. An entry without an id throws, also for FirstId and
  // LastId, which read the whole relation first.
  for (const Json& entry : Value(column, record_key::kRelation).Items()) {
    ids.Add(NormalizeId(Require(entry, kIdKey).AsText()));
  }
  return ids;
}

std::string Record::FirstId(std::string_view column) const {
  const List<std::string> ids = Ids(column);
  return ids.IsEmpty() ? "" : ids.First();
}

std::string Record::LastId(std::string_view column) const {
  const List<std::string> ids = Ids(column);
  return ids.IsEmpty() ? "" : ids.Last();
}

void Record::NoteUnknown(std::string_view name) const {
  // The id is looked up without RawId, which would throw: a report about a record without an id
  // goes out with an empty one.
  const Json* rawId = json.IsObject() ? json.Find(kIdKey) : nullptr;
  TableAudit::NoteUnknown(rawId ? NormalizeId(rawId->AsText()) : "", currentColumn, name);
}

}  // namespace pebblor
