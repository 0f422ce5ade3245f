#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/asset.h"
#include "engine/scene/resources.h"

namespace pebblor {

/// Fills a configuration's fields from the members of a JSON object. A field that is not named keeps its default.
class ConfigReader {
 public:
  /// Throws for a value of the wrong type, and for a member that is none of the configuration's fields.
  template <class Config>
  static void Fill(Config& config, const Json& values) {
    const ConfigReader reader(values);
    config.Read(reader);
    reader.RefuseUnread();
  }

  template <class Field>
  void operator()(std::string_view name, Field& field) const {
    if (const Json* value = Take(name)) Convert(*value, field);
  }

 private:
  explicit ConfigReader(const Json& values) : values(values) {}
  const Json* Take(std::string_view name) const;
  void RefuseUnread() const;

  static void Convert(const Json& value, int& field);
  static void Convert(const Json& value, float& field);
  static void Convert(const Json& value, std::string& field);
  static void Convert(const Json& value, Vec3& field);
  static void Convert(const Json& value, Color& field);
  static void Convert(const Json& value, Curve& field);
  template <class Group>
  static void Convert(const Json& value, Group& field) {
    Fill(field, value);
  }

  const Json& values;
  mutable List<std::string_view> taken;
};

/// A set of tuning values, kept as a file under assets/config. Times are seconds, lengths world units, angles degrees.
class ConfigAsset : public Asset {
 public:
  /// The asset that the resources keep, which is read from its file if need be. Null when there is no such file.
  template <class Config>
  static Ref<Config> Load() {
    if (const Ref<Config> kept = Resources::Load<Config>(Config::kPath)) return kept;
    Resources::Register(Config::kPath, []() -> Ref<Asset> {
      const Ref<Config> config = New<Config>();
      return config->ReadFile(Config::kPath) ? config : nullptr;
    });
    return Resources::Load<Config>(Config::kPath);
  }

  virtual void Read(const ConfigReader& read) = 0;

 protected:
  /// The ease of a new asset: a straight line.
  static Curve Ramp() { return {{0, 0, 0, 1}, {1, 1, 1, 0}}; }

 private:
  bool ReadFile(std::string_view path);
};

}  // namespace pebblor
