#pragma once

#include <string>

namespace pebblor {

class Archive;

/// Names a player, in the identity file and in run reports.
struct PlayerIdentity {
  void Serialize(Archive& archive);

  std::string id;
};

}  // namespace pebblor
