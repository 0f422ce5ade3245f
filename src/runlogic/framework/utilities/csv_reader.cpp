/*
 * Turns a language's text asset into rows that are found by their key. Load picks the asset by the
 * current language and hands its text to Parse, which takes the column names from the first line
 * and splits each later line to match. Each cell is then stripped of its outer quotes, unescaped
 * and, where possible, read as a number.
 */
#include "runlogic/framework/utilities/csv_reader.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/scene/asset.h"
#include "engine/scene/resources.h"
#include "runlogic/framework/game_manager.h"

namespace pebblor {
namespace {

constexpr char kFolderPrefix[] = "texts/";

bool IsKeyColumn(std::string_view header) { return header == "id" || header == "key" || header == "Key"; }

// The pairs are merged first because SplitAny cuts at either character and would see two line
// breaks in one pair.
List<std::string> SplitLines(std::string_view text) { return SplitAny(Replace(text, "\r\n", "\n"), "\r\n"); }

/// A comma parts two cells unless it stands between quotes, that is, unless an odd number of them follows it.
List<std::string> SplitCells(std::string_view line) {
  // In a,"b,c" two quotes follow the first comma, so it parts the cells, while one follows the
  // second, which stays in its cell.
  auto quotesAhead = std::count(line.begin(), line.end(), '"');
  List<std::string> cells{""};
  for (const char character : line) {
    if (character == '"') --quotesAhead;
    if (character == ',' && quotesAhead % 2 == 0) {
      cells.Add("");
    } else {
      cells.Last() += character;
    }
  }
  return cells;
}

/// A cell cannot hold a line break, so a backslash and "n" stand for one; any other backslash keeps only what follows.
std::string Unescape(std::string_view cell) { return Replace(Replace(cell, "\\n", "\n"), "\\", ""); }

// Commas are ignored only for the float attempt; a cell that remains text keeps them.
CsvCell ToCell(const std::string& text) {
  if (const auto integer = TryParseInt(text)) return {*integer};
  if (const auto number = TryParseFloat(Replace(text, ",", ""))) return {*number};
  return {text};
}

}  // namespace

std::string CsvCell::ToString() const {
  if (const int* integer = std::get_if<int>(&value)) return ToText(*integer);
  if (const float* number = std::get_if<float>(&value)) return ToText(*number);
  return std::get<std::string>(value);
}

CsvTable CsvReader::Load(std::string_view tableName) {
  const std::string language = EnumName(GameManager::Instance()->Language());
  const auto asset = Resources::Load<TextAsset>(kFolderPrefix + language + "/" + std::string(tableName));
  return asset ? Parse(asset->text) : CsvTable();
}

CsvTable CsvReader::Parse(std::string_view text) {
  const List<std::string> lines = SplitLines(text);
  const List<std::string> headers = SplitCells(lines.First());
  CsvTable table;
  for (int line = 1; line < lines.Count(); ++line) {
    const List<std::string> cells = SplitCells(lines[line]);
    std::string key;
    CsvRow row;
    // Ends with the shorter of the two: cells beyond the last header are dropped, and columns that
    // a short line does not reach are absent from its row.
    for (int column = 0; column < headers.Count() && column < cells.Count(); ++column) {
      const std::string cellText = Unescape(Trim(cells[column], "\""));
      // The key is taken before the conversion, so a row with the id "007" is found under "007"
      // although its cell holds 7.
      if (IsKeyColumn(headers[column])) key = cellText;
      row.Set(headers[column], ToCell(cellText));
    }
    table.TryAdd(key, std::move(row));
  }
  return table;
}

}  // namespace pebblor
