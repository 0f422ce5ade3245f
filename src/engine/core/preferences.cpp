#include "engine/core/preferences.h"

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/reset.h"

namespace pebblor {
namespace {

constexpr std::string_view kFileName = "preferences.json";

struct Store {
  /// Empty until the file has been read.
  std::string path;
  Json values = Json::Object();
  bool changed = false;
} store;

const OnReset saveAndForget([] {
  Preferences::Save();
  store = {};
});

Json& Values() {
  if (!store.path.empty()) return store.values;
  store.path = Files::Combine(Files::DataFolder(), kFileName);
  if (const auto text = Files::TryRead(store.path)) {
    const auto values = Json::TryParse(*text);
    if (values && values->IsObject()) {
      store.values = *values;
    } else {
      Log::Warning("Ignoring the damaged file {}", store.path);
    }
  }
  return store.values;
}

void Set(std::string_view key, Json value) {
  if (Values()[key] == value) return;
  Values().Set(key, std::move(value));
  store.changed = true;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  const Json& value = Values()[key];
  return value.IsInteger() && std::in_range<int>(value.AsInt64()) ? value.AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const Json& value = Values()[key];
  return value.GetType() == Json::Type::Float ? value.AsFloat() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const Json& value = Values()[key];
  return value.IsText() ? value.AsText() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, value); }

void Preferences::Save() {
  if (!store.changed) return;
  store.changed = !Guarded("Saving the preferences", [] { Files::Write(store.path, store.values.Dump(2)); });
}

}  // namespace pebblor
