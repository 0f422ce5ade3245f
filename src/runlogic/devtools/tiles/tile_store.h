#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/net/http.h"

namespace pebblor {

class Archive;

/// Where the tile sandbox keeps its records, read at run time from a file in the data folder. Nothing is sent until
/// the addresses and both access values are set. The key and the token are never logged.
struct TileStoreSettings {
  static constexpr char kFileName[] = "tile_store.json";

  /// Read once, at first use.
  static TileStoreSettings& Current();
  static TileStoreSettings Load();
  void Serialize(Archive& archive);

  bool CanUpdate() const { return !updateUrl.empty() && HasAccess(); }
  bool CanCreate() const { return !createUrl.empty() && HasAccess(); }
  bool HasAccess() const { return !accessKey.empty() && !accessToken.empty(); }
  /// The four headers that every request carries, in their order.
  List<HttpHeader> Headers() const;

  /// A record's address is this followed by its place's id.
  std::string updateUrl;
  std::string createUrl;
  std::string accessKey;
  /// Sent whole as the authorisation header's value.
  std::string accessToken;
};

}  // namespace pebblor
