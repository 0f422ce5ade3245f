/*
 * Turns the members of a JSON object into typed fields and rejects names that no field asked for.
 * ReadFile loads the file and fills the asset through its virtual Read; each name asked for is
 * noted on the way, and the check for leftovers runs last.
 */
#include "runlogic/data/config/config_asset.h"

#include <optional>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "runlogic/data/format/table_file.h"

namespace pebblor {

const Json* ConfigReader::Take(std::string_view name) const {
  // Noted even if the file lacks it; the lookup then gives null and the field is left alone.
  taken.Add(name);
  return values.Find(name);
}

void ConfigReader::RefuseUnread() const {
  for (const Json::Member& member : values.Members()) {
    if (!taken.Contains(member.key)) throw Error(fmt::format("there is no setting \"{}\"", member.key));
  }
}

void ConfigReader::Convert(const Json& value, int& field) { field = value.AsInt(); }

void ConfigReader::Convert(const Json& value, float& field) { field = value.AsFloat(); }

void ConfigReader::Convert(const Json& value, std::string& field) { field = value.AsText(); }

void ConfigReader::Convert(const Json& value, Vec3& field) {
  field = {value[0].AsFloat(), value[1].AsFloat(), value[2].AsFloat()};
}

void ConfigReader::Convert(const Json& value, Color& field) {
  const std::optional<Color> color = Color::FromHtml(value.AsText());
  if (!color) throw Error(value.Dump() + " is no colour");
  field = *color;
}

void ConfigReader::Convert(const Json& value, Curve& field) {
  // Drops the default ramp's keys, so that the file's keys replace them instead of joining them.
  field = {};
  for (const Json& key : value.Items()) {
    field.AddKey({key[0].AsFloat(), key[1].AsFloat(), key[2].AsFloat(), key[3].AsFloat()});
  }
}

bool ConfigAsset::ReadFile(std::string_view path) {
  name = path;
  const std::string file = name + ".json";
  const std::optional<Json> values = LoadJsonAsset(file);
  if (!values) return false;
  try {
    ConfigReader::Fill(*this, *values);
  } catch (const Error& error) {
    // Adds the file, such as config/board.json, since the reader knows only the values.
    throw Error(fmt::format("{}: {}", file, error.what()));
  }
  return true;
}

}  // namespace pebblor
