/*
 * Reads named curves from a JSON text resource into a map and hands out copies of them by name.
 * Awake does not read the file, so Get finds nothing until Load has run. A missing file or list
 * throws, while a blank file only logs a warning and leaves the library empty.
 */
#include "runlogic/framework/json_lookup_table.h"

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/asset.h"
#include "engine/scene/resources.h"

namespace pebblor {
namespace {

/// The bits of a keyframe's "weightedMode".
constexpr int kInWeighted = 1;
// The bits combine: a mode of 3 reads both weights.
constexpr int kOutWeighted = 2;

// The result refers into the record, so the record must outlive any loop over it.
const std::vector<Json>& RequiredList(const Json& record, const std::string& key) {
  if (!record[key].IsArray()) throw Error("The curve library lacks a list of " + key);
  return record[key].Items();
}

Keyframe ReadKeyframe(const Json& record) {
  Keyframe key{.time = record["time"].AsFloat(),
               .value = record["value"].AsFloat(),
               .inTangent = record["inTangent"].AsFloat(),
               .outTangent = record["outTangent"].AsFloat()};
  const int weightedMode = record["weightedMode"].AsInt();
  // Without its bit, a weight keeps the default of Keyframe, whatever the record says.
  if (weightedMode & kInWeighted) key.inWeight = record["inWeight"].AsFloat();
  if (weightedMode & kOutWeighted) key.outWeight = record["outWeight"].AsFloat();
  return key;
}

}  // namespace

void JsonLookupTable::Awake() { KeepAcrossScenes(GetGameObject()); }

Json JsonLookupTable::LoadRecords() {
  const auto asset = Resources::Load<TextAsset>(kResourcePath);
  if (!asset) throw Error("The curve library " + std::string(kResourcePath) + " is missing");
  // Copied before the asset is unloaded, since the text is parsed afterwards.
  const std::string text = asset->text;
  Resources::Unload(asset);
  return IsBlank(text) ? Json() : Json::Parse(text);
}

void JsonLookupTable::Load() {
  curves.Clear();
  const Json records = LoadRecords();
  if (records.IsNull()) return Log::Warning("The curve library is empty");

  for (const Json& record : RequiredList(records, "curves")) {
    const std::string name = record["name"].AsText();
    // The first curve of a name wins, and the keys of later ones are not read.
    if (curves.Contains(name)) {
      Log::Warning("The curve library has a second curve named {}", name);
      continue;
    }
    Curve curve;
    for (const Json& key : RequiredList(record, "keys")) curve.AddKey(ReadKeyframe(key));
    curves.Add(name, curve);
  }
  for (const auto& [name, curve] : curves) Log::Debug("Loaded the curve {}", name);
}

std::optional<Curve> JsonLookupTable::Get(std::string_view name) const {
  const Curve* curve = curves.Find(name);
  return curve ? std::optional(*curve) : std::nullopt;
}

}  // namespace pebblor
