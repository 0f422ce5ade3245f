#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/curve.h"
#include "engine/core/ordered_map.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class Json;

/// The library of named animation curves, which tweens use as custom eases.
class JsonLookupTable final : public Singleton<JsonLookupTable> {
 public:
  static constexpr std::string_view kResourcePath = "tables/curves";

  void Awake() override;

  void Load();
  std::optional<Curve> Get(std::string_view name) const;
  /// The curve file as it is stored; null when it is empty.
  static Json LoadRecords();

 private:
  OrderedMap<std::string, Curve> curves;
};

}  // namespace pebblor
