#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/core/ref.h"

namespace pebblor {

class Archive;
class CharacterOfferRule;

/// The character offer rules that the player has been given, so that they are not given again.
class DiscoveredEntries final : public Object {
 public:
  void Add(Ref<CharacterOfferRule> rule);
  bool Contains(Ref<CharacterOfferRule> rule) const;
  void Serialize(Archive& archive);

  List<std::string> ids;
};

}  // namespace pebblor
