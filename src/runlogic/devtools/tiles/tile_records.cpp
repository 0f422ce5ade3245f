// The tiles as records: their own JSON form, and the bodies that the record store takes.

#include <optional>

#include "engine/core/enum_names.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/tile_effect_category.h"
#include "runlogic/devtools/tiles/map_tile.h"
#include "runlogic/devtools/tiles/tile_store.h"
#include "runlogic/rules/tile_effect.h"
#include "runlogic/save/archive.h"

namespace pebblor {
namespace {

constexpr char kContentType[] = "application/json";
constexpr char kIdKey[] = "id";

// The names of the store's fields.
constexpr char kFieldsKey[] = "fields";
constexpr char kNumberKey[] = "value";
constexpr char kListKey[] = "values";
constexpr char kLocalXKey[] = "localX";
constexpr char kLocalYKey[] = "localY";
constexpr char kGridXKey[] = "gridX";
constexpr char kGridYKey[] = "gridY";
constexpr char kEffectsKey[] = "effects";
constexpr char kNeighboursKey[] = "neighbours";
constexpr char kCategoryKey[] = "category";
constexpr char kPlaceKey[] = "place";

// A new record is filed in the places collection, under a title that the developer then edits.
constexpr char kCreateOpening[] = R"({"parent":)";
constexpr char kCreateSeparator[] = R"(,"properties":)";
constexpr char kCreateClosing[] = "}";
constexpr char kParentTypeKey[] = "type";
constexpr char kParentType[] = "collection";
constexpr char kParentIdKey[] = "collection";
constexpr char kParentId[] = "places";
constexpr char kNameKey[] = "name";
constexpr char kTitleKey[] = "title";
constexpr char kTitleTypeKey[] = "type";
constexpr char kTitleType[] = "text";
constexpr char kTitleTextKey[] = "text";
constexpr char kTitleContentKey[] = "content";
constexpr char kNewTitle[] = "New place";

Resettable<std::optional<TileStoreSettings>> loadedSettings;

Json Number(float value) { return Json::Object({{kNumberKey, value}}); }

HttpRequest Request(std::string method, std::string url, std::string body) {
  return {.method = std::move(method),
          .url = std::move(url),
          .headers = TileStoreSettings::Current().Headers(),
          .body = std::move(body)};
}

}  // namespace

void TileStoreSettings::Serialize(Archive& archive) {
  archive.Field("UpdateUrl", updateUrl);
  archive.Field("CreateUrl", createUrl);
  archive.Field("AccessKey", accessKey);
  archive.Field("AccessToken", accessToken);
}

TileStoreSettings TileStoreSettings::Load() {
  const std::string path = Files::Combine(Files::DataFolder(), kFileName);
  TileStoreSettings settings;
  if (!Files::Exists(path)) return settings;
  try {
    Archive::FromJson(Json::Parse(Files::Read(path)), settings);
    return settings;
  } catch (const std::exception&) {
    // The cause is left out, since it may quote the token.
    Log::Warning("Could not read {}; no tile records will be sent", path);
    return {};
  }
}

TileStoreSettings& TileStoreSettings::Current() {
  if (!*loadedSettings) *loadedSettings = Load();
  return **loadedSettings;
}

List<HttpHeader> TileStoreSettings::Headers() const {
  return {
      {"Content-Type", kContentType}, {"apikey", accessKey}, {"Accept", kContentType}, {"Authorization", accessToken}};
}

std::string MapTile::ToJson() const {
  const Vec3 world = WorldPosition();
  return Json::Object({{kIdKey, recordId}, {std::string(column::kX), world.x}, {std::string(column::kY), world.y}})
      .Dump();
}

void MapTile::FromJson(const Json& json) {
  recordId = json[kIdKey].AsText();
  CachedTransform()->SetPosition({json[column::kX].AsFloat(), json[column::kY].AsFloat(), 0});
}

std::string MapTile::BuildPatchJson() const {
  Json effectList = Json::Array();
  for (const Ref<TileEffect>& effect : effectSnapshot) {
    effectList.Add(Json::Object({{kCategoryKey, EnumName(effect->Category())}}));
  }
  Json neighbourList = Json::Array();
  for (const Ref<MapTile>& neighbour : neighbours) {
    neighbourList.Add(Json::Object({{kPlaceKey, neighbour->place ? neighbour->place->id : std::string()}}));
  }
  const Vec3 local = CachedTransform()->LocalPosition();
  return Json::Object({{kFieldsKey, Json::Object({{kLocalXKey, Number(local.x)},
                                                  {kLocalYKey, Number(local.y)},
                                                  {kGridXKey, Number(gridPosition.x)},
                                                  {kGridYKey, Number(gridPosition.y)},
                                                  {kEffectsKey, Json::Object({{kListKey, effectList}})},
                                                  {kNeighboursKey, Json::Object({{kListKey, neighbourList}})}})}})
      .Dump();
}

void MapTile::UploadRecord() {
  if (!place) return;
  const TileStoreSettings& store = TileStoreSettings::Current();
  if (!store.CanUpdate()) return;
  // Nothing waits for the answer: a failed update shows nothing, and the next tile goes all the same.
  Http::Send(Request("PATCH", store.updateUrl + place->id, BuildPatchJson()));
}

Ref<HttpTransfer> MapTile::CreateRecord() {
  const TileStoreSettings& store = TileStoreSettings::Current();
  if (!store.CanCreate()) return nullptr;
  Json names = Json::Array();
  for (const Ref<TileEffect>& effect : effects) names.Add(EnumName(effect->Category()));
  const Json title = Json::Object(
      {{kTitleKey, Json::Array({Json::Object({{kTitleTypeKey, kTitleType},
                                              {kTitleTextKey, Json::Object({{kTitleContentKey, kNewTitle}})}})})}});
  const Vec3 local = CachedTransform()->LocalPosition();
  const Json properties = Json::Object({{kNameKey, title},
                                        {kLocalXKey, Number(local.x)},
                                        {kLocalYKey, Number(local.y)},
                                        {kEffectsKey, Json::Object({{kListKey, names}})}});
  const std::string body = std::string(kCreateOpening) +
                           Json::Object({{kParentTypeKey, kParentType}, {kParentIdKey, kParentId}}).Dump() +
                           kCreateSeparator + properties.Dump() + kCreateClosing;
  return Http::Send(Request("POST", store.createUrl, body));
}

}  // namespace pebblor
