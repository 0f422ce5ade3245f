#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace pebblor {

class ConsumableDefinition;

/// A consumable that the player holds: its row, and a label that tells it from others of the same row.
class RowTextPair : public Object {
 public:
  explicit RowTextPair(Ref<ConsumableDefinition> heldRow) : row(heldRow) {}

  std::string text;
  Ref<ConsumableDefinition> row;
};

}  // namespace pebblor
